// The favourite pairs: up to nine category-and-units choices, kept in section "Favorites" as
// Category_N, From_N, To_N (N = 1 .. 9, oldest first), names as the window shows them
// (Windows-1252). A pair is kept even when its category or a unit no longer exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ambrel {
class ProfileStore;
}

namespace ambrel::settings {

inline constexpr std::string_view kFavoritesSection = "Favorites";
inline constexpr int kFavoriteSlots = 9;

struct FavoritePair {
    std::string category;
    std::string from;
    std::string to;
    bool operator==(const FavoritePair&) const = default;
};

// The stored pairs in key order; a number whose three keys are not all there (or hold an empty
// name) is skipped.
std::vector<FavoritePair> ReadFavorites(const ProfileStore& store);

// `pair` at the end; when nine are kept already, the oldest (the first) goes and the others
// move up. A pair kept already changes nothing. False when nothing changed.
bool AddFavorite(std::vector<FavoritePair>& pairs, const FavoritePair& pair);
// Takes `pair` out; the ones after it move up. False when it was not kept.
bool RemoveFavorite(std::vector<FavoritePair>& pairs, const FavoritePair& pair);

// Stores `pairs` as numbers 1 .. n and deletes the keys of the numbers after them, so the file
// holds exactly these.
void WriteFavorites(ProfileStore& store, const std::vector<FavoritePair>& pairs);

} // namespace ambrel::settings
