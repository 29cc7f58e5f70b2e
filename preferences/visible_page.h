// The Visible Categories page: the 35 built-in categories with a check box each, and
// "Display all Categories". The check marks reach CategoryVisible when the sheet is
// confirmed, but only once the list has had the input focus in this run of the program.
#pragma once

#include <vector>

#include "shared/shared_state.h"
#include "platform/controls.h"
#include "platform/property_sheet.h"

namespace ambrel {

class CVisible : public platform::CPropertyPage {
public:
    explicit CVisible(SharedState& state);

    platform::CListCtrl m_categoryList; // IDC_VISIBLE_LIST: item i stands for built-in row m_rows[i]
    int m_displayAll = 0;               // check box IDC_DISPLAY_ALL

    void DoDataExchange(platform::CDataExchange* dx) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;

    void OnCategoryListFocus();
    void OnDisplayAll();

private:
    SharedState& m_state;
    std::vector<int> m_rows; // the row of each item, in the list's sorted order of shown names
};

} // namespace ambrel
