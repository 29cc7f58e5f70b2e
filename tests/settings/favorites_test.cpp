// The favourite pairs as the file keeps them: reading odd files, adding up to nine and past
// them, removing, and the exact keys written after each step.
#include "settings/favorites.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace ambrel::settings {
namespace {

using test_support::Numbered;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Drives the favourites functions against a real file in a temporary folder. Adding and removing
// work on a vector in memory; the file changes only when that vector is written through the store,
// after which the tests compare raw bytes and what a newly opened store reads back. The numbered
// pairs made here differ by n, so an expected list can be kept by hand beside the one under test.
FavoritePair Pair(int n) { return {"Distance", Numbered("From ", n), Numbered("To ", n)}; }

// Keys are numbered from 1 without gaps in the vector's order, so the pair at index 0 goes under
// Category_1, From_1 and To_1. An empty list gives no text at all, not even the header.
std::string FileOf(const std::vector<FavoritePair>& pairs) {
    std::string text = pairs.empty() ? "" : "[Favorites]\r\n";
    for (std::size_t k = 1; k <= pairs.size(); ++k) {
        text += Numbered("Category_", long(k), "=") + pairs[k - 1].category + "\r\n";
        text += Numbered("From_", long(k), "=") + pairs[k - 1].from + "\r\n";
        text += Numbered("To_", long(k), "=") + pairs[k - 1].to + "\r\n";
    }
    return text;
}

class FavoritesTest : public ::testing::Test {
protected:
    // The bytes must be on disk before the store is opened on them. A further call destroys the
    // earlier store, so each row of a table gets one opened on its own text.
    ProfileStore& StoreOf(const std::string& text) {
        WriteBytes(path(), text);
        store.emplace(path());
        return *store;
    }
    std::filesystem::path path() const { return folder / "UnitConverter.INI"; }

    // Declared before the store and so destroyed after it.
    TempFolder folder;
    std::optional<ProfileStore> store;
};

TEST_F(FavoritesTest, ReadsTheWholeNumbersInOrderAndSkipsTheIncompleteOnes) {
    const struct {
        const char* file;
        std::vector<FavoritePair> pairs;
    } cases[] = {
        {"", {}},
        {"[Favorites]\r\nCategory_1=Mass\r\nFrom_1=Pounds\r\nTo_1=Kilograms\r\n", {{"Mass", "Pounds", "Kilograms"}}},
        // A gap, a missing unit, an empty name and numbers past nine are left out.
        {"[favorites]\r\ncategory_3=Mass\r\nFROM_3=Pounds\r\nTo_3=Kilograms\r\nCategory_4=Time\r\nFrom_4=Days\r\n"
         "Category_5=Time\r\nFrom_5=\r\nTo_5=Hours\r\nCategory_10=Time\r\nFrom_10=Days\r\nTo_10=Hours\r\n",
         {{"Mass", "Pounds", "Kilograms"}}},
        // Blanks around a name are kept where the file quotes them; a pair written twice counts once.
        {"[Favorites]\r\nCategory_1=Acceleration\r\nFrom_1=\"Centimeters/sec\xB2 \"\r\nTo_1=Feet/sec\xB2\r\n"
         "Category_2=Acceleration\r\nFrom_2=\"Centimeters/sec\xB2 \"\r\nTo_2=Feet/sec\xB2\r\n",
         {{"Acceleration", "Centimeters/sec\xB2 ", "Feet/sec\xB2"}}},
        // A pair of a category that does not exist is kept as it is.
        {"[Favorites]\r\nCategory_1=Gone\r\nFrom_1=A\r\nTo_1=B\r\n", {{"Gone", "A", "B"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadFavorites(StoreOf(c.file)), c.pairs) << c.file;
}

TEST_F(FavoritesTest, EachStepLeavesExactlyThePairsInTheFile) {
    ProfileStore& written = StoreOf("[Settings]\r\nFormat=3\r\n");
    std::vector<FavoritePair> pairs;
    std::vector<FavoritePair> expected;
    // The lists are captured by reference, so each call sees them as they are by then. Reading
    // back through a new store shows what the file holds, not what the writing store remembers.
    const auto step = [&](const char* what) {
        WriteFavorites(written, pairs);
        EXPECT_EQ(ReadBytes(path()), "[Settings]\r\nFormat=3\r\n" + FileOf(expected)) << what;
        EXPECT_EQ(ReadFavorites(ProfileStore(path())), expected) << what;
    };

    for (int n = 1; n <= kFavoriteSlots; ++n) {
        EXPECT_TRUE(AddFavorite(pairs, Pair(n)));
        expected.push_back(Pair(n));
    }
    step("nine added");
    // Pair 4 is already among the nine, so nothing changes, not even its place in the order.
    EXPECT_FALSE(AddFavorite(pairs, Pair(4)));
    step("one kept already added again");

    // With 1 to 9 held, the front one is dropped and the list becomes 2 to 10; pair 2 is now
    // written as Category_1.
    EXPECT_TRUE(AddFavorite(pairs, Pair(10)));
    expected.erase(expected.begin());
    expected.push_back(Pair(10));
    step("the tenth replaces the oldest");

    EXPECT_TRUE(RemoveFavorite(pairs, Pair(5)));
    EXPECT_FALSE(RemoveFavorite(pairs, Pair(5)));
    std::erase(expected, Pair(5));
    step("one removed: the later ones move up and the ninth number goes");

    while (!pairs.empty()) EXPECT_TRUE(RemoveFavorite(pairs, pairs.front()));
    expected.clear();
    // The step helper does not fit here: the emptied section keeps its header, which FileOf leaves
    // out for an empty list.
    WriteFavorites(written, pairs);
    EXPECT_EQ(ReadBytes(path()), "[Settings]\r\nFormat=3\r\n[Favorites]\r\n");
    EXPECT_TRUE(ReadFavorites(ProfileStore(path())).empty());
}

TEST_F(FavoritesTest, WritingNoPairsToAFileWithoutThemWritesNothing) {
    StoreOf("");
    // StoreOf has just created an empty file; without removing it, the last check could not show
    // that nothing was written.
    std::filesystem::remove(path());
    WriteFavorites(*store, {});
    EXPECT_FALSE(std::filesystem::exists(path()));
}

} // namespace
} // namespace ambrel::settings
