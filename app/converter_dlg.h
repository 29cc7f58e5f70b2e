// CConverterDlg: the converter's main window (IDD_CONVERTER). It holds the category list, the
// two unit lists, the input and output boxes, and converts at every change.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "catalogue/unit_matcher.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/favorites.h"
#include "shared/shared_state.h"

namespace ambrel {

using platform::BOOL;
using platform::CString;
using platform::LPARAM;
using platform::LRESULT;
using platform::WPARAM;

class CConverterDlg : public platform::CDialog {
public:
    explicit CConverterDlg(SharedState& state, platform::CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(platform::MSG* msg) override;
    void DoDataExchange(platform::CDataExchange* dx) override;
    bool OnWndMsg(const platform::WindowMessage& message, LRESULT& result) override;
    void OnClose() override;

    // Reads the category, the selected units and the input text; shows the result and the
    // two unit names.
    void DoConversion();
    // Refills the unit lists from the category chosen in the category list, then converts.
    void OnSelchangeCategory();
    // The Custom page's notification (WM_CATALOGUECHANGED): wParam the row, lParam a CatalogueChange.
    LRESULT OnCatalogueChanged(WPARAM wParam, LPARAM lParam);
    // The General page's notification (WM_DECIMALMARKCHANGED): the value converted again and
    // shown with the decimal mark now in effect.
    LRESULT OnDecimalMarkChanged(WPARAM, LPARAM) {
        DoConversion();
        return 0;
    }

    void OnCopyOutput();
    void OnCalculator();
    void OnAbout();
    void OnShowHelp();
    void OnBannerClicked();
    // Options > Preferences: the preferences sheet (RunPreferences), then what OK confirmed.
    void OnPreferences();
    // Options > Find Unit...: the Find Unit window over the listed categories; the unit it
    // chooses is shown as ShowUnit does.
    void OnFindUnit();
    // Options > Swap Units and a click on the picture between the lists: the two lists
    // exchange their selections (none gives none), then the conversion runs.
    void OnSwapUnits();
    // Shows `unit` as the input or output unit as if the user had picked it: the category
    // first when another one is shown, then the unit in its list, then the conversion.
    void ShowUnit(UnitHit unit, bool asOutput);
    // Options > Copy with Units: "VALUE FROM = RESULT TO" to the clipboard (converter_dlg_with_units.cpp).
    void OnCopyWithUnits();
    // Options > Add to Favorites, a pair of the Favorites submenu (its command), its Remove
    // This Pair and its Remove Unavailable Pairs (converter_dlg_favorites.cpp).
    void OnAddFavorite();
    void OnFavorite(platform::UINT id);
    void OnRemoveFavorite();
    void OnRemoveUnavailableFavorites();

private:
    void OnSelchangeTo() { DoConversion(); }
    void OnUpdateInput() { DoConversion(); }
    // The category list's contents from the tables: visible built-in rows, then custom rows
    // in use (the list sorts them).
    void FillCategoryList();
    void FillUnitLists(int row);
    // The slot of the unit list's entry (0-based, of either list: both hold the same entries),
    // 1 where no unit has its name.
    int SlotOfEntry(const platform::CListBox& list, int row, int entry) const;
    // The category list's entry showing exactly the shown name of `row`, or -1.
    int CategoryEntry(int row) const;
    // The unit list's entry showing exactly the shown name of the unit, or -1.
    int UnitEntry(const platform::CListBox& list, int row, int slot) const;
    // The settings file counts the last units chosen in the order the English names sort
    // (shown_names.h): the list's entry of the unit at such a position (-1 for none), and the
    // position of the list's selection (-1 without one).
    int EntryAtEnglishPosition(const platform::CListBox& list, int row, int position) const;
    int EnglishPositionOfSelection(const platform::CListBox& list, int row) const;
    // After OK in the preferences: the category list rebuilt when the visible categories may
    // have been edited, and the value converted again in the result format now in effect.
    void ShowConfirmedPreferences();
    // The picture between the unit lists: hand pointer, tool tip and name (converter_dlg_find.cpp).
    void InitSwapPicture();
    // The favourite pairs: read at start; the submenu refilled before it opens and after a change.
    void InitFavorites();
    void RefreshFavoritesMenu();
    // `change` made to the pairs the file holds now and stored; then the file's pairs are shown.
    void ChangeFavorites(FavoritesChange change);
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    // The category and the two units the window shows; nothing without units.
    std::optional<FavoritePair> ShownPair() const;
    // Where a pair's category and units are, when the category exists and is listed and has both.
    std::optional<std::pair<UnitHit, UnitHit>> UsablePair(const FavoritePair& pair) const;

    SharedState& m_state;
    int m_nCategory = 0;
    platform::CStatic m_labelTo;
    platform::CStatic m_labelFrom;
    platform::CEdit m_editOutput;
    platform::CEdit m_editInput;
    platform::CComboBox m_comboCategory;
    platform::CListBox m_listTo;
    platform::CListBox m_listFrom;
    CString m_strInput = "1";
    CString m_strOutput = "1";
    platform::CToolTipCtrl m_tooltip;
    platform::HICON m_hIcon;
    platform::CStatic m_banner;
    platform::CStatic m_swapPicture;
    platform::CToolTipCtrl m_swapTip;
    std::vector<FavoritePair> m_favorites; // oldest first
    // The slot of each entry of the unit lists as FillUnitLists added them: a keystroke then
    // finds its two units without looking up every name of the category in the translation.
    std::vector<int> m_unitSlots;
};

} // namespace ambrel
