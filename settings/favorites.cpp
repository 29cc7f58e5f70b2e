/*
 * Keeps a short list of favourite pairs in the settings file as numbered groups of three keys.
 * Reading and changing share PairsIn, which works alike on the whole store and on the keys given
 * to one change. AddFavorite and RemoveFavorite touch just the vector in memory; the file is
 * written when ChangeFavorites runs a change that returns true. That change works on pairs read
 * afresh inside ChangeKeys, not on a list read earlier.
 */
#include "settings/favorites.h"

#include <algorithm>
#include <optional>

#include "settings/profile_store.h"

namespace ambrel {
namespace {

std::string Numbered(std::string_view name, int k) { return std::string(name) + std::to_string(k); }
std::string CategoryKeyOf(int k) { return Numbered("Category_", k); }
std::string FromKeyOf(int k) { return Numbered("From_", k); }
std::string ToKeyOf(int k) { return Numbered("To_", k); }

// The pairs of the store or of one change's keys, in key order; a number whose three keys are
// not all there (or hold an empty name) is skipped, and so is a pair kept already.
template <typename Keys>
std::vector<FavoritePair> PairsIn(const Keys& keys) {
    // Positions do not keep the stored numbers: with 1, 3 and 4 filled by different pairs, they
    // land at indexes 0 to 2.
    std::vector<FavoritePair> pairs;
    for (int k = 1; k <= kFavoriteSlots; ++k) {
        const std::optional<std::string> category = keys.FindProfileString(kFavoritesSection, CategoryKeyOf(k));
        const std::optional<std::string> from = keys.FindProfileString(kFavoritesSection, FromKeyOf(k));
        const std::optional<std::string> to = keys.FindProfileString(kFavoritesSection, ToKeyOf(k));
        if (!category || !from || !to || category->empty() || from->empty() || to->empty()) continue;
        FavoritePair pair{*category, *from, *to};
        if (std::ranges::find(pairs, pair) == pairs.end()) pairs.push_back(std::move(pair));
    }
    return pairs;
}

} // namespace

std::vector<FavoritePair> ReadFavorites(const ProfileStore& store) { return PairsIn(store); }

bool AddFavorite(std::vector<FavoritePair>& pairs, const FavoritePair& pair) {
    // Tested before the list is shortened; otherwise adding a kept pair to a full list would drop
    // the oldest.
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

bool ChangeFavorites(ProfileStore& store, FavoritesChange change) {
    return store.ChangeKeys([change = std::move(change)](ProfileKeys& keys) {
        std::vector<FavoritePair> pairs = PairsIn(keys);
        if (!change(pairs)) return;
        // Goes over all nine numbers, not just the pairs left: with four pairs, k = 5 to 9 pass
        // nullopt, which deletes those keys. Otherwise an old pair would come back at the next
        // read.
        for (int k = 1; k <= kFavoriteSlots; ++k) {
            const bool kept = std::size_t(k) <= pairs.size();
            const FavoritePair* pair = kept ? &pairs[std::size_t(k) - 1] : nullptr;
            keys.WriteProfileString(kFavoritesSection, CategoryKeyOf(k),
                                    kept ? std::optional<std::string_view>(pair->category) : std::nullopt);
            keys.WriteProfileString(kFavoritesSection, FromKeyOf(k),
                                    kept ? std::optional<std::string_view>(pair->from) : std::nullopt);
            keys.WriteProfileString(kFavoritesSection, ToKeyOf(k),
                                    kept ? std::optional<std::string_view>(pair->to) : std::nullopt);
        }
    });
}

} // namespace ambrel
