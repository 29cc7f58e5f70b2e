// The texts of the main window's Favorites submenu (Options > Favorites), which the window
// fills while it runs (UTF-8, as every text).
#pragma once

#include <string_view>

#include "text/translation.h"

namespace ambrel::res {

inline constexpr std::string_view kOptionsMenu = Translatable("&Options"); // the popup the submenu ends
inline constexpr std::string_view kFavoritesMenu = Translatable("Favorites");
inline constexpr std::string_view kRemoveThisPair = Translatable("Remove This Pair");
// Shown when a pair's category or unit no longer exists or is hidden.
inline constexpr std::string_view kRemoveUnavailablePairs = Translatable("Remove Unavailable Pairs");
// Between the category and the units, and between the two units: "Distance: Miles -> Feet".
inline constexpr std::string_view kAfterCategory = ": ";
inline constexpr std::string_view kBetweenUnits = " -> ";
// Before the number of a pair's keys: "\tCtrl+1".
inline constexpr std::string_view kFavoriteKeys = "\tCtrl+";

} // namespace ambrel::res
