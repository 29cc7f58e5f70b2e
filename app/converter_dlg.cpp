/*
 * Runs the main window: it fills the lists from the catalogue, converts at each change and saves
 * the last choice on closing. OnInitDialog loads the settings into the shared state and converts
 * once; after that OnWndMsg routes selections, typing, commands and notifications to their
 * handlers. m_nCategory is the catalogue row in use and m_unitSlots ties list entries to unit
 * slots, so the unit lists must be refilled when the row changes. The lists show names in the
 * user's language, while the settings keep the English category name and positions in English
 * order.
 */
#include "app/converter_dlg.h"

#include "catalogue/shown_names.h"
#include "conversion/decimal_mark.h"
#include "conversion/format_result.h"
#include "conversion/rules.h"
#include "conversion/typed_in_unit.h"
#include "platform/accelerators.h"
#include "platform/ddx.h"
#include "platform/graphics.h"
#include "platform/menu.h"
#include "platform/services.h"
#include "platform/winapp.h"
#include "res/images.h"
#include "res/main_window.h"
#include "res/resource_ids.h"
#include "settings/custom_data.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "shared/catalogue_change.h"
#include "shared/decimal_mark_change.h"
#include "text/decimal_comma_locale.h"
#include "text/translated_lines.h"

namespace ambrel {

using namespace platform;

namespace {
constexpr int kLastRow = kCategoryRows - 1;
} // namespace

CConverterDlg::CConverterDlg(SharedState& state, CWnd* parent)
    : CDialog(res::kConverterDialog, parent), m_state(state), m_hIcon(LoadIcon(res::IDI_PROGRAM)) {}

void CConverterDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, res::IDC_LABEL_TO, m_labelTo);
    DDX_Control(dx, res::IDC_LABEL_FROM, m_labelFrom);
    DDX_Control(dx, res::IDC_OUTPUT, m_editOutput);
    DDX_Control(dx, res::IDC_INPUT, m_editInput);
    DDX_Control(dx, res::IDC_CATEGORY, m_comboCategory);
    DDX_Control(dx, res::IDC_UNITS_TO, m_listTo);
    DDX_Control(dx, res::IDC_UNITS_FROM, m_listFrom);
    DDX_Text(dx, res::IDC_INPUT, m_strInput);
    DDX_Text(dx, res::IDC_OUTPUT, m_strOutput);
}

// The map is static, built at the first message and shared by later ones. A message that no entry
// handles falls through to CDialog.
bool CConverterDlg::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CConverterDlg> kMessageMap = {
        map::OnNotify(CBN_SELCHANGE, res::IDC_CATEGORY, &CConverterDlg::OnSelchangeCategory),
        map::OnNotify(LBN_SELCHANGE, res::IDC_UNITS_FROM, &CConverterDlg::DoConversion),
        map::OnNotify(LBN_SELCHANGE, res::IDC_UNITS_TO, &CConverterDlg::OnSelchangeTo),
        map::OnNotify(EN_UPDATE, res::IDC_INPUT, &CConverterDlg::OnUpdateInput),
        map::OnCommand(res::ID_HELP_ABOUT, &CConverterDlg::OnAbout),
        map::OnCommand(res::ID_OPTIONS_COPYOUTPUT, &CConverterDlg::OnCopyOutput),
        map::OnCommand(res::ID_OPTIONS_CALCULATOR, &CConverterDlg::OnCalculator),
        map::OnCommand(res::ID_OPTIONS_PREFERENCES, &CConverterDlg::OnPreferences),
        map::OnCommand(res::ID_HELP_HELP, &CConverterDlg::OnShowHelp),
        map::OnMessage(WM_CATALOGUECHANGED, &CConverterDlg::OnCatalogueChanged),
        map::OnMessage(WM_DECIMALMARKCHANGED, &CConverterDlg::OnDecimalMarkChanged),
        map::OnNotify(STN_CLICKED, res::IDC_BANNER, &CConverterDlg::OnBannerClicked),
        map::OnCommand(res::ID_OPTIONS_FINDUNIT, &CConverterDlg::OnFindUnit),
        map::OnCommand(res::ID_OPTIONS_SWAPUNITS, &CConverterDlg::OnSwapUnits),
        map::OnNotify(STN_CLICKED, res::IDC_SWAP_PICTURE, &CConverterDlg::OnSwapUnits),
        map::OnCommand(res::ID_OPTIONS_COPYWITHUNITS, &CConverterDlg::OnCopyWithUnits),
        map::OnCommand(res::ID_OPTIONS_ADDFAVORITE, &CConverterDlg::OnAddFavorite),
        map::OnCommand(res::ID_FAVORITE_REMOVE, &CConverterDlg::OnRemoveFavorite),
        map::OnCommand(res::ID_FAVORITE_REMOVE_UNAVAILABLE, &CConverterDlg::OnRemoveUnavailableFavorites),
        map::OnCommandRange(res::ID_FAVORITE_FIRST, res::ID_FAVORITE_LAST, &CConverterDlg::OnFavorite),
        map::OnMessage(WM_INITMENUPOPUP, &CConverterDlg::OnInitMenuPopup),
    };
    return kMessageMap.Dispatch(*this, message, result) || CDialog::OnWndMsg(message, result);
}

BOOL CConverterDlg::OnInitDialog() {
    // The base class comes first: the code below uses the controls that DoDataExchange binds.
    CDialog::OnInitDialog();
    ProfileStore& store = AfxGetApp()->Profile();
    // Every read of the start from one reading of the file.
    const ProfileBatch start(store);
    Catalogue& catalogue = m_state.catalogue;

    m_banner.Attach(GetDlgItem(res::IDC_BANNER)->GetSafeHwnd());
    m_banner.SetCursor(LoadCursor(res::IDCUR_HAND));
    InitSwapPicture();
    // The custom rows and the visibility flags must be in the catalogue before FillCategoryList
    // reads them and before the last category is looked up.
    LoadCustomData(catalogue, store);
    ReadVisibility(store, catalogue);
    m_state.resultStyle = ReadUsableResultStyle(store, m_state.resultStyle);
    // Without a stored choice the user's locale decides the decimal mark.
    m_state.decimalComma = ReadDecimalComma(store).value_or(UserLocaleWritesDecimalComma());

    FillCategoryList();
    // The first entry stands until the stored category is found in the list.
    m_comboCategory.SetCurSel(0);

    const LastChoice last = ReadLastChoice(store);
    // The file names the category in English; the list shows it in the user's language.
    int row = last.category ? 0 : FindCategoryByShownName(catalogue, m_comboCategory.GetWindowText()).value_or(0);
    // The stored name is compared with the English one, which each row keeps at index 0. If no row
    // has it, row stays 0. A hidden category has no entry, so the list's selection is then left
    // alone.
    if (last.category) {
        for (int candidate = 0; candidate <= kLastRow; ++candidate) {
            if (catalogue.UnitNames[std::size_t(candidate)][0] != *last.category) {
                continue;
            }
            row = candidate;
            if (const int entry = CategoryEntry(candidate); entry >= 0) {
                m_comboCategory.SetCurSel(entry);
            }
        }
    }
    FillUnitLists(row);
    // The positions can be turned into entries only once the unit lists are filled. An entry of -1
    // leaves a list without a selection, and DoConversion then works with its first unit.
    m_listFrom.SetCurSel(EntryAtEnglishPosition(m_listFrom, row, last.unitFrom));
    m_listTo.SetCurSel(EntryAtEnglishPosition(m_listTo, row, last.unitTo));
    // Set before DoConversion, which takes its row from this member and not from the category
    // list.
    m_nCategory = row;
    DoConversion();
    InitFavorites();

    SetIcon(m_hIcon, TRUE);
    if (ReadWindowOptions(store).onTop) {
        // Only the place and the topmost band change: SWP_NOSIZE makes the two zeros for the size
        // ignored.
        SetWindowPos(&wndTopMost, 150, 150, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    // The time is in milliseconds: the tip stays up for 30 seconds.
    m_tooltip.SetDelayTime(TTDT_AUTOPOP, 30000);
    m_tooltip.AddTool(m_editInput, TranslatedLines(res::kInputBoxTip));
    return TRUE;
}

// Only adds entries, so a caller that rebuilds the list has to empty it first, as
// ShowConfirmedPreferences does.
void CConverterDlg::FillCategoryList() {
    const Catalogue& catalogue = m_state.catalogue;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (catalogue.CategoryVisible[std::size_t(row)] != 0) {
            m_comboCategory.AddString(ShownCategoryName(catalogue, row));
        }
    }
    // Custom rows are not tested for visibility: a row is listed when its name is not the one that
    // marks it free, and the name is shown as stored.
    for (int row = kFirstCustomRow; row <= kLastRow; ++row) {
        const std::string& name = catalogue.UnitNames[std::size_t(row)][0];
        if (name != kFreeRowName) {
            m_comboCategory.AddString(name);
        }
    }
}

int CConverterDlg::CategoryEntry(int row) const {
    // Exact and case-sensitive, as every lookup by name: not the list's own case-blind search.
    const std::string name = ShownCategoryName(m_state.catalogue, row);
    for (int entry = 0; entry < m_comboCategory.GetCount(); ++entry) {
        if (m_comboCategory.GetLBText(entry) == name) {
            return entry;
        }
    }
    return -1;
}

int CConverterDlg::UnitEntry(const CListBox& list, int row, int slot) const {
    const std::string name = ShownUnitName(m_state.catalogue, row, slot);
    for (int entry = 0; entry < list.GetCount(); ++entry) {
        if (list.GetText(entry) == name) {
            return entry;
        }
    }
    return -1;
}

// Goes from position to slot to entry, because the English names and the shown names may sort
// differently; the slot is the same in both orders.
int CConverterDlg::EntryAtEnglishPosition(const CListBox& list, int row, int position) const {
    const std::optional<int> slot = SlotAtEnglishPosition(m_state.catalogue, row, position);
    // A position no unit has clears the selection, as it always did.
    return slot ? UnitEntry(list, row, *slot) : -1;
}

// Without a selection this gives -1. If the selected name no longer belongs to a unit of the row,
// the entry's own number is returned unconverted.
int CConverterDlg::EnglishPositionOfSelection(const CListBox& list, int row) const {
    const int entry = list.GetCurSel();
    const std::optional<int> slot =
        entry < 0 ? std::nullopt : FindUnitByShownName(m_state.catalogue, row, list.GetText(entry));
    return slot ? EnglishPosition(m_state.catalogue, row, *slot) : entry;
}

void CConverterDlg::FillUnitLists(int row) {
    const Catalogue& catalogue = m_state.catalogue;
    const int count = UnitCount(catalogue, row);
    // The entry numbers match this vector only if both lists are empty at this point too;
    // OnSelchangeCategory empties them before it calls.
    m_unitSlots.clear();
    // Slots count from 1, because index 0 of a row's names holds the category's own name.
    for (int slot = 1; slot <= count; ++slot) {
        const int entry = m_listFrom.AddString(ShownUnitName(catalogue, row, slot));
        m_listTo.AddString(ShownUnitName(catalogue, row, slot));
        // AddString returns where the entry landed, and the slot goes in at the same place. If
        // metre, foot and inch fill slots 1 to 3 of a sorted list, they land at 0, 0 and 1, and
        // the vector grows from {1} to {2, 1} to {2, 3, 1}. The test keeps out a failed add and an
        // index past the end.
        if (entry >= 0 && entry <= int(m_unitSlots.size())) m_unitSlots.insert(m_unitSlots.begin() + entry, slot);
    }
}

// The remembered slot also tells apart two units with the same shown name, which a lookup by name
// cannot do.
int CConverterDlg::SlotOfEntry(const CListBox& list, int row, int entry) const {
    const CString shown = list.GetText(entry);
    // The slot the entry was added for, while that unit still has the entry's name.
    if (entry >= 0 && entry < int(m_unitSlots.size())) {
        const int slot = m_unitSlots[std::size_t(entry)];
        // The catalogue may have changed since the lists were filled, so the slot must still exist
        // and still carry the shown name. Otherwise the name is looked up, and slot 1 is the last
        // resort.
        if (slot <= UnitCount(m_state.catalogue, row) && ShownUnitName(m_state.catalogue, row, slot) == shown) {
            return slot;
        }
    }
    return FindUnitByShownName(m_state.catalogue, row, shown).value_or(1);
}

// Works from the controls' present contents each time, so it can be called after any change of the
// text, the selections, the result format or the decimal mark. Calling it again without a change
// gives the same output.
void CConverterDlg::DoConversion() {
    const Catalogue& catalogue = m_state.catalogue;
    m_nCategory = RowOrFirst(m_nCategory);
    const int row = m_nCategory;
    const int count = UnitCount(catalogue, row);
    // A list without a selection reports -1, which becomes 0: the first unit is then used and
    // named in the label, though no entry is marked.
    const auto position = [count](int selected) { return selected < 0 || selected > count ? 0 : selected; };
    const int a = position(m_listFrom.GetCurSel());
    const int b = position(m_listTo.GetCurSel());
    int from = 0;
    int to = 0;
    // A category without units leaves both at 0 and the lists unread.
    if (count >= 1) {
        // The conversion counts units from 0 and the names from 1: slot 3 becomes 2 here, and the
        // labels below add the 1 again.
        from = SlotOfEntry(m_listFrom, row, a) - 1;
        to = SlotOfEntry(m_listTo, row, b) - 1;
    }
    // In Mixed units the box also takes values in parts of the category's units (5'11").
    const bool mixedForms = m_state.resultStyle.format == kMixedUnits;
    // The typed text is brought to the readable decimal mark before it is parsed, and the result
    // gets the user's mark back only after it is formatted. Parsing and formatting so need not
    // know which mark is in effect.
    const double value =
        ReadTypedValueInUnit(catalogue, row, from, ReadableDecimals(m_editInput.GetWindowText(), m_state.decimalComma),
                             mixedForms)
            .typed.value;
    if (count == 0) {
        // A new custom category without units: nothing to convert into.
        m_labelFrom.SetWindowText("");
        m_labelTo.SetWindowText("");
        m_strOutput.clear();
    } else {
        const double result = ConvertValue(catalogue, row, from, to, value);
        // The formatter gets the unit's name from the table, while the labels below show the name
        // in the user's language. If it gives no text, an empty one is used.
        m_strOutput = ShownDecimals(
            FormatResult(result, m_state.resultStyle, MixedCategoryOf(catalogue, row), catalogue.UnitNames[row][to + 1])
                .value_or(CString()),
            m_state.decimalComma);
        m_labelFrom.SetWindowText(ShownUnitName(catalogue, row, from + 1));
        m_labelTo.SetWindowText(ShownUnitName(catalogue, row, to + 1));
    }
    m_editOutput.SetWindowText(m_strOutput);
}

// A name that matches no category keeps the row in use. Either way the lists are rebuilt and both
// selections go back to the first unit.
void CConverterDlg::OnSelchangeCategory() {
    if (const std::optional<int> row = FindCategoryByShownName(m_state.catalogue, m_comboCategory.GetWindowText())) {
        m_nCategory = *row;
    }
    m_nCategory = RowOrFirst(m_nCategory);
    // Both lists always hold the same entries: empty them both.
    m_listFrom.ResetContent();
    m_listTo.ResetContent();
    FillUnitLists(m_nCategory);
    m_listFrom.SetCurSel(0);
    m_listTo.SetCurSel(0);
    DoConversion();
}

LRESULT CConverterDlg::OnCatalogueChanged(WPARAM wParam, LPARAM lParam) {
    const int row = static_cast<int>(wParam);
    // The row arrives as a bare message parameter and is used as an index below, so values outside
    // the table are dropped here.
    if (row < 0 || row > kLastRow) {
        return 0;
    }
    switch (static_cast<CatalogueChange>(lParam)) {
    // Only the list gains an entry; the category shown, its units and the result stay as they are.
    case CatalogueChange::CategoryAdded:
        m_comboCategory.AddString(ShownCategoryName(m_state.catalogue, row));
        break;
    case CatalogueChange::CategoryRemoved:
        // The row is free already: the list drops the entry that no longer names a category.
        for (int entry = m_comboCategory.GetCount() - 1; entry >= 0; --entry) {
            if (!FindCategoryByShownName(m_state.catalogue, m_comboCategory.GetLBText(entry))) {
                m_comboCategory.DeleteString(entry);
            }
        }
        break;
    case CatalogueChange::UnitRemoved:
        // A category that is not listed (hidden) keeps the selection as it is; the unit lists
        // are rebuilt from the tables either way.
        if (const int entry = CategoryEntry(row); entry >= 0) {
            m_comboCategory.SetCurSel(entry);
        }
        OnSelchangeCategory();
        break;
    // Refills the lists of the category on show, whichever row the message names.
    case CatalogueChange::UnitAdded:
        m_comboCategory.SetCurSel(m_comboCategory.GetCurSel());
        OnSelchangeCategory();
        break;
    default:
        break;
    }
    return 0;
}

// The settings are written before the base class closes the window, because the last choice is
// read from its controls.
void CConverterDlg::OnClose() {
    ProfileStore& store = AfxGetApp()->Profile();
    {
        const ProfileBatch close(store); // the keys of the close in one replace of the file
        WriteResultStyleAndVisibility(store, m_state.resultStyle, m_state.catalogue);
        // The file keeps the English name and the positions in the English lists' order.
        const CString shown = m_comboCategory.GetWindowText();
        const std::optional<int> row = FindCategoryByShownName(m_state.catalogue, shown);
        // A shown name that matches no category is stored as it stands. The output unit's position
        // goes before the input unit's; both are plain integers, so the compiler would not notice
        // an exchange.
        WriteLastChoice(store, row ? m_state.catalogue.UnitNames[std::size_t(*row)][0] : shown,
                        EnglishPositionOfSelection(m_listTo, m_nCategory),
                        EnglishPositionOfSelection(m_listFrom, m_nCategory));
    }
    CDialog::OnClose();
}

} // namespace ambrel
