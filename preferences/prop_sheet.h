// The preferences sheet: General, Result Format, Visible Categories and Custom, in that
// order of tabs. It owns its four pages; they live exactly as long as it.
#pragma once

#include "shared/shared_state.h"
#include "platform/property_sheet.h"
#include "preferences/custom_page.h"
#include "preferences/general_page.h"
#include "preferences/results_page.h"
#include "preferences/visible_page.h"

namespace ambrel {

class CPropSheet : public platform::CPropertySheet {
public:
    CPropSheet(std::string_view caption, platform::CWnd* parent, int firstPage, SharedState& state);

    CResults m_results;
    CVisible m_visible;
    CCustom m_custom;
    CGeneral m_general;
};

} // namespace ambrel
