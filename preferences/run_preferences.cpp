#include "preferences/run_preferences.h"

#include "preferences/denominator_list.h"
#include "preferences/prop_sheet.h"
#include "text/translation.h"

namespace ambrel {

bool RunPreferences(platform::CWnd& owner, SharedState& state) {
    // The layer shows the caption in the user's language, as a template's.
    CPropSheet sheet(Translatable("Preferences"), &owner, 0, state);
    sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
    if (sheet.DoModal() != platform::IDOK) {
        return false;
    }
    // The format, precision and denominator only when the Result Format page was brought up.
    if (sheet.m_results.WasCreated()) {
        const int format = sheet.m_results.m_format;
        state.resultStyle = {IsResultFormat(format) ? format : kAutoFormat, sheet.m_results.m_precisionIndex + 1,
                             DenominatorOfIndex(sheet.m_results.m_denominatorIndex)};
    }
    return true;
}

} // namespace ambrel
