// The main window's keyboard filter and small commands: copy, calculator, About, Help,
// the banner and the Preferences command.
#include <array>
#include <string_view>

#include "app/converter_dlg.h"
#include "conversion/mixed_units.h"
#include "conversion/result_formats.h"
#include "info/about_dlg.h"
#include "info/help_dlg.h"
#include "platform/accelerators.h"
#include "platform/services.h"
#include "preferences/run_preferences.h"
#include "program_identity.h"
#include "res/main_window.h"

namespace ambrel {

using namespace platform;

namespace {

// The characters of a value (and backspace): all the input box takes from the keyboard; the
// comma too where it is the decimal mark, and in Mixed units those of values in parts.
constexpr std::string_view kInputKeyFilter = "+-0123456789Ee./\b";
bool IsInputKey(WPARAM typed, bool decimalComma, bool mixedForms) {
    if (mixedForms && IsMixedFormCharacter(static_cast<char32_t>(typed))) return true;
    if (typed >= 0x80) return false;
    return kInputKeyFilter.find(static_cast<char>(typed)) != std::string_view::npos || (decimalComma && typed == ',');
}

// The desktop's calculator, first match on the search path.
// clang-format off
constexpr std::array<const char*, 9> kCalculators = {
    "calc.exe",    "gnome-calculator", "kcalc",       "galculator", "mate-calc",
    "qalculate-qt", "qalculate-gtk",   "speedcrunch", "xcalc",
};
// clang-format on

} // namespace

BOOL CConverterDlg::PreTranslateMessage(MSG* msg) {
    // The tool tip watches the mouse by itself; the accelerators come first. A key that ran a
    // command goes on to the dialog's own handling all the same, as every other key does: the
    // system then knows Alt was not pressed alone, and its release arms no menu. The layer types
    // no character with such a key, so no list takes the F of Ctrl+F to jump to an entry.
    TranslateAccelerator(*this, res::kMainAccelerators, msg);
    if (msg->message == WM_CHAR && msg->hwnd == m_editInput.GetSafeHwnd() &&
        !IsInputKey(msg->wParam, m_state.decimalComma, m_state.resultStyle.format == kMixedUnits)) {
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CConverterDlg::OnCopyOutput() {
    m_editOutput.SetSel(0, -1);
    m_editOutput.Copy();
}

void CConverterDlg::OnCalculator() {
    for (const char* name : kCalculators) {
        if (const std::optional<std::string> path = FindProgram(name)) {
            StartProgram(*path);
            return;
        }
    }
}

void CConverterDlg::OnAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CConverterDlg::OnShowHelp() {
    CHelpDlg help;
    help.DoModal();
}

void CConverterDlg::OnBannerClicked() { OpenAddress(kMakerSiteAddress); }

void CConverterDlg::OnPreferences() {
    if (RunPreferences(*this, m_state)) {
        ShowConfirmedPreferences();
    }
}

void CConverterDlg::ShowConfirmedPreferences() {
    if (m_state.VisibilityTouched == 1) {
        m_comboCategory.ResetContent();
        FillCategoryList();
        m_comboCategory.SetCurSel(0);
        OnSelchangeCategory();
    }
    DoConversion();
}

} // namespace ambrel
