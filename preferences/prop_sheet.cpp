/*
 * Builds the preferences sheet: all pages get the same SharedState, then become tabs.
 */
#include "preferences/prop_sheet.h"

namespace ambrel {

CPropSheet::CPropSheet(std::string_view caption, platform::CWnd* parent, int firstPage, SharedState& state)
    : CPropertySheet(caption, parent, firstPage),
      m_results(state),
      m_visible(state),
      m_custom(state),
      m_general(state) {
    // The order of these calls, not of the members, sets what firstPage counts: 0 opens General.
    AddPage(&m_general);
    AddPage(&m_results);
    AddPage(&m_visible);
    AddPage(&m_custom);
}

} // namespace ambrel
