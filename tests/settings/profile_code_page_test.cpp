// The store's edge: the program hands it UTF-8, the file holds Windows-1252, byte for byte as
// earlier versions write it, whichever way the texts cross (values, keys, section names, the keys
// a change of a list sees).
#include <gtest/gtest.h>

#include <string>

#include "settings/favorites.h"
#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

TEST(ProfileCodePageTest, NamesAndValuesAreStoredAsWindows1252AndReadBackAsUtf8) {
    TempFolder folder;
    ProfileStore writer(folder / "a.INI");
    ASSERT_TRUE(writer.WriteProfileString("Œuvre €", "Straße", "5 € Œ ß"));
    ASSERT_TRUE(writer.WriteProfileInt("Œuvre €", "Größe", 7));
    EXPECT_EQ(ReadBytes(folder / "a.INI"),
              "[\x8Cuvre \x80]\r\nStra\xDF"
              "e=5 \x80 \x8C \xDF\r\nGr\xF6\xDF"
              "e=7\r\n");

    ProfileStore reader(folder / "a.INI");
    EXPECT_EQ(reader.GetProfileString("Œuvre €", "Straße"), "5 € Œ ß");
    EXPECT_EQ(reader.FindProfileString("œuvre €", "Straße"), std::nullopt); // letter case of ASCII only
    EXPECT_EQ(reader.GetProfileInt("Œuvre €", "Größe", 0), 7);
}

TEST(ProfileCodePageTest, EveryByteOfTheFileComesBackAsItWas) {
    // Each byte but NUL and the line breaks in a value, the five undefined ones among them.
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') bytes.push_back(static_cast<char>(b));
    }
    const std::string file = "[A]\r\nall=" + bytes + "\r\nundefined=\x81\x8D\x8F\x90\x9D\r\n";
    TempFolder folder;
    WriteBytes(folder / "a.INI", file);
    ProfileStore store(folder / "a.INI");
    EXPECT_EQ(store.GetProfileString("A", "undefined"), "\u0081\u008D\u008F\u0090\u009D");
    // Writing back what was read changes no byte; a new key after them is plain ASCII.
    ASSERT_TRUE(store.WriteProfileString("A", "all", store.GetProfileString("A", "all")));
    ASSERT_TRUE(store.WriteProfileString("A", "undefined", store.GetProfileString("A", "undefined")));
    ASSERT_TRUE(store.WriteProfileString("A", "k", "v"));
    EXPECT_EQ(ReadBytes(folder / "a.INI"), file + "k=v\r\n");
}

TEST(ProfileCodePageTest, TextTheFileCannotHoldIsRefusedAndChangesNothing) {
    TempFolder folder;
    const std::string file = "[A]\r\nk=v\r\n";
    WriteBytes(folder / "a.INI", file);
    ProfileStore store(folder / "a.INI");
    for (const std::string text : {"Масса", "長さ", "ok\xFF"}) { // Cyrillic, Japanese, not UTF-8
        EXPECT_FALSE(store.WriteProfileString("A", "k", text)) << text;
        EXPECT_FALSE(store.WriteProfileString(text, "k", "v")) << text;
        EXPECT_FALSE(store.WriteProfileString("A", text, "v")) << text;
        EXPECT_EQ(store.GetProfileString(text, "k", "<missing>"), "<missing>");
    }
    EXPECT_EQ(ReadBytes(folder / "a.INI"), file);
}

TEST(ProfileCodePageTest, AListChangedInTheFileCrossesTheSameWay) {
    TempFolder folder;
    WriteBytes(folder / "a.INI", "[Favorites]\r\nCategory_1=Power\r\nFrom_1=Pferdest\xE4rke (ps)\r\nTo_1=Watt\r\n");
    ProfileStore store(folder / "a.INI");
    ASSERT_TRUE(ChangeFavorites(store, [](std::vector<FavoritePair>& pairs) {
        EXPECT_EQ(pairs, (std::vector<FavoritePair>{{"Power", "Pferdestärke (ps)", "Watt"}}));
        return AddFavorite(pairs, {"Area", "Meters²", "Feet²"});
    }));
    EXPECT_EQ(ReadBytes(folder / "a.INI"),
              "[Favorites]\r\nCategory_1=Power\r\nFrom_1=Pferdest\xE4rke (ps)\r\nTo_1=Watt\r\n"
              "Category_2=Area\r\nFrom_2=Meters\xB2\r\nTo_2=Feet\xB2\r\n");
    EXPECT_EQ(ReadFavorites(store)[1], (FavoritePair{"Area", "Meters²", "Feet²"}));
}

} // namespace
} // namespace ambrel
