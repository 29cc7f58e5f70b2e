// The favourite pairs: up to nine category-and-units choices, kept in section "Favorites" as
// Category_N, From_N, To_N (N = 1 .. 9, oldest first), names as the window shows them
// (UTF-8). A pair is kept even when its category or a unit no longer exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel {

class ProfileStore;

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

// Under the file's lock, `change` on the pairs the file holds now; when it says it changed them,
// they are stored as numbers 1 .. n and the keys of the numbers after them deleted, so the file
// holds exactly these. A pair another running copy stored meanwhile stays unless `change` takes
// it out. Inside a ProfileBatch it runs at the batch's end, so `change` must own what it uses.
// False when the file could not be written.
using FavoritesChange = std::function<bool(std::vector<FavoritePair>& pairs)>;
bool ChangeFavorites(ProfileStore& store, FavoritesChange change);

} // namespace ambrel
