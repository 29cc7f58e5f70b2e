#include "preferences/run_preferences.h"

#include "app/converter_dlg.h"
#include "preferences/prop_sheet.h"

namespace ambrel {

namespace {
// After OK: the format and precision only when the Result Format page was brought up.
void ApplyConfirmedPreferences(CConverterDlg& mainWindow, SharedState& state, bool resultFormatBroughtUp,
                               int format, int precisionIndex) {
    if (resultFormatBroughtUp) {
        state.resultStyle = {IsResultFormat(format) ? format : kAutoFormat, precisionIndex + 1};
    }
    if (state.VisibilityTouched == 1) {
        mainWindow.m_comboCategory.ResetContent();
        mainWindow.FillCategoryList();
        mainWindow.m_comboCategory.SetCurSel(0);
        mainWindow.OnSelchangeCategory();
    }
    mainWindow.DoConversion();
}
} // namespace

void RunPreferences(CConverterDlg& mainWindow, SharedState& state) {
    CPropSheet sheet("Preferences", &mainWindow, 0, state);
    sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
    if (sheet.DoModal() != platform::IDOK) {
        return;  // what the General and Custom pages did stays
    }
    ApplyConfirmedPreferences(mainWindow, state, sheet.m_results.WasCreated(), sheet.m_results.m_format,
                              sheet.m_results.m_precisionIndex);
}

} // namespace ambrel
