// The Custom page: adds and removes custom categories, and custom units of any category
// that converts by factors. Every change is written to the tables and the settings file at
// once, and the main window is told of it synchronously (WM_CATALOGUECHANGED).
#pragma once

#include "app/shared_state.h"
#include "platform/controls.h"
#include "platform/property_sheet.h"

namespace ambrel {

class CCustom : public platform::CPropertyPage {
public:
    explicit CCustom(SharedState& state);

    platform::CButton m_removeUnitButton;      // 1089
    platform::CEdit m_factorEdit;              // 1086
    platform::CButton m_addUnitButton;         // 1054
    platform::CEdit m_unitNameEdit;            // 1087
    platform::CComboBox m_unitCombo;           // 1085: the selected unit is the reference
    platform::CEdit m_categoryNameEdit;        // 1084
    platform::CComboBox m_categoryCombo;       // 1078
    platform::CButton m_removeCategoryButton;  // 1083
    platform::CButton m_addCategoryButton;     // 1082
    platform::CString m_newCategoryName;       // text of 1084
    int m_mode = -1;                           // 0 "Add category", 1 "Existing category"
    int m_category = 0;                        // row of the category selected in 1078

    void DoDataExchange(platform::CDataExchange* pDX) override;
    platform::BOOL PreTranslateMessage(platform::MSG* msg) override;
    platform::BOOL OnInitDialog() override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;

    void OnMode(platform::UINT id);
    void OnSelectCategory();
    void OnAddCategory();
    void OnRemoveCategory();
    void OnAddUnit();
    void OnRemoveUnit();

private:
    void FillUnitList();
    void EnableUnitControls(platform::BOOL enable);
    void NotifyMainWindow(int row, int code);

    SharedState& state_;
};

} // namespace ambrel
