/*
 * Fills the help window with four headed sections when it opens. OnInitDialog appends headings and
 * paragraphs in turn to one text control, and its two lambdas share headingStart, so each heading
 * needs its paragraph before the next heading is added.
 */
#include "info/help_dlg.h"

#include <filesystem>

#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/info_windows.h"
#include "res/resource_ids.h"
#include "settings/path_text.h"
#include "settings/profile_store.h"
#include "text/placeholders.h"
#include "text/translated_lines.h"
#include "text/translation.h"

namespace ambrel {

using namespace platform;

namespace {

// Headings: bold, upright, not underlined, in an explicit dark blue.
CHARFORMAT2 HeadingFormat() {
    CHARFORMAT2 format;
    // Italic and underline are in the mask but not in the effects, which turns them off instead of
    // leaving them as they were.
    format.dwMask = CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
    format.dwEffects = CFE_BOLD;
    format.crTextColor = RGB(0, 51, 153);
    return format;
}

} // namespace

CString SettingsFileSentence() {
    CWinApp* app = AfxGetApp();
    // Without an application object the bare file name stands in, and {folder} becomes empty.
    const std::filesystem::path file = app ? app->Profile().path() : std::filesystem::path("UnitConverter.INI");
    // Through UTF-8, never the system's ANSI code page: a user folder such as C:\Users\Jürgen
    // shows as it is named.
    return WithPlaceholders(Translated(res::kHelpSettingsFile),
                            {{"{file}", Utf8OfPath(file.filename())}, {"{folder}", Utf8OfPath(file.parent_path())}}) +
           " ";
}

CHelpDlg::CHelpDlg() : CDialog(res::kHelpDialog) {}

void CHelpDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, res::IDC_HELP_TEXT, m_helpText);
}

BOOL CHelpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CString customizationsText = SettingsFileSentence() + CString(Translated(res::kHelpCustomizationsText));

    int headingStart = 0;
    // The pending heading is formatted before the text is added: the range runs to the current
    // end, so later it would take in the paragraph too. Collapsing the selection then makes
    // ReplaceSel insert instead of overwriting the heading.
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
    // Replaces whatever the control held; headingStart is still 0, where this heading begins.
    m_helpText.SetWindowText(TranslatedLines(res::kHelpUseHeading));
    addParagraph(TranslatedLines(res::kHelpUseText));
    addHeading(TranslatedLines(res::kHelpPreferencesHeading));
    addParagraph(TranslatedLines(res::kHelpPreferencesText));
    addHeading(TranslatedLines(res::kHelpCustomizationsHeading));
    addParagraph(customizationsText + CString("\r\n\r\n"));
    addHeading(TranslatedLines(res::kHelpMoreHeading));
    addParagraph(TranslatedLines(res::kHelpMoreText));
    m_helpText.SetSel(0, 0);
    return TRUE;
}

} // namespace ambrel
