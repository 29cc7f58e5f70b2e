#include "preferences/visible_page.h"

#include <algorithm>

#include "platform/ddx.h"
#include "res/resource_ids.h"
#include "res/visible_page.h"

namespace ambrel {

using namespace platform;

namespace {
// The columns' width at the usual text size; a larger text widens them to the longest name.
constexpr int kNameColumnWidth = 157;
} // namespace

CVisible::CVisible(SharedState& state) : CPropertyPage(res::kVisiblePage), m_state(state) {}

void CVisible::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, res::IDC_VISIBLE_LIST, m_categoryList);
    DDX_Check(dx, res::IDC_DISPLAY_ALL, m_displayAll);
}

BOOL CVisible::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_categoryList.SetExtendedStyle(LVS_EX_CHECKBOXES);
    // The built-in names are in ascending order already, so item i lands at index i.
    for (int row = 0; row < kBuiltInCategories; ++row) {
        m_categoryList.InsertItem(row, m_state.catalogue.UnitNames[row][0]);
    }
    // Every name shows whole: two names that start alike ("Concentration (Liquid)" and
    // "Concentration (Molar)") would read the same cut short.
    int widest = kNameColumnWidth;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        widest = std::max(widest, m_categoryList.GetItemWidth(row));
    }
    m_categoryList.SetColumnWidth(0, widest);
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (m_state.catalogue.CategoryVisible[row] != 0) {
            m_categoryList.SetCheck(row, TRUE);
        }
    }
    return TRUE;
}

bool CVisible::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CVisible> messageMap = {
        map::OnNotify(NM_SETFOCUS, res::IDC_VISIBLE_LIST, &CVisible::OnCategoryListFocus),
        map::OnNotify(BN_CLICKED, res::IDC_DISPLAY_ALL, &CVisible::OnDisplayAll),
    };
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

void CVisible::OnCategoryListFocus() { m_state.VisibilityTouched = 1; }

void CVisible::OnDisplayAll() {
    UpdateData(TRUE);
    if (m_displayAll == 1) {
        for (int row = 0; row < kBuiltInCategories; ++row) {
            m_categoryList.SetCheck(row, TRUE);
        }
    }
}

void CVisible::OnOK() {
    if (m_state.VisibilityTouched != 1) {
        return;
    }
    for (int row = 0; row < kBuiltInCategories; ++row) {
        m_state.catalogue.CategoryVisible[row] = m_categoryList.GetCheck(row) ? 1 : 0;
    }
}

} // namespace ambrel
