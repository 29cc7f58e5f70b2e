/*
 * Lets the user add and remove custom categories and units, keeping the catalogue, the settings
 * file, the page's lists and the main window in step. A handler reads the boxes, runs one
 * catalogue operation inside AsOneChange, then tells the main window and patches the lists. The
 * unit handlers work on the row in m_category, which OnInitDialog and OnSelectCategory set from
 * the category list's text. The lists hold shown names while the removal operations and the
 * reference unit take English ones, so names are translated back before use.
 */
#include "preferences/custom_page.h"

#include <algorithm>

#include "catalogue/shown_names.h"
#include "conversion/decimal_mark.h"
#include "platform/ddx.h"
#include "platform/services.h"
#include "platform/winapp.h"
#include "preferences/custom_texts.h"
#include "res/custom_page.h"
#include "res/resource_ids.h"
#include "settings/profile_store.h"

namespace ambrel {

using namespace platform;

namespace {

constexpr UINT kInformation = MB_OK | MB_ICONINFORMATION;

void ShowRefusal(CustomRefusal refusal) {
    const PageMessage message = RefusalMessage(refusal);
    MessageBox(message.text, message.caption, kInformation);
}

// Needs a living CWinApp, as the pointer is used unchecked.
ProfileStore& Settings() { return AfxGetApp()->Profile(); }

// One operation on the custom data: its reads from one reading of the settings file, its
// writes in one replace of it, done before the page goes on.
template <typename Operation>
CustomOutcome AsOneChange(Operation operation) {
    // The batch lives until the function returns, so it spans the whole operation and has ended
    // before the caller looks at the outcome.
    const ProfileBatch change(Settings());
    return operation(Settings());
}
} // namespace

// Only a reference to the state is kept, so the state must outlive the page.
CCustom::CCustom(SharedState& state) : CPropertyPage(res::kCustomPage), m_state(state) {}

void CCustom::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, res::IDC_REMOVE_UNIT, m_removeUnitButton);
    DDX_Control(dx, res::IDC_FACTOR, m_factorEdit);
    DDX_Control(dx, res::IDC_ADD_UNIT, m_addUnitButton);
    DDX_Control(dx, res::IDC_UNIT_NAME, m_unitNameEdit);
    DDX_Control(dx, res::IDC_REFERENCE_UNIT, m_unitCombo);
    DDX_Control(dx, res::IDC_CATEGORY_NAME, m_categoryNameEdit);
    DDX_Control(dx, res::IDC_CUSTOM_CATEGORY, m_categoryCombo);
    DDX_Control(dx, res::IDC_REMOVE_CATEGORY, m_removeCategoryButton);
    DDX_Control(dx, res::IDC_ADD_CATEGORY, m_addCategoryButton);
    DDX_Text(dx, res::IDC_CATEGORY_NAME, m_newCategoryName);
    // The exchange is given the group's first button, and m_mode counts from it: 0 is the add
    // mode, 1 the existing one.
    DDX_Radio(dx, res::IDC_ADD_CATEGORY_MODE, m_mode);
}

BOOL CCustom::PreTranslateMessage(MSG* msg) {
    // Returning TRUE swallows the character before the factor box sees it. Characters for other
    // controls, and other messages, go on to the base class.
    if (msg->message == WM_CHAR && msg->hwnd == m_factorEdit.GetSafeHwnd() &&
        !IsFactorBoxCharacter(static_cast<char32_t>(msg->wParam), m_state.decimalComma)) {
        return TRUE;
    }
    return CPropertyPage::PreTranslateMessage(msg);
}

BOOL CCustom::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // m_mode starts at -1, which stands for neither button, so it is set before UpdateData(FALSE)
    // copies the members into the controls.
    m_mode = 0;
    UpdateData(FALSE);
    for (const std::string& name : CategoriesTakingUnits(m_state.catalogue)) {
        m_categoryCombo.AddString(name);
    }
    m_categoryCombo.SetCurSel(0);
    // The row is found by the entry's text because a list position is not a catalogue row: the
    // list leaves some categories out.
    m_category = RowOrFirst(FindCategoryByShownName(m_state.catalogue, m_categoryCombo.GetWindowText()).value_or(0));
    FillUnitList();
    // Puts the controls into the state that matches the m_mode of 0 set above.
    OnMode(res::IDC_ADD_CATEGORY_MODE);
    return TRUE;
}

bool CCustom::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    // Built on the first call and shared by later ones. The range entry reports every id from the
    // first mode button to the second, and OnMode drops those that are neither.
    static const MessageMap<CCustom> messageMap = {
        map::OnNotify(BN_CLICKED, res::IDC_ADD_CATEGORY, &CCustom::OnAddCategory),
        map::OnNotify(CBN_SELCHANGE, res::IDC_CUSTOM_CATEGORY, &CCustom::OnSelectCategory),
        map::OnNotify(BN_CLICKED, res::IDC_ADD_UNIT, &CCustom::OnAddUnit),
        map::OnNotify(BN_CLICKED, res::IDC_REMOVE_CATEGORY, &CCustom::OnRemoveCategory),
        map::OnNotify(BN_CLICKED, res::IDC_REMOVE_UNIT, &CCustom::OnRemoveUnit),
        map::OnNotifyRange(BN_CLICKED, res::IDC_ADD_CATEGORY_MODE, res::IDC_EXISTING_CATEGORY_MODE, &CCustom::OnMode),
    };
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

// Looks the shown name up among the units of m_category only. A text that matches none, such as
// that of an empty list, is returned unchanged.
CString CCustom::EnglishUnitName(const CString& shown) const {
    const std::optional<int> slot = FindUnitByShownName(m_state.catalogue, m_category, shown);
    return slot ? m_state.catalogue.UnitNames[m_category][*slot] : shown;
}

void CCustom::FillUnitList() {
    m_unitCombo.ResetContent();
    const int count = UnitCount(m_state.catalogue, m_category);
    // Slots start at 1 because column 0 of a row holds the category's own name.
    for (int slot = 1; slot <= count; ++slot) {
        m_unitCombo.AddString(ShownUnitName(m_state.catalogue, m_category, slot));
    }
    m_unitCombo.SetCurSel(0);
}

// The name box and the Add button are left out on purpose: a category without units has no
// reference to choose, yet must still accept its first unit.
void CCustom::EnableUnitControls(BOOL enable) {
    m_unitCombo.EnableWindow(enable);
    m_factorEdit.EnableWindow(enable);
    m_removeUnitButton.EnableWindow(enable);
}

void CCustom::OnMode(UINT id) {
    if (id != res::IDC_ADD_CATEGORY_MODE && id != res::IDC_EXISTING_CATEGORY_MODE) {
        return;
    }
    const BOOL existing = id == res::IDC_EXISTING_CATEGORY_MODE ? TRUE : FALSE;
    m_categoryNameEdit.EnableWindow(!existing);
    m_addCategoryButton.EnableWindow(!existing);
    m_categoryCombo.EnableWindow(existing);
    m_removeCategoryButton.EnableWindow(existing);
    m_unitNameEdit.EnableWindow(existing);
    m_addUnitButton.EnableWindow(existing);
    // Add mode turns the unit controls off. Coming back to a category with no units leaves them
    // off, since there is nothing to refer to or remove.
    if (!existing) {
        EnableUnitControls(FALSE);
    } else if (UnitCount(m_state.catalogue, m_category) >= 1) {
        EnableUnitControls(TRUE);
    }
}

void CCustom::OnSelectCategory() {
    // A text that matches no category keeps the previous row, so m_category still has a value to
    // index with.
    if (const std::optional<int> row = FindCategoryByShownName(m_state.catalogue, m_categoryCombo.GetWindowText())) {
        m_category = *row;
    }
    m_category = RowOrFirst(m_category);
    FillUnitList();
    EnableUnitControls(UnitCount(m_state.catalogue, m_category) > 0 ? TRUE : FALSE);
}

// The call returns after the main window has handled the message, so callers send it once the
// catalogue operation has run. Without a main window nothing is sent.
void CCustom::NotifyMainWindow(int row, CatalogueChange change) {
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        mainWindow->SendMessage(WM_CATALOGUECHANGED, static_cast<WPARAM>(row), static_cast<LPARAM>(change));
    }
}

void CCustom::OnAddCategory() {
    const CustomOutcome outcome = AsOneChange([this](ProfileStore& store) {
        return AddCustomCategory(m_state.catalogue, store, m_categoryNameEdit.GetWindowText());
    });
    if (!outcome.ok()) {
        // The name box keeps its text after a refusal, so the user can correct it.
        ShowRefusal(*outcome.refusal);
        return;
    }
    // On success the outcome's index is the catalogue row the new category took.
    const int row = outcome.index;
    NotifyMainWindow(row, CatalogueChange::CategoryAdded);
    m_categoryCombo.AddString(ShownCategoryName(m_state.catalogue, row));
    MessageBeep(MB_ICONEXCLAMATION);
    m_categoryNameEdit.SetWindowText("");
    m_categoryNameEdit.SetFocus();
}

void CCustom::OnRemoveCategory() {
    // The messages name the category as the list shows it; the catalogue and the file by its English name.
    const CString shown = m_categoryCombo.GetWindowText();
    const std::optional<int> shownRow = FindCategoryByShownName(m_state.catalogue, shown);
    const CString name = shownRow ? m_state.catalogue.UnitNames[*shownRow][0] : shown;
    // Asked before the question, so the user is not made to confirm a removal that would be
    // refused.
    if (CategoryRemovalRefusal(m_state.catalogue, name)) {
        MessageBox(BuiltInCategoryNotice(shown), kCustomPageCaption, kInformation);
        return;
    }
    if (MessageBox(RemoveCategoryQuestion(shown), kCustomPageCaption, MB_OKCANCEL) == IDOK) {
        // The row is looked up before the removal, while the name is still in the catalogue,
        // because the notification needs it afterwards.
        if (const std::optional<int> row = FindCategoryByName(m_state.catalogue, name)) {
            AsOneChange(
                [this, &name](ProfileStore& store) { return RemoveCustomCategory(m_state.catalogue, store, name); });
            NotifyMainWindow(*row, CatalogueChange::CategoryRemoved);
            m_categoryCombo.DeleteString(m_categoryCombo.GetCurSel());
            m_categoryCombo.SetCurSel(0);
        }
    }
    // Runs after either answer. After a removal it moves m_category to the entry now selected;
    // after Cancel it refills the unit list, which selects the first unit again.
    OnSelectCategory();
}

void CCustom::OnAddUnit() {
    // Must be read before the unit is added, as adding changes the count.
    const bool firstUnit = UnitCount(m_state.catalogue, m_category) == 0;
    const CString reference = EnglishUnitName(m_unitCombo.GetWindowText());
    const CustomOutcome outcome = AsOneChange([this, &reference](ProfileStore& store) {
        // The factor is read with the same decimalComma setting that decides which keys the box
        // accepts.
        return AddCustomUnit(m_state.catalogue, store, m_category, m_unitNameEdit.GetWindowText(),
                             ReadableDecimals(m_factorEdit.GetWindowText(), m_state.decimalComma), reference);
    });
    if (!outcome.ok()) {
        ShowRefusal(*outcome.refusal);
        return;
    }
    const int position = m_unitCombo.AddString(ShownUnitName(m_state.catalogue, m_category, outcome.index));
    // A first unit becomes the selected reference and switches on the controls that need one,
    // while the boxes keep their text. Later units clear the boxes and leave the selection alone,
    // so several can be added against one reference.
    if (firstUnit) {
        m_unitCombo.SetCurSel(position);
        EnableUnitControls(TRUE);
    } else {
        m_unitNameEdit.SetWindowText("");
        m_factorEdit.SetWindowText("");
    }
    MessageBeep(MB_ICONEXCLAMATION);
    NotifyMainWindow(m_category, CatalogueChange::UnitAdded);
}

void CCustom::OnRemoveUnit() {
    const CString shown = m_unitCombo.GetWindowText();
    const CString name = EnglishUnitName(shown);
    if (UnitRemovalRefusal(m_state.catalogue, m_category, name)) {
        MessageBox(BuiltInUnitNotice(shown), kCustomPageCaption, kInformation);
        return;
    }
    // With no unit in the list the name is empty, and even OK removes nothing.
    if (MessageBox(RemoveUnitQuestion(shown), kCustomPageCaption, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK ||
        name.empty()) {
        return;
    }
    const CustomOutcome outcome = AsOneChange(
        [this, &name](ProfileStore& store) { return RemoveCustomUnit(m_state.catalogue, store, m_category, name); });
    if (!outcome.ok()) {
        return;
    }
    m_unitCombo.DeleteString(m_unitCombo.GetCurSel());
    // Removing the last unit leaves no reference, so the controls go back to the state
    // OnSelectCategory gives an empty category.
    if (m_unitCombo.GetCount() == 0) {
        EnableUnitControls(FALSE);
    } else {
        m_unitCombo.SetCurSel(0);
    }
    // One notification per stored key freed; a unit that held no key (a hand-edited file with
    // all ten keys taken) still leaves the row, so the main window hears of it once.
    for (int key = 0; key < std::max(outcome.keysFreed, 1); ++key) {
        // With keysFreed at 3 the main window hears three times, with 0 once.
        NotifyMainWindow(m_category, CatalogueChange::UnitRemoved);
    }
}

} // namespace ambrel
