// The main window's unit commands: Find Unit (Ctrl+F) and Swap Units (Alt+S, or a click on the
// picture between the unit lists).
#include <algorithm>
#include <vector>

#include "app/converter_dlg.h"
#include "app/find_unit_dlg.h"
#include "catalogue/shown_names.h"
#include "platform/accessible_name.h"
#include "platform/graphics.h"
#include "res/images.h"
#include "res/main_window.h"
#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel {

using namespace platform;

void CConverterDlg::InitSwapPicture() {
    m_swapPicture.Attach(GetDlgItem(res::IDC_SWAP_PICTURE)->GetSafeHwnd());
    m_swapPicture.SetCursor(LoadCursor(res::IDCUR_HAND));
    m_swapTip.AddTool(m_swapPicture, Translated(res::kSwapPictureTip));
    SetAccessibleName(m_swapPicture, Translated(res::kSwapPictureName));
}

void CConverterDlg::OnSwapUnits() {
    // Both lists hold the same entries, so a position means the same unit in either.
    const int from = m_listFrom.GetCurSel();
    const int to = m_listTo.GetCurSel();
    m_listFrom.SetCurSel(to);
    m_listTo.SetCurSel(from);
    DoConversion();
}

void CConverterDlg::OnFindUnit() {
    std::vector<int> rows;
    for (int entry = 0; entry < m_comboCategory.GetCount(); ++entry) {
        if (const std::optional<int> row =
                FindCategoryByShownName(m_state.catalogue, m_comboCategory.GetLBText(entry))) {
            rows.push_back(*row);
        }
    }
    // The built-in categories the list leaves out are searched too, so that the window can say
    // how to show one (custom categories are always listed).
    std::vector<int> hidden;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (std::ranges::find(rows, row) == rows.end()) hidden.push_back(row);
    }
    CFindUnitDlg find(m_state.catalogue, rows, hidden, this);
    if (find.DoModal() == IDOK && find.Chosen()) {
        ShowUnit(*find.Chosen(), find.ChosenAsOutput());
    }
}

void CConverterDlg::ShowUnit(UnitHit unit, bool asOutput) {
    const Catalogue& catalogue = m_state.catalogue;
    // A unit of the category already shown keeps the other list's unit, as a pick in the list would.
    if (unit.row != m_nCategory || m_comboCategory.GetWindowText() != ShownCategoryName(catalogue, unit.row)) {
        m_comboCategory.SetCurSel(CategoryEntry(unit.row));
        OnSelchangeCategory();
    }
    CListBox& list = asOutput ? m_listTo : m_listFrom;
    const std::string name = ShownUnitName(catalogue, unit.row, unit.slot);
    for (int entry = 0; entry < list.GetCount(); ++entry) {
        if (list.GetText(entry) == name) {
            list.SetCurSel(entry);
        }
    }
    DoConversion();
}

} // namespace ambrel
