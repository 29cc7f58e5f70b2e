// The main window's favourite pairs: Options > Add to Favorites (Ctrl+D), the Favorites
// submenu (Ctrl+1 .. Ctrl+9), its Remove This Pair and Remove Unavailable Pairs. The pairs are
// read at start; each change is made to the pairs the file holds at that moment and stored at
// once, so that the pairs another running copy stored stay, and the submenu then shows the
// file's pairs.
#include <algorithm>

#include "app/converter_dlg.h"
#include "catalogue/shown_names.h"
#include "conversion/with_units.h"
#include "platform/menu.h"
#include "platform/winapp.h"
#include "settings/profile_store.h"
#include "res/favorites_menu.h"
#include "res/resource_ids.h"

namespace ambrel {

using namespace platform;

namespace {

// A name as a menu shows it: "&" would mark a mnemonic, "&&" is one '&'.
void AppendMenuName(std::string& text, std::string_view name) {
    // Outer blanks are dropped and each '&' is doubled: " R&D " becomes "R&&D".
    for (const char c : WithoutSurroundingBlanks(name)) {
        if (c == '&') text += '&';
        text += c;
    }
}

// A pair as the window shows its names: in the user's language where the catalogue has the
// category and the unit, else as the file names them (a pair whose category or unit is gone).
FavoritePair ShownNames(const Catalogue& catalogue, const FavoritePair& pair) {
    const std::optional<int> row = FindCategoryByName(catalogue, pair.category);
    if (!row) return pair;
    const auto shownUnit = [&catalogue, row](const std::string& english) {
        const std::optional<int> slot = FindUnitByName(catalogue, *row, english);
        return slot ? ShownUnitName(catalogue, *row, *slot) : english;
    };
    return {ShownCategoryName(catalogue, *row), shownUnit(pair.from), shownUnit(pair.to)};
}

// "Distance: Miles -> Feet\tCtrl+1".
std::string FavoriteItemText(const FavoritePair& pair, int number) {
    std::string text;
    AppendMenuName(text, pair.category);
    text += res::kAfterCategory;
    AppendMenuName(text, pair.from);
    text += res::kBetweenUnits;
    AppendMenuName(text, pair.to);
    text += res::kFavoriteKeys;
    text += std::to_string(number);
    return text;
}

} // namespace

void CConverterDlg::InitFavorites() {
    m_favorites = ReadFavorites(AfxGetApp()->Profile());
    RefreshFavoritesMenu();
}

void CConverterDlg::ChangeFavorites(FavoritesChange change) {
    ProfileStore& store = AfxGetApp()->Profile();
    ambrel::ChangeFavorites(store, std::move(change));
    const ProfileBatch reads(store);
    InitFavorites();
}

std::optional<FavoritePair> CConverterDlg::ShownPair() const {
    const Catalogue& catalogue = m_state.catalogue;
    const std::string from = m_labelFrom.GetWindowText();
    const std::string to = m_labelTo.GetWindowText();
    if (from.empty() || to.empty()) return std::nullopt; // a category without units
    // The file keeps the pairs by English names; the labels show them in the user's language.
    const auto english = [&catalogue, row = m_nCategory](const std::string& shown) {
        const std::optional<int> slot = FindUnitByShownName(catalogue, row, shown);
        return slot ? catalogue.UnitNames[std::size_t(row)][std::size_t(*slot)] : shown;
    };
    return FavoritePair{catalogue.UnitNames[std::size_t(m_nCategory)][0], english(from), english(to)};
}

std::optional<std::pair<UnitHit, UnitHit>> CConverterDlg::UsablePair(const FavoritePair& pair) const {
    const std::optional<int> row = FindCategoryByName(m_state.catalogue, pair.category);
    if (!row || CategoryEntry(*row) < 0) return std::nullopt; // gone, or not listed
    const std::optional<int> from = FindUnitByName(m_state.catalogue, *row, pair.from);
    const std::optional<int> to = FindUnitByName(m_state.catalogue, *row, pair.to);
    if (!from || !to) return std::nullopt;
    return std::pair{UnitHit{*row, *from}, UnitHit{*row, *to}};
}

void CConverterDlg::RefreshFavoritesMenu() {
    std::vector<MenuItem> items;
    for (std::size_t k = 0; k < m_favorites.size(); ++k) {
        items.push_back({FavoriteItemText(ShownNames(m_state.catalogue, m_favorites[k]), int(k) + 1),
                         res::ID_FAVORITE_FIRST + int(k), UsablePair(m_favorites[k]).has_value()});
    }
    const std::optional<FavoritePair> shown = ShownPair();
    const bool removable = shown && std::ranges::find(m_favorites, *shown) != m_favorites.end();
    const bool anyGreyed = std::ranges::any_of(items, [](const MenuItem& item) { return !item.enabled; });
    if (removable || anyGreyed) items.push_back({});
    if (removable) items.push_back({std::string(Translated(res::kRemoveThisPair)), res::ID_FAVORITE_REMOVE});
    if (anyGreyed)
        items.push_back({std::string(Translated(res::kRemoveUnavailablePairs)), res::ID_FAVORITE_REMOVE_UNAVAILABLE});
    // The popup is found by the text it shows, which is the template's text in the user's language.
    SetSubmenu(*this, Translated(res::kOptionsMenu), Translated(res::kFavoritesMenu), res::ID_OPTIONS_FAVORITES, items);
}

LRESULT CConverterDlg::OnInitMenuPopup(WPARAM wParam, LPARAM) {
    // The units shown or the listed categories may have changed since the last refresh, so the
    // items are rebuilt as the submenu opens.
    if (int(wParam) == res::ID_OPTIONS_FAVORITES) RefreshFavoritesMenu();
    return 0;
}

void CConverterDlg::OnAddFavorite() {
    const std::optional<FavoritePair> shown = ShownPair();
    if (!shown) return;
    ChangeFavorites([pair = *shown](std::vector<FavoritePair>& pairs) { return AddFavorite(pairs, pair); });
}

void CConverterDlg::OnRemoveFavorite() {
    const std::optional<FavoritePair> shown = ShownPair();
    if (!shown) return;
    ChangeFavorites([pair = *shown](std::vector<FavoritePair>& pairs) { return RemoveFavorite(pairs, pair); });
}

void CConverterDlg::OnRemoveUnavailableFavorites() {
    // The pairs the submenu shows greyed, wherever they stand in the file now; a pair another
    // copy stored since, which this window has not shown, stays.
    std::vector<FavoritePair> greyed;
    for (const FavoritePair& pair : m_favorites) {
        if (!UsablePair(pair)) greyed.push_back(pair);
    }
    // The change owns what it uses: a store inside a batch runs it later.
    ChangeFavorites([greyed = std::move(greyed)](std::vector<FavoritePair>& pairs) {
        return std::erase_if(pairs, [&greyed](const FavoritePair& pair) {
                   return std::ranges::find(greyed, pair) != greyed.end();
               }) > 0;
    });
}

void CConverterDlg::OnFavorite(UINT id) {
    // ID_FAVORITE_FIRST + 2 gives 2, the third pair. An id below the first would turn into a huge
    // unsigned number and fail the check below, as does an id with no pair behind it.
    const std::size_t k = std::size_t(int(id) - res::ID_FAVORITE_FIRST);
    if (k >= m_favorites.size()) return;
    if (const auto pair = UsablePair(m_favorites[k])) {
        // This call may switch the category, which resets both lists; the next then finds the
        // category already shown and changes only the output unit.
        ShowUnit(pair->first, false);
        ShowUnit(pair->second, true);
    }
}

} // namespace ambrel
