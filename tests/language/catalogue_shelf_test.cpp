// Where the catalogues are found (the build folder, the installed tree) and the languages they
// offer, by their own names, from the compiled fixture catalogues (tests/language/fixtures/).
#include "language/catalogue_shelf.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace ambrel {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Checks how a language code leads to a catalogue's bytes, and how those bytes lead to the
// languages offered to the user. A shelf is called with a code and gives the bytes, or nullopt
// when it has none. The first test builds folder trees with placeholder files, the second reads
// the compiled fixtures, and the third answers from a lambda so that it can hand out damaged
// bytes.
const std::filesystem::path kFixtures = AMBREL_FIXTURE_LOCALE;

std::filesystem::path CatalogueFile(const std::filesystem::path& folder, const std::string& code) {
    return folder / code / "LC_MESSAGES" / "ambrel-unit-converter.mo";
}

// Creates the whole chain of parent folders first, and does not mind folders left by an earlier
// call.
void Place(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, bytes);
}

TEST(CatalogueShelfTest, TheBuildFolderAndTheInstalledTreeHoldTheirCatalogues) {
    const TempFolder folder;
    Place(CatalogueFile(folder.path() / "build" / "locale", "de"), "build de");
    // Plain text is enough here, because the shelf hands bytes back without judging whether they
    // form a catalogue.
    Place(CatalogueFile(folder.path() / "usr" / "share" / "locale", "de"), "installed de");
    Place(CatalogueFile(folder.path() / "usr" / "share" / "locale", "fr"), "installed fr");

    // No program file is written: the path alone decides, giving build/locale here and
    // usr/share/locale for a program in usr/bin below.
    const CatalogueShelf built = CataloguesBeside(folder.path() / "build" / "UnitConverter");
    EXPECT_EQ(built("de"), "build de");
    EXPECT_EQ(built("fr"), std::nullopt) << "a build folder's program reads no installed tree";

    const CatalogueShelf installed = CataloguesBeside(folder.path() / "usr" / "bin" / "UnitConverter");
    EXPECT_EQ(installed("de"), "installed de");
    EXPECT_EQ(installed("fr"), "installed fr");
    EXPECT_EQ(installed("ru"), std::nullopt);

    // Both beside one program: the build folder's first.
    Place(CatalogueFile(folder.path() / "usr" / "bin" / "locale", "de"), "beside de");
    EXPECT_EQ(CataloguesBeside(folder.path() / "usr" / "bin" / "UnitConverter")("de"), "beside de");
}

TEST(CatalogueShelfTest, EachReadableCatalogueIsOfferedByItsOwnNameInByteOrder) {
    const std::vector<LanguageOffer> offers = OfferedLanguages(CataloguesInFolders({kFixtures}));
    std::vector<std::pair<std::string, std::string>> got;
    for (const LanguageOffer& offer : offers) got.emplace_back(offer.code, offer.name);
    // The order follows the names' UTF-8 bytes, not the codes: D, F, 0xD0, 0xE6 puts ru before ja.
    // The French literal is split because the "a" after \xA7 would otherwise be read as another
    // hex digit.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"de", "Deutsch"},
        {"fr",
         "Fran\xC3\xA7"
         "ais"},
        {"ru", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"},
        {"ja", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}};
    EXPECT_EQ(got, expected);
}

TEST(CatalogueShelfTest, ADamagedOrMissingCatalogueIsNotOfferedAndANamelessOneByItsCode) {
    const std::string german = ReadBytes(CatalogueFile(kFixtures, "de"));
    const CatalogueShelf shelf = [&](std::string_view code) -> std::optional<std::string> {
        if (code == "de") return german;
        if (code == "fr") return german.substr(0, german.size() / 2); // cut short
        // A well-formed catalogue without texts: readable, but naming no language.
        if (code == "ru") return std::string("\xDE\x12\x04\x95", 4) + std::string(24, '\0');
        return std::nullopt;
    };
    std::vector<std::pair<std::string, std::string>> got;
    for (const LanguageOffer& offer : OfferedLanguages(shelf)) got.emplace_back(offer.code, offer.name);
    // The halved fr and the absent ja drop out, while ru can be read but gives no name, so its
    // code stands in.
    const std::vector<std::pair<std::string, std::string>> expected = {{"de", "Deutsch"}, {"ru", "ru"}};
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(OfferedLanguages(CatalogueShelf()).empty()) << "no shelf offers nothing";
}

} // namespace
} // namespace ambrel
