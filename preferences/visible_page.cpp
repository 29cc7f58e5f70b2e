#include "preferences/visible_page.h"

#include <algorithm>

#include "catalogue/shown_names.h"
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
    // The list sorts the shown names; in English they are in table order, so item i is row i.
    m_rows.clear();
    for (int row = 0; row < kBuiltInCategories; ++row) {
        const int item = m_categoryList.InsertItem(row, ShownCategoryName(m_state.catalogue, row));
        m_rows.insert(m_rows.begin() + std::clamp(item, 0, int(m_rows.size())), row);
    }
    // Every name shows whole: two names that start alike ("Concentration (Liquid)" and
    // "Concentration (Molar)") would read the same cut short.
    int widest = kNameColumnWidth;
    for (int item = 0; item < kBuiltInCategories; ++item) {
        widest = std::max(widest, m_categoryList.GetItemWidth(item));
    }
    m_categoryList.SetColumnWidth(0, widest);
    for (int item = 0; item < kBuiltInCategories; ++item) {
        if (m_state.catalogue.CategoryVisible[m_rows[item]] != 0) {
            m_categoryList.SetCheck(item, TRUE);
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

// Clearing the box leaves the marks as they are; only ticking it sets them.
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
    for (int item = 0; item < kBuiltInCategories; ++item) {
        m_state.catalogue.CategoryVisible[m_rows[item]] = m_categoryList.GetCheck(item) ? 1 : 0;
    }
}

} // namespace ambrel
