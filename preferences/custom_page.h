// The Custom page: adds and removes custom categories, and custom units of any category
// that converts by factors. Every change is written to the tables and the settings file at
// once, and the main window is told of it synchronously (WM_CATALOGUECHANGED).
#pragma once

#include "shared/catalogue_change.h"
#include "shared/shared_state.h"
#include "platform/controls.h"
#include "platform/property_sheet.h"

namespace ambrel {

class CCustom : public platform::CPropertyPage {
public:
    explicit CCustom(SharedState& state);

    platform::CButton m_removeUnitButton;     // IDC_REMOVE_UNIT
    platform::CEdit m_factorEdit;             // IDC_FACTOR
    platform::CButton m_addUnitButton;        // IDC_ADD_UNIT
    platform::CEdit m_unitNameEdit;           // IDC_UNIT_NAME
    platform::CComboBox m_unitCombo;          // IDC_REFERENCE_UNIT: the selected unit is the reference
    platform::CEdit m_categoryNameEdit;       // IDC_CATEGORY_NAME
    platform::CComboBox m_categoryCombo;      // IDC_CUSTOM_CATEGORY
    platform::CButton m_removeCategoryButton; // IDC_REMOVE_CATEGORY
    platform::CButton m_addCategoryButton;    // IDC_ADD_CATEGORY
    platform::CString m_newCategoryName;      // text of IDC_CATEGORY_NAME
    int m_mode = -1;                          // 0 "Add category", 1 "Existing category"
    int m_category = 0;                       // row of the category selected in IDC_CUSTOM_CATEGORY

    void DoDataExchange(platform::CDataExchange* dx) override;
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
    // The English name of the selected category's unit the list shows as `shown`.
    platform::CString EnglishUnitName(const platform::CString& shown) const;
    void EnableUnitControls(platform::BOOL enable);
    void NotifyMainWindow(int row, CatalogueChange change);

    SharedState& m_state;
};

} // namespace ambrel
