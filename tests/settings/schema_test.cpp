// The settings file's schema: the names it writes, the order of each group's keys, and how each
// group reads a file that holds odd or missing values.
#include "settings/schema.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// A settings file holding `text`, read by a fresh store.
class SchemaTest : public ::testing::Test {
protected:
    // Rewrites the file, then emplaces a new store over the previous one, so nothing a store may
    // have remembered carries over from one case to the next. A test works with one store at a
    // time: a reference from an earlier call must not be relied on after the next call.
    ProfileStore& StoreOf(const std::string& text) {
        WriteBytes(folder / "UnitConverter.INI", text);
        store.emplace(folder / "UnitConverter.INI");
        return *store;
    }
    // Reads the bytes from disk instead of asking the store, so a test can check key order, line
    // ends and removed keys, which a lookup by name would not show.
    std::string FileText() const { return ReadBytes(folder / "UnitConverter.INI"); }

    // Declared before the store, so it is destroyed after it: the folder object outlives the store
    // that works in it.
    TempFolder folder;
    // Optional because a store needs a path to be constructed, and StoreOf builds a fresh one in
    // place for each text.
    std::optional<ProfileStore> store;
};

// The braces list format, precision and denominator in that order, though some files name the keys
// differently or leave some out.
struct StyleCase {
    const char* file;
    ResultStyle stored; // as the Result Format page shows it
    ResultStyle usable; // as the main window starts with it, from {1, 3, 8}
};

// The stored reading keeps odd formats and precisions, while the usable one replaces each of them
// separately when out of range. Formats 0 to 4 and precisions 1 to 9 pass: Format=5 with
// Precision=0 is stored as {5, 0, 16} but usable as {1, 3, 16}. A bad denominator has already
// become 16 in both readings, so the caller's 8 does not appear there.
TEST_F(SchemaTest, TheResultStyleReadsAsStoredOrOnlyWhereInRange) {
    const StyleCase cases[] = {
        {"", {0, 5, 16}, {0, 5, 16}}, // a missing key reads as the default, which is in range
        {"[Settings]\r\nFormat=2\r\nPrecision=7\r\n", {2, 7, 16}, {2, 7, 16}},
        {"[Settings]\r\nFormat=0\r\nPrecision=9\r\n", {0, 9, 16}, {0, 9, 16}},
        {"[Settings]\r\nFormat=3\r\nPrecision=0\r\nDenominator=64\r\n", {3, 0, 64}, {3, 3, 64}},
        {"[Settings]\r\nFormat=4\r\nPrecision=0\r\nDenominator=8\r\n", {4, 0, 8}, {4, 3, 8}},
        {"[Settings]\r\nFormat=5\r\nPrecision=0\r\n", {5, 0, 16}, {1, 3, 16}},
        {"[Settings]\r\nFormat=-1\r\nPrecision=10\r\n", {-1, 10, 16}, {1, 3, 16}},
        {"[Settings]\r\nFormat=\r\nPrecision=1\r\n", {0, 1, 16}, {0, 1, 16}},
        {"[settings]\r\nformat=2x\r\n", {2, 5, 16}, {2, 5, 16}},
        // Only 2, 4, ..., 128 are denominators; anything else reads as 16.
        {"[Settings]\r\nFormat=3\r\nDenominator=2\r\n", {3, 5, 2}, {3, 5, 2}},
        {"[Settings]\r\nFormat=3\r\nDenominator=128\r\n", {3, 5, 128}, {3, 5, 128}},
        {"[Settings]\r\nFormat=3\r\nDenominator=12\r\n", {3, 5, 16}, {3, 5, 16}},
        {"[Settings]\r\nDenominator=256\r\n", {0, 5, 16}, {0, 5, 16}},
        {"[Settings]\r\nDenominator=0\r\n", {0, 5, 16}, {0, 5, 16}},
        {"[Settings]\r\nDenominator=-8\r\n", {0, 5, 16}, {0, 5, 16}},
        {"[Settings]\r\nDenominator=eight\r\n", {0, 5, 16}, {0, 5, 16}},
        {"[Settings]\r\nDenominator=\r\n", {0, 5, 16}, {0, 5, 16}},
    };
    for (const StyleCase& c : cases) {
        const ProfileStore& read = StoreOf(c.file);
        const ResultStyle stored = ReadStoredResultStyle(read);
        // The fallback differs from the defaults 0, 5 and 16 in every field, so a mix-up between a
        // missing key and an out-of-range value shows up in the result.
        const ResultStyle usable = ReadUsableResultStyle(read, {1, 3, 8});
        EXPECT_EQ(stored.format, c.stored.format) << c.file;
        EXPECT_EQ(stored.precision, c.stored.precision) << c.file;
        EXPECT_EQ(stored.denominator, c.stored.denominator) << c.file;
        EXPECT_EQ(usable.format, c.usable.format) << c.file;
        EXPECT_EQ(usable.precision, c.usable.precision) << c.file;
        EXPECT_EQ(usable.denominator, c.usable.denominator) << c.file;
    }
}

// unitTo comes before unitFrom, matching the order of the keys in the file; swapping the two
// fields would silently swap the expectations.
struct LastChoiceCase {
    const char* file;
    std::optional<std::string> category;
    int unitTo;
    int unitFrom;
};

// Without RememberCategory=TRUE, in exactly that case, the other keys are ignored. With it, NONE
// or a missing key gives no category, whereas an empty LastCategory gives an empty name, which is
// a different result. The units stand or fall together: 4 and -1 read as 0 and 0, yet a category
// of NONE still leaves unitTo at 3.
TEST_F(SchemaTest, TheLastChoiceCountsOnlyWhenRemembered) {
    const LastChoiceCase cases[] = {
        {"", std::nullopt, 0, 0},
        {"[Settings]\r\nLastCategory=Mass\r\nLastUnitTo=3\r\nLastUnitFrom=2\r\n", std::nullopt, 0, 0},
        {"[Settings]\r\nRememberCategory=true\r\nLastCategory=Mass\r\nLastUnitTo=3\r\n", std::nullopt, 0, 0},
        {"[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Mass\r\nLastUnitTo=3\r\nLastUnitFrom=2\r\n", "Mass", 3,
         2},
        {"[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=NONE\r\nLastUnitTo=3\r\n", std::nullopt, 3, 0},
        {"[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=\r\n", "", 0, 0},
        {"[Settings]\r\nRememberCategory=TRUE\r\nLastUnitTo=4\r\nLastUnitFrom=-1\r\n", std::nullopt, 0, 0},
        {"[Settings]\r\nRememberCategory=TRUE\r\nLastUnitTo=-2\r\nLastUnitFrom=5\r\n", std::nullopt, 0, 0},
    };
    for (const LastChoiceCase& c : cases) {
        const LastChoice last = ReadLastChoice(StoreOf(c.file));
        EXPECT_EQ(last.category, c.category) << c.file;
        EXPECT_EQ(last.unitTo, c.unitTo) << c.file;
        EXPECT_EQ(last.unitFrom, c.unitFrom) << c.file;
    }
}

TEST_F(SchemaTest, OnlyTheExactTextTrueSetsAWindowOption) {
    // The quoted form counts because the store strips the quotes before the text is compared.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"TRUE", true}, {"\"TRUE\"", true}, {"true", false}, {"1", false}, {"TRUEX", false},
    };
    for (const auto& [value, set] : cases) {
        const std::string text = std::string("[Settings]\r\nOnTop=") + value + "\r\nRememberCategory=" + value + "\r\n";
        const WindowOptions options = ReadWindowOptions(StoreOf(text));
        EXPECT_EQ(options.onTop, set) << value;
        EXPECT_EQ(options.rememberLast, set) << value;
    }
}

// Only "1" and "0" choose the decimal mark; anything else leaves it to the locale.
TEST_F(SchemaTest, TheDecimalCommaIsOneOrZeroAndOtherwiseUnset) {
    // A null value means the key is absent, while "" means it is present but empty; both read as
    // unset. The comparison is on text, not on a number, so "01" is refused although it equals 1,
    // while surrounding blanks and quotes are dropped first.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {nullptr, std::nullopt}, {"1", true},          {"0", false},           {" 1 ", true},
        {"\"0\"", false},        {"", std::nullopt},   {"TRUE", std::nullopt}, {"2", std::nullopt},
        {"01", std::nullopt},    {"1x", std::nullopt},
    };
    for (const auto& [value, comma] : cases) {
        // The null check must come first, since adding a null pointer to a std::string is
        // undefined.
        const std::string text = value ? std::string("[Settings]\r\nDecimalComma=") + value + "\r\n" : "";
        EXPECT_EQ(ReadDecimalComma(StoreOf(text)), comma) << (value ? value : "-");
    }
    ProfileStore& written = StoreOf("[Settings]\r\nFormat=2\r\n");
    WriteDecimalComma(written, true);
    EXPECT_EQ(FileText(), "[Settings]\r\nFormat=2\r\nDecimalComma=1\r\n");
    // The second write replaces the value where it stands, so the key is neither repeated nor
    // moved.
    WriteDecimalComma(written, false);
    EXPECT_EQ(FileText(), "[Settings]\r\nFormat=2\r\nDecimalComma=0\r\n");
}

TEST_F(SchemaTest, TheLanguageIsItsCodeAndNoneRemovesTheKey) {
    const std::pair<const char*, const char*> reads[] = {
        {"[Settings]\r\nOnTop=TRUE\r\n", ""},
        {"[Settings]\r\nLanguage=\r\n", ""},
        {"[Settings]\r\nLanguage=de\r\n", "de"},
        {"[Settings]\r\nLanguage=pt_BR\r\n", "pt_BR"},
    };
    for (const auto& [text, code] : reads) EXPECT_EQ(ReadLanguage(StoreOf(text)), code) << text;

    ProfileStore& written = StoreOf("[Settings]\r\nOnTop=TRUE\r\n");
    WriteLanguage(written, "fr");
    EXPECT_EQ(FileText(), "[Settings]\r\nOnTop=TRUE\r\nLanguage=fr\r\n");
    // An empty code deletes the key instead of storing "Language=", and the file returns to the
    // bytes it began with.
    WriteLanguage(written, "");
    EXPECT_EQ(FileText(), "[Settings]\r\nOnTop=TRUE\r\n") << "the system's language leaves no key behind";
}

// New keys are appended in the order of the calls, which is why Precision precedes Format in the
// expected text. The last call then changes those keys in place: Precision goes from 9 to 3,
// Format from 1 to 2 and Denominator from 8 to 64, with no key moving.
TEST_F(SchemaTest, EachGroupWritesItsKeysInItsOrder) {
    ProfileStore& written = StoreOf("");
    Catalogue catalogue;
    catalogue.CategoryVisible[1] = 0;
    WriteOnTop(written, true);
    WriteRememberLast(written, false);
    WriteLastChoice(written, "Mass", 4, 2);
    WritePrecision(written, 9);
    WriteFormat(written, 1);
    WriteDenominator(written, 8);
    WriteResultStyleAndVisibility(written, {2, 3, 64}, catalogue);

    std::string expected =
        "[Settings]\r\nOnTop=TRUE\r\nRememberCategory=FALSE\r\nLastCategory=Mass\r\nLastUnitTo=4\r\n"
        "LastUnitFrom=2\r\nPrecision=3\r\nFormat=2\r\nDenominator=64\r\n";
    for (int row = 0; row < kBuiltInCategories; ++row) {
        // Column 0 of a row in UnitNames supplies the section name, and the sections follow in row
        // order after Settings. Row 1 was hidden above, so its section must say 0.
        expected += "[" + catalogue.UnitNames[row][0] +
                    "]\r\nVisibility=" + std::to_string(catalogue.CategoryVisible[row]) + "\r\n";
    }
    EXPECT_EQ(FileText(), expected);
}

// Values are read into the catalogue passed in, and a row without a section keeps what it held.
// Row 1 takes 7 as it stands, not reduced to 1, and row 2 keeps the 0 set beforehand.
TEST_F(SchemaTest, VisibilityReadsTheBuiltInSectionsAndKeepsWhatIsMissing) {
    Catalogue catalogue;
    catalogue.CategoryVisible[2] = 0;
    ReadVisibility(StoreOf("[Acceleration]\r\nVisibility=0\r\n[Angle]\r\nVisibility=7\r\n[Custom]\r\nVisibility=0\r\n"),
                   catalogue);
    EXPECT_EQ(catalogue.CategoryVisible[0], 0);
    EXPECT_EQ(catalogue.CategoryVisible[1], 7);
    EXPECT_EQ(catalogue.CategoryVisible[2], 0);
    // Compared with a fresh catalogue, so the check follows the default if that changes.
    EXPECT_EQ(catalogue.CategoryVisible[3], Catalogue().CategoryVisible[3]);
}

// The numbers run from 1 up to and including the limits, here 5 categories and 10 units. These
// names are part of the file format: with another spelling, entries in existing files would no
// longer be found.
TEST(SchemaKeysTest, CustomDataKeysAreNumberedFromOne) {
    EXPECT_EQ(CategoryKey(1), "Custom_1");
    EXPECT_EQ(CategoryKey(kCategoryKeys), "Custom_5");
    EXPECT_EQ(UnitKey(kUnitKeys), "CustomUnit_10");
    EXPECT_EQ(ValueKey(3), "CustomValue_3");
    EXPECT_EQ(kUnitCountKey, "CustomUnits");
}

} // namespace
} // namespace ambrel
