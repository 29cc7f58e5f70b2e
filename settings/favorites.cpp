/*
 * Turns numbered keys of the settings file into a list of pairs and back. ReadFavorites fills a
 * vector the caller owns, AddFavorite and RemoveFavorite change that vector alone, and
 * WriteFavorites must follow for a change to reach the store. A pair's number is just its position
 * in the list, so it can change with a write.
 */
#include "settings/favorites.h"

#include <algorithm>
#include <optional>

#include "settings/profile_store.h"

namespace ambrel::settings {
namespace {

std::string Numbered(std::string_view name, int k) { return std::string(name) + std::to_string(k); }
std::string CategoryKeyOf(int k) { return Numbered("Category_", k); }
std::string FromKeyOf(int k) { return Numbered("From_", k); }
std::string ToKeyOf(int k) { return Numbered("To_", k); }

} // namespace

std::vector<FavoritePair> ReadFavorites(const ProfileStore& store) {
    std::vector<FavoritePair> pairs;
    for (int k = 1; k <= kFavoriteSlots; ++k) {
        const std::optional<std::string> category = store.FindProfileString(kFavoritesSection, CategoryKeyOf(k));
        const std::optional<std::string> from = store.FindProfileString(kFavoritesSection, FromKeyOf(k));
        const std::optional<std::string> to = store.FindProfileString(kFavoritesSection, ToKeyOf(k));
        if (!category || !from || !to || category->empty() || from->empty() || to->empty()) continue;
        FavoritePair pair{*category, *from, *to};
        // Skipped numbers and repeats leave no gap: if 2 is incomplete and 4 repeats 1, numbers 1
        // to 4 give two pairs, which the next write stores as 1 and 2.
        if (std::ranges::find(pairs, pair) == pairs.end()) pairs.push_back(std::move(pair));
    }
    return pairs;
}

bool AddFavorite(std::vector<FavoritePair>& pairs, const FavoritePair& pair) {
    // Tested before the oldest is dropped, so adding a kept pair to a full list costs nothing.
    if (std::ranges::find(pairs, pair) != pairs.end()) return false;
    if (pairs.size() >= std::size_t(kFavoriteSlots)) pairs.erase(pairs.begin());
    pairs.push_back(pair);
    return true;
}

bool RemoveFavorite(std::vector<FavoritePair>& pairs, const FavoritePair& pair) {
    const auto found = std::ranges::find(pairs, pair);
    if (found == pairs.end()) return false;
    pairs.erase(found);
    return true;
}

void WriteFavorites(ProfileStore& store, const std::vector<FavoritePair>& pairs) {
    // Runs over the numbers, not the pairs: with three pairs, 1 to 3 are written and 4 to 9
    // cleared.
    for (int k = 1; k <= kFavoriteSlots; ++k) {
        const bool kept = std::size_t(k) <= pairs.size();
        // Null past the end; the conditionals below read it only when kept is true.
        const FavoritePair* pair = kept ? &pairs[std::size_t(k) - 1] : nullptr;
        const std::string category = CategoryKeyOf(k);
        // A number past the end is deleted only when it is there, so no write happens for nothing.
        if (!kept && !store.FindProfileString(kFavoritesSection, category) &&
            !store.FindProfileString(kFavoritesSection, FromKeyOf(k)) &&
            !store.FindProfileString(kFavoritesSection, ToKeyOf(k))) {
            continue;
        }
        // Past the end, one leftover key is enough to get here, and nullopt then deletes the
        // number's keys.
        store.WriteProfileString(kFavoritesSection, category,
                                 kept ? std::optional<std::string_view>(pair->category) : std::nullopt);
        store.WriteProfileString(kFavoritesSection, FromKeyOf(k),
                                 kept ? std::optional<std::string_view>(pair->from) : std::nullopt);
        store.WriteProfileString(kFavoritesSection, ToKeyOf(k),
                                 kept ? std::optional<std::string_view>(pair->to) : std::nullopt);
    }
}

} // namespace ambrel::settings
