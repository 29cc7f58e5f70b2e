// The names the windows and the companion show for the catalogue's categories and units: a
// built-in category or unit in the user's language (each category in the context "Category",
// each unit in the context of its category's English name), a custom one as the user named it.
// The catalogue itself keeps its English names, which the settings file and the favourites
// store; a shown name is found back through the functions below. Without a translation in use
// every shown name is the English one: with a German catalogue in use the category "Distance"
// shows as "Entfernung" and its unit "Feet" as "Fuß".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace ambrel {

inline constexpr std::string_view kCategoryNameContext = "Category";

std::string ShownCategoryName(const Catalogue& catalogue, int row);
std::string ShownUnitName(const Catalogue& catalogue, int row, int slot);

// The row (0..39) or slot (1..n) whose shown name is exactly `shown`; the last match wins, as
// the catalogue's lookups by English name.
std::optional<int> FindCategoryByShownName(const Catalogue& catalogue, std::string_view shown);
std::optional<int> FindUnitByShownName(const Catalogue& catalogue, int row, std::string_view shown);

// The slots of the row in the order its English names sort (CollatesBefore, equal names in
// slot order): the order the unit lists have in English, in which the settings file counts the
// last units chosen.
std::vector<int> SlotsInEnglishOrder(const Catalogue& catalogue, int row);
// A slot's place in that order; -1 for no slot of the row.
int EnglishPosition(const Catalogue& catalogue, int row, int slot);
// The slot at a place in that order; nothing past either end.
std::optional<int> SlotAtEnglishPosition(const Catalogue& catalogue, int row, int position);

} // namespace ambrel
