#include "info/help_dlg.h"

#include <filesystem>

#include "platform/cp1252.h"
#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/info_windows.h"
#include "res/resource_ids.h"
#include "settings/profile_store.h"

namespace ambrel {

using namespace platform;

namespace {

// Headings: bold, upright, not underlined, in an explicit dark blue.
CHARFORMAT2 HeadingFormat() {
    CHARFORMAT2 format;
    format.dwMask = CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
    format.dwEffects = CFE_BOLD;
    format.crTextColor = RGB(0, 51, 153);
    return format;
}

constexpr std::string_view kUseHeading = "Use\r\n\r\n";
constexpr std::string_view kUseText =
    "Select the category of your units, and the units to convert to and from.Then enter your value in the "
    "Input Box :\r\n\r\nas Decimal, e.g. 1.75\r\nas Exponent, e.g. 1.2e-5\r\nas Partial Fraction, e.g. 7/8 "
    "or\r\nas Mixed Fraction, e.g. 2+3/4  (for 2\xBE)\r\n\r\nThe converted units are displayed instantly in "
    "the Output Box.\r\n\r\n";
constexpr std::string_view kPreferencesHeading = "Preferences\r\n\r\n";
constexpr std::string_view kPreferencesText =
    "Under menu Options, Preferences, you can:\r\n\r\nDisplay more/less categories under Visible "
    "Categories\r\nRemember last used categories and units under General\r\nAdd custom categories and units "
    "under Custom\r\n\r\n";
constexpr std::string_view kCustomizationsHeading = "Customizations\r\n\r\n";

} // namespace

CString SettingsFileSentence() {
    CWinApp* app = AfxGetApp();
    const std::filesystem::path file = app ? app->Profile().path() : std::filesystem::path("UnitConverter.INI");
    const auto bytes = [](const std::filesystem::path& path) { return Cp1252FromUtf8(path.string()); };
    return "For custom units and preferences to be stored, a small file named " + bytes(file.filename()) +
           " is written to the folder " + bytes(file.parent_path()) + " on your computer. ";
}

CHelpDlg::CHelpDlg() : CDialog(res::kHelpDialog) {}

void CHelpDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, res::IDC_HELP_TEXT, m_helpText);
}

BOOL CHelpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CString customizationsText =
        SettingsFileSentence() +
        "Write Access Privileges are required accordingly. You may transfer this file to other computers to "
        "transfer customizations.";

    int headingStart = 0;
    const auto addParagraph = [&](std::string_view paragraph) {
        const int end = m_helpText.GetTextLength();
        m_helpText.SetSel(headingStart, end);
        m_helpText.SetSelectionCharFormat(HeadingFormat());
        m_helpText.SetSel(end, end);
        m_helpText.ReplaceSel(paragraph, FALSE);
    };
    const auto addHeading = [&](std::string_view heading) {
        headingStart = m_helpText.GetTextLength();
        m_helpText.SetSel(headingStart, headingStart);
        m_helpText.ReplaceSel(heading, FALSE);
    };
    m_helpText.SetWindowText(kUseHeading);
    addParagraph(kUseText);
    addHeading(kPreferencesHeading);
    addParagraph(kPreferencesText);
    addHeading(kCustomizationsHeading);
    addParagraph(customizationsText);
    m_helpText.SetSel(0, 0);
    return TRUE;
}

} // namespace ambrel
