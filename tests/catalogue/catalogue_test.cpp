/*
 * Checks the built-in unit tables and the functions that read them. A catalogue has one row per
 * category: slot 0 holds the category's name and, among the factors, its number of units; the
 * units follow from slot 1. The first tests compare a fresh catalogue with values written out
 * here, with totals and with two checksums. The later ones call the count, lookup, rule and
 * built-in functions, partly on edited or damaged rows. Tests that only read share one constant
 * catalogue, and those that edit build their own, so the order of the tests does not matter.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/windows1252.h"

namespace ambrel {
namespace {

// Built on the first call and kept until the program ends, so string views into its names stay
// valid. It is const because many tests share it; a test that changes a row makes its own
// Catalogue.
const Catalogue& Fresh() {
    static const Catalogue catalogue;
    return catalogue;
}

// The place of an entry in kCategoryCases is its row number: entry 13 describes row 13, Distance.
// The number of units leaves out slot 0.
struct CategoryCase {
    std::string_view name;
    bool shown;
    int units;
};

// Row order, default visibility and unit count of every built-in category.
constexpr CategoryCase kCategoryCases[] = {
    {"Acceleration", true, 10},
    {"Angle", true, 16},
    {"Angle (Solid)", false, 7},
    {"Angular velocity", false, 12},
    {"Area", true, 18},
    {"Capacitance", true, 7},
    {"Charge", true, 8},
    {"Concentration (Liquid)", false, 11},
    {"Concentration (Molar)", false, 12},
    {"Conductance", true, 10},
    {"Current", true, 8},
    {"Data", false, 16},
    {"Density", true, 14},
    {"Distance", true, 19},
    {"Energy", true, 27},
    {"Flow", false, 36},
    {"Force", true, 13},
    {"Illumination", false, 9},
    {"Inductance", false, 21},
    {"Mass", true, 15},
    {"Power", true, 70},
    {"Pressure", true, 22},
    {"Radiation", false, 19},
    {"Radiation Exposure", false, 11},
    {"SI Prefix", true, 15},
    {"Surface Tension", false, 11},
    {"Temperature", true, 5},
    {"Thermal Conductance (buildings)", true, 4},
    {"Time", true, 15},
    {"Torque", false, 7},
    {"Velocity", true, 18},
    {"Viscosity (Dynamic)", false, 23},
    {"Viscosity (Kinematic)", false, 4},
    {"Volume", true, 20},
    {"Volume (Dry)", true, 6},
};
// The loop below indexes kCategoryCases up to kBuiltInCategories. A category added to only one of
// them stops the build instead of reading past the table or leaving a row unchecked.
static_assert(std::size(kCategoryCases) == kBuiltInCategories);

// The number of units is stored twice, as the double in slot 0 and in BuiltInUnitCounts. They
// agree in a fresh catalogue; BuiltInChecksTest raises the first alone when it adds a custom unit.
TEST(BuiltInCatalogueTest, EveryCategoryHasItsNameVisibilityAndUnitCount) {
    const Catalogue& catalogue = Fresh();
    for (int row = 0; row < kBuiltInCategories; ++row) {
        const CategoryCase& expected = kCategoryCases[row];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(catalogue.UnitNames[row][0], expected.name);
        EXPECT_EQ(catalogue.CategoryVisible[row], expected.shown ? 1 : 0);
        EXPECT_EQ(catalogue.UnitFactors[row][0], expected.units);
        EXPECT_EQ(UnitCount(catalogue, row), expected.units);
        EXPECT_EQ(catalogue.BuiltInUnitCounts[row], expected.units);
    }
}

TEST(BuiltInCatalogueTest, Holds539UnitsAnd21ShownCategories) {
    const Catalogue& catalogue = Fresh();
    int units = 0;
    for (int row = 0; row < kBuiltInCategories; ++row) units += UnitCount(catalogue, row);
    EXPECT_EQ(units, 539);
    EXPECT_EQ(std::accumulate(catalogue.BuiltInUnitCounts.begin(), catalogue.BuiltInUnitCounts.end(), 0), 539);
    // Visibility is stored as 1 or 0, so the sum is the number of shown categories.
    EXPECT_EQ(std::accumulate(catalogue.CategoryVisible.begin(), catalogue.CategoryVisible.end(), 0), 21);
}

// Covers the custom rows too. Distance has 19 units, so slots 1 to 19 must be named and 20 to 109
// empty with factor 0. A leftover past the count would turn into a unit as soon as the count is
// raised.
TEST(BuiltInCatalogueTest, UnitsFillExactlySlotsOneToCount) {
    const Catalogue& catalogue = Fresh();
    for (int row = 0; row < kCategoryRows; ++row) {
        SCOPED_TRACE(row);
        const int count = UnitCount(catalogue, row);
        for (int slot = 1; slot <= count; ++slot)
            EXPECT_FALSE(catalogue.UnitNames[row][slot].empty()) << "slot " << slot;
        for (int slot = count + 1; slot < kSlotsPerRow; ++slot) {
            EXPECT_TRUE(catalogue.UnitNames[row][slot].empty()) << "slot " << slot;
            EXPECT_EQ(catalogue.UnitFactors[row][slot], 0.0) << "slot " << slot;
        }
    }
}

// "Custom" is the name of a free row, and its count of 0 says that it has no units. The lookup
// tests below depend on rows 35 to 39 starting this way.
TEST(BuiltInCatalogueTest, CustomRowsStartFree) {
    const Catalogue& catalogue = Fresh();
    for (int row = kFirstCustomRow; row < kCategoryRows; ++row) {
        EXPECT_EQ(catalogue.UnitNames[row][0], "Custom") << row;
        EXPECT_EQ(catalogue.UnitFactors[row][0], 0.0) << row;
        EXPECT_EQ(UnitCount(catalogue, row), 0) << row;
        EXPECT_TRUE(catalogue.UnitNames[row][1].empty()) << row;
    }
}

// FindUnitByName returns the last match, so a repeated name fails at its earlier slot: with one
// name in slots 3 and 7, the lookup for slot 3 gives 7.
TEST(BuiltInCatalogueTest, UnitNamesAreDistinctWithinEachRow) {
    const Catalogue& catalogue = Fresh();
    for (int row = 0; row < kBuiltInCategories; ++row)
        for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot)
            EXPECT_EQ(FindUnitByName(catalogue, row, catalogue.UnitNames[row][slot]), slot)
                << catalogue.UnitNames[row][0] << " / " << catalogue.UnitNames[row][slot];
}

struct NameCase {
    int row;
    int slot;
    std::string_view name;
};

// Names whose characters or spelling are easy to get wrong: superscript two and
// three, the masculine ordinal and a-umlaut, the one trailing blank, and the
// units' own capitalisation.
constexpr NameCase kNameCases[] = {
    {0, 1, "Centimeters/sec² "},
    {0, 2, "Feet/sec²"},
    {0, 5, "Inches/sec²"},
    {0, 7, "Meters/sec²"},
    {0, 10, "Yard/sec²"},
    {8, 1, "Kilomol/centimeter³"},
    {15, 1, "Centimeter³/hour"},
    {14, 4, "BTU (39 º F)"},
    {14, 5, "BTU (59 º F)"},
    {14, 9, "Calorie (15 º C)"},
    {14, 10, "Calorie (20 º C)"},
    {20, 61, "Pferdestärke (ps)"},
    {32, 2, "Meter²/second"},
    {11, 1, "bits"},
    {11, 13, "exabits"},
    {11, 15, "nibble"},
    {11, 16, "Zettabyte"},
    {14, 20, "kilowatt hour"},
    {18, 6, "EMU Of Inductance"},
    {15, 25, "ml/hour"},
    {20, 43, "kilocalorie/second (international)"},
    {26, 1, "Celsius"},
    {26, 5, "Reaumur"},
    {27, 1, "R-value (imperial)"},
    {27, 4, "U-value (metric)"},
    {34, 6, "Quarts"},
};

// The comparison is byte by byte on UTF-8. The masculine ordinal º and the degree sign ° look
// alike but are different characters, so a name typed with the wrong one fails.
TEST(BuiltInCatalogueTest, TrickyNamesHaveTheirExactBytes) {
    const Catalogue& catalogue = Fresh();
    for (const NameCase& c : kNameCases)
        EXPECT_EQ(catalogue.UnitNames[c.row][c.slot], c.name) << "row " << c.row << " slot " << c.slot;
}

TEST(BuiltInCatalogueTest, OnlyFourNonAsciiBytesAndOneTrailingBlankOccur) {
    const Catalogue& catalogue = Fresh();
    int blankEdged = 0;
    for (int row = 0; row < kBuiltInCategories; ++row)
        for (int slot = 0; slot <= UnitCount(catalogue, row); ++slot) {
            // The calls of front and back below need a name that is not empty; the tests above
            // check that for these slots.
            const std::string& name = catalogue.UnitNames[row][slot];
            // The one name counted is "Centimeters/sec² ". Its trailing blank belongs to it:
            // trimming it would change the checksum and break the lookup.
            if (name.front() == ' ' || name.back() == ' ') ++blankEdged;
            // The bytes the settings file holds the name as: every name is one it can hold.
            const std::optional<std::string> bytes = Utf8ToWindows1252(name);
            ASSERT_TRUE(bytes.has_value()) << name;
            for (const char ch : *bytes) {
                // Plain char may be signed; without the cast ² (0xB2) would be negative and fail
                // the lower bound.
                const auto byte = static_cast<unsigned char>(ch);
                // Printable ASCII, then the Windows-1252 bytes of ², ³, º and ä.
                EXPECT_TRUE(byte >= 0x20 &&
                            (byte < 0x7F || byte == 0xB2 || byte == 0xB3 || byte == 0xBA || byte == 0xE4))
                    << name << " has byte " << static_cast<int>(byte);
            }
        }
    EXPECT_EQ(blankEdged, 1);
}

struct FactorCase {
    int row;
    int slot;
    double factor;
};

// A factor says how many base units one unit is worth. Row 1 counts in circles, so slot 6,
// Minutes, is 1 / (360 × 60) = 4.6296296296296294e-5. The picks reach from 1.6e-33 to 1e36.
constexpr FactorCase kFactorCases[] = {
    {0, 6, 27.77778},
    {0, 8, 0.7450666666666667},
    {1, 2, 0.002777777777777778},
    {1, 6, 4.6296296296296294e-5},
    {1, 13, 7.716049382716049e-7},
    {2, 1, 20626.480625},
    {3, 12, 542867.20992},
    {4, 2, 2.4710538147e-32},
    {5, 6, 1e-21},
    {7, 10, 0.006999999998},
    {9, 10, 1.1123470522803115e-21},
    {10, 4, 3.3356e-11},
    {10, 8, 3.33564e-11},
    {13, 2, 14959790000000.0},
    {13, 11, 9.460528405e17},
    {13, 18, 1.6e-33},
    {14, 11, 1.602177e-19},
    {15, 36, 2752397489.0},
    {18, 7, 8.987552e20},
    {19, 14, 1016046.909},
    {20, 1, 3.41e-18},
    {20, 22, 3.41e18},
    {20, 56, 0.003412142},
    {20, 59, 3410000000000000.0},
    {20, 61, 2509.625906},
    {20, 70, 3.412141633},
    {21, 14, 9.9e-6},
    {21, 16, 9.869232667e-6},
    {22, 5, 1e36},
    {24, 1, 1000000000000000.0},
    {24, 15, 1e-15},
    {28, 12, 3.1709791983764586e-10},
    {30, 1, 107925284900000.0},
    {31, 20, 5357390.04},
    {33, 19, 4.928921594},
    {34, 6, 0.0095238981},
};

// The doubles are compared exactly, with no tolerance: equal decimals round to the same double, so
// even a slip in the late digits is caught.
TEST(BuiltInCatalogueTest, SpotFactorsAreTheNearestDoublesOfTheirDecimals) {
    const Catalogue& catalogue = Fresh();
    for (const FactorCase& c : kFactorCases)
        EXPECT_EQ(catalogue.UnitFactors[c.row][c.slot], c.factor)
            << catalogue.UnitNames[c.row][0] << " / " << catalogue.UnitNames[c.row][c.slot];
}

TEST(BuiltInCatalogueTest, DataFactorsArePowersOfTwo) {
    // One exponent per slot, starting with slot 1 and counting in bits. Slot 15, nibble, is 2^2 =
    // 4 bits; slot 16, Zettabyte, is 8 × 2^70 = 2^73. ldexp gives powers of two without rounding.
    constexpr int kExponents[] = {0, 3, 10, 13, 20, 23, 30, 33, 40, 43, 50, 53, 60, 63, 2, 73};
    const Catalogue& catalogue = Fresh();
    const int data = 11;
    // A different count stops the test before kExponents is indexed past its end.
    ASSERT_EQ(UnitCount(catalogue, data), static_cast<int>(std::size(kExponents)));
    for (int slot = 1; slot <= UnitCount(catalogue, data); ++slot)
        EXPECT_EQ(catalogue.UnitFactors[data][slot], std::ldexp(1.0, kExponents[slot - 1]))
            << catalogue.UnitNames[data][slot];
}

// The names stand in slot order. Units of the same size share the factor 1, as Circles,
// Revolutions and Turns do. Rows 26 and 27 have an empty list because their factors are 0.
struct BaseCase {
    int row;
    std::vector<std::string_view> baseUnits;
};

// The units worth exactly one base unit; a slip in any factor 1 shows up here.
const std::vector<BaseCase> kBaseCases = {
    {0, {"Centimeters/sec² ", "Galileo"}},
    {1, {"Circles", "Revolutions", "Turns"}},
    {2, {"Square Degree"}},
    {3, {"Radian/day"}},
    {4, {"Acres"}},
    {5, {"Abfarad", "EMU of capacitance"}},
    {6, {"Abcoulomb"}},
    {7, {"Grain/gallon (UK)"}},
    {8, {"Kilomol/centimeter³", "Mol/millimeter³"}},
    {9, {"Abmho"}},
    {10, {"Abampere", "EMU of current"}},
    {11, {"bits"}},
    {12, {"Grams/centimeter³", "Kilograms/liter"}},
    {13, {"Centimeters"}},
    {14, {"Joules", "Watt seconds"}},
    {15, {"Centimeter³/hour", "ml/hour"}},
    {16, {"Dynes"}},
    {17, {"Centimeter candle", "Lumen/centimeter²", "Phot"}},
    {18, {"Abhenry", "EMU Of Inductance", "Nanohenry"}},
    {19, {"Grams"}},
    {20, {"BTU/hour (international)"}},
    {21, {"Atmospheres"}},
    {22, {"Attogray/second"}},
    {23, {"Coulomb/kilogram"}},
    {24, {"Unity"}},
    {25, {"Dynes/centimeter", "Ergs/centimeter²", "Gram/second²"}},
    {26, {}},
    {27, {}},
    {28, {"Centuries"}},
    {29, {"Newton meter"}},
    {30, {"Centimeters/hour"}},
    {31, {"Centipoise", "Millipascal sec"}},
    {32, {"Meter²/second"}},
    {33, {"Centimeters³", "Milliliters"}},
    {34, {"Barrel (US)"}},
};

// Whole lists are compared, so a missing base unit, one too many and a changed order all fail.
TEST(BuiltInCatalogueTest, BaseUnitsAreExactlyTheUnitsWithFactorOne) {
    const Catalogue& catalogue = Fresh();
    ASSERT_EQ(kBaseCases.size(), static_cast<std::size_t>(kBuiltInCategories));
    for (const BaseCase& c : kBaseCases) {
        std::vector<std::string_view> found;
        for (int slot = 1; slot <= UnitCount(catalogue, c.row); ++slot)
            if (catalogue.UnitFactors[c.row][slot] == 1.0) found.push_back(catalogue.UnitNames[c.row][slot]);
        EXPECT_EQ(found, c.baseUnits) << catalogue.UnitNames[c.row][0];
    }
}

// Temperature scales differ in their zero points, and R-values are reciprocals of U-values, so one
// factor per unit cannot convert them. The two names are pinned because RuleOfCategory chooses the
// formula by name.
TEST(BuiltInCatalogueTest, FormulaCategoriesHoldNoFactors) {
    const Catalogue& catalogue = Fresh();
    for (const int row : {kTemperatureRow, kThermalConductanceRow}) {
        // Without this an empty row would pass, as the loop would not run.
        ASSERT_GT(UnitCount(catalogue, row), 0);
        for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot)
            EXPECT_EQ(catalogue.UnitFactors[row][slot], 0.0) << catalogue.UnitNames[row][slot];
    }
    EXPECT_EQ(catalogue.UnitNames[kTemperatureRow][0], "Temperature");
    EXPECT_EQ(catalogue.UnitNames[kThermalConductanceRow][0], "Thermal Conductance (buildings)");
}

TEST(BuiltInCatalogueTest, FactorCategoriesHoldOnlyPositiveFiniteFactors) {
    const Catalogue& catalogue = Fresh();
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (row == kTemperatureRow || row == kThermalConductanceRow) continue;
        for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
            const double factor = catalogue.UnitFactors[row][slot];
            // Both halves are needed: infinity is greater than 0, and 0 is finite.
            EXPECT_TRUE(std::isfinite(factor) && factor > 0)
                << catalogue.UnitNames[row][0] << " / " << catalogue.UnitNames[row][slot];
        }
    }
}

// FNV-1a over bytes. The expected values below are what scripts/catalogue_checksums.py computes
// from the tables as written in catalogue/builtin_unit_tables.h: any edit of a name or factor
// changes them, and the script gives the new ones.
std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
    for (const char ch : bytes) {
        // The cast keeps bytes from 0x80 up, such as ² in Windows-1252, from being sign-extended
        // where char is signed, which would give another hash.
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The standard 64-bit starting value. Fnv1a takes the hash so far, so feeding it pieces one after
// another gives the same result as hashing them joined.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;

TEST(BuiltInCatalogueTest, NamesMatchTheirChecksum) {
    // Category name, then its unit names, each followed by a zero byte, row by row: the names as
    // the settings file holds them (Windows-1252), so the texts are those of every earlier build.
    const Catalogue& catalogue = Fresh();
    std::uint64_t hash = kFnvOffset;
    // The zero byte keeps neighbours apart: without it "ab", "c" would hash like "a", "bc". Its
    // length is given because a view built from "\0" alone would be empty. A name that
    // Windows-1252 cannot hold adds just its zero byte, which changes the result.
    for (int row = 0; row < kBuiltInCategories; ++row)
        for (int slot = 0; slot <= UnitCount(catalogue, row); ++slot)
            hash = Fnv1a(Fnv1a(hash, Utf8ToWindows1252(catalogue.UnitNames[row][slot]).value_or("")),
                         std::string_view("\0", 1));
    EXPECT_EQ(hash, 0xF4022D8196B3BF6AULL);
}

TEST(BuiltInCatalogueTest, FactorsMatchTheirChecksum) {
    // The eight bytes of each factor, least significant first, slot by slot, row by row.
    const Catalogue& catalogue = Fresh();
    std::uint64_t hash = kFnvOffset;
    for (int row = 0; row < kBuiltInCategories; ++row)
        for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
            const auto bits = std::bit_cast<std::uint64_t>(catalogue.UnitFactors[row][slot]);
            // Shifting takes the bytes from the value, so the result does not depend on the
            // machine's byte order. 1.0, with the bits 0x3FF0000000000000, goes in as six zero
            // bytes, then 0xF0 and 0x3F.
            for (int shift = 0; shift < 64; shift += 8) {
                const char byte = static_cast<char>((bits >> shift) & 0xFF);
                hash = Fnv1a(hash, std::string_view(&byte, 1));
            }
        }
    EXPECT_EQ(hash, 0xF1FB902AC0C55340ULL);
}

struct UnitCountCase {
    double stored;
    int count;
};

// Converting NaN or a double outside int's range to int is undefined in C++, so the limits must be
// applied before the conversion. Fractions are cut, not rounded: 10.9 counts 10. A row has 110
// slots, so 109 is the last.
TEST(UnitCountTest, IsTheWholePartOfSlotZeroKeptInsideTheRow) {
    constexpr UnitCountCase kCases[] = {
        {0.0, 0},
        {10.0, 10},
        {10.9, 10},
        {0.5, 0},
        {109.0, 109},
        // Damaged counts: never below 0, never past the last slot.
        {-0.5, 0},
        {-3.0, 0},
        {110.0, 109},
        {1e300, 109},
        {std::numeric_limits<double>::infinity(), 109},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    Catalogue catalogue;
    for (const UnitCountCase& c : kCases) {
        catalogue.UnitFactors[36][0] = c.stored;
        EXPECT_EQ(UnitCount(catalogue, 36), c.count) << c.stored;
    }
}

// The extremes of int also catch a range check that overflows, for instance by adding to the row
// first.
TEST(UnitCountTest, RowsOutsideTheTableCountZero) {
    for (const int row : {-1, kCategoryRows, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(UnitCount(Fresh(), row), 0) << row;
}

struct CategoryLookupCase {
    std::string_view name;
    std::optional<int> row;
};

// The last entry is five characters long, "Data" and a zero byte. A comparison that stopped at the
// zero would wrongly find row 11.
TEST(FindCategoryByNameTest, MatchesWholeNamesExactlyAndTheLastRowWins) {
    // clang-format off
    const CategoryLookupCase kCases[] = {
        {"Acceleration", 0},
        {"Temperature", kTemperatureRow},
        {"Thermal Conductance (buildings)", kThermalConductanceRow},
        {"Volume (Dry)", 34},
        {"Custom", 39}, // all five free rows carry it; the highest wins
        {"temperature", std::nullopt},
        {"TEMPERATURE", std::nullopt},
        {"Temperature ", std::nullopt},
        {" Temperature", std::nullopt},
        {"Temp", std::nullopt},
        {"Volume (Dry", std::nullopt},
        {"", std::nullopt},
        {std::string_view("Data\0", 5), std::nullopt},
    };
    for (const CategoryLookupCase& c : kCases)
        EXPECT_EQ(FindCategoryByName(Fresh(), c.name), c.row) << c.name;
}

TEST(FindCategoryByNameTest, AlsoSearchesCustomRowsAndPrefersTheLastMatch)
{
    // Rows 35 to 39 start as Custom. With 36 renamed, Custom is still found at 39; once 39 is
    // Speed too, Speed moves from 36 to 39 and Custom falls back to 38.
    Catalogue catalogue;
    catalogue.UnitNames[36][0] = "Speed";
    EXPECT_EQ(FindCategoryByName(catalogue, "Speed"), 36);
    EXPECT_EQ(FindCategoryByName(catalogue, "Custom"), 39);
    catalogue.UnitNames[39][0] = "Speed";
    EXPECT_EQ(FindCategoryByName(catalogue, "Speed"), 39);
    EXPECT_EQ(FindCategoryByName(catalogue, "Custom"), 38);
}

// Slots count within one row, and a name may stand in several rows: Minutes is slot 6 of row 1 and
// slot 9 of row 28.
struct UnitLookupCase {
    int row;
    std::string_view name;
    std::optional<int> slot;
};
// clang-format on

TEST(FindUnitByNameTest, MatchesWholeNamesExactlyWithinTheRow) {
    // clang-format off
    const UnitLookupCase kCases[] = {
        {0, "Centimeters/sec² ", 1},
        {0, "Centimeters/sec²", std::nullopt},    // the trailing blank belongs to the name
        {0, "Centimeters/sec\xB2 ", std::nullopt}, // Windows-1252 is the file's text, not the catalogue's
        {0, "Galileo", 4},
        {0, "galileo", std::nullopt},
        {0, "Yard/sec²", 10},
        {1, "Minutes", 6},
        {28, "Minutes", 9},
        {20, "Watt", 70},
        {20, "Pferdestärke (ps)", 61},
        {26, "Reaumur", 5},
        {14, "BTU (39 ° F)", std::nullopt}, // degree sign instead of the ordinal
        {14, "BTU (39 º F)", 4},
        {0, "Acceleration", std::nullopt},     // slot 0 is not a unit
        {13, "Galileo", std::nullopt},
        {35, "", std::nullopt},                // a free row has no units
        {35, "Custom", std::nullopt},
        {-1, "Galileo", std::nullopt},
        {kCategoryRows, "Galileo", std::nullopt},
    };
    // clang-format on
    for (const UnitLookupCase& c : kCases)
        EXPECT_EQ(FindUnitByName(Fresh(), c.row, c.name), c.slot) << "row " << c.row << ": " << c.name;
}

TEST(FindUnitByNameTest, LooksOnlyAtSlotsUpToTheCountAndTheLastMatchWins) {
    Catalogue catalogue;
    catalogue.UnitNames[0][11] = "Galileo"; // beyond the count: not a unit
    EXPECT_EQ(FindUnitByName(catalogue, 0, "Galileo"), 4);
    // Raising the count from 10 to 11 makes the name in slot 11 a unit. Being the later match, it
    // then hides slot 4.
    catalogue.UnitFactors[0][0] = 11;
    EXPECT_EQ(FindUnitByName(catalogue, 0, "Galileo"), 11);

    catalogue.UnitNames[37][0] = "Speed";
    catalogue.UnitNames[37][1] = "Pace";
    // The name is in place but the count is still 0: adding a unit takes both.
    EXPECT_EQ(FindUnitByName(catalogue, 37, "Pace"), std::nullopt);
    catalogue.UnitFactors[37][0] = 1;
    EXPECT_EQ(FindUnitByName(catalogue, 37, "Pace"), 1);
}

TEST(FindUnitByNameTest, ADamagedCountNeverReadsPastTheRow) {
    Catalogue catalogue;
    catalogue.UnitNames[38][kSlotsPerRow - 1] = "Last";
    // Cut to 109, this count still reaches the last slot, so "Last" is found. "Nowhere" makes the
    // search run through the whole row without a match.
    catalogue.UnitFactors[38][0] = 1e9;
    EXPECT_EQ(FindUnitByName(catalogue, 38, "Last"), kSlotsPerRow - 1);
    EXPECT_EQ(FindUnitByName(catalogue, 38, "Nowhere"), std::nullopt);
}

TEST(RuleOfCategoryTest, OnlyTheTwoFormulaCategoriesConvertByFormula) {
    const Catalogue& catalogue = Fresh();
    for (int row = 0; row < kCategoryRows; ++row) {
        // The loop includes the custom rows, whose name "Custom" is neither of the two and so
        // means Factors.
        const ConversionRule expected = row == kTemperatureRow          ? ConversionRule::Temperature
                                        : row == kThermalConductanceRow ? ConversionRule::ThermalConductance
                                                                        : ConversionRule::Factors;
        EXPECT_EQ(RuleOfCategory(catalogue.UnitNames[row][0]), expected) << row;
    }
    // By the exact name: a custom category spelt otherwise converts by factors.
    for (const std::string_view name : {"temperature", "Temperature ", "Thermal Conductance", ""})
        EXPECT_EQ(RuleOfCategory(name), ConversionRule::Factors) << name;
}

// A bad row is not moved to the nearest one: kCategoryRows gives 0, not the last row.
TEST(RowOrFirstTest, ARowOutsideTheTableIsRowZero) {
    // clang-format off
    const std::pair<int, int> kCases[] = {
        {0, 0}, {17, 17}, {kCategoryRows - 1, kCategoryRows - 1}, {kCategoryRows, 0}, {-1, 0},
        {std::numeric_limits<int>::min(), 0}, {std::numeric_limits<int>::max(), 0},
    };
    // clang-format on
    for (const auto& [row, expected] : kCases) EXPECT_EQ(RowOrFirst(row), expected) << row;
}

TEST(BuiltInChecksTest, NameOnlyTheBuiltInContentExactly) {
    Catalogue catalogue;
    catalogue.UnitNames[36][0] = "Speed";
    catalogue.UnitNames[36][1] = "Pace";
    catalogue.UnitFactors[36][0] = 1;
    // A custom unit after Distance's built-in ones.
    catalogue.UnitNames[13][UnitCount(catalogue, 13) + 1] = "Hand";
    // Slot 20 was named while the count was still 19. Raising the count first would put the name
    // in slot 21 and leave slot 20 counted but empty.
    catalogue.UnitFactors[13][0] += 1;
    const int distance = FindCategoryByName(catalogue, "Distance").value_or(-1);
    ASSERT_EQ(distance, 13);

    EXPECT_TRUE(IsBuiltInCategory(catalogue, "Distance"));
    EXPECT_TRUE(IsBuiltInCategory(catalogue, "Volume (Dry)"));
    for (const std::string_view name : {"distance", "Speed", "Custom", ""})
        EXPECT_FALSE(IsBuiltInCategory(catalogue, name)) << name;

    EXPECT_TRUE(IsBuiltInUnit(catalogue, distance, "Meters"));
    EXPECT_FALSE(IsBuiltInUnit(catalogue, distance, "meters"));
    // Hand lies within the raised count of 20 but after the 19 built-in units. Below, Pace is in a
    // custom row, and Meters belongs to Distance, not to row 0.
    EXPECT_FALSE(IsBuiltInUnit(catalogue, distance, "Hand"));
    EXPECT_FALSE(IsBuiltInUnit(catalogue, 36, "Pace"));
    EXPECT_FALSE(IsBuiltInUnit(catalogue, 0, "Meters"));
    // Galileo is a built-in unit of row 0, so these rows must be refused, not replaced by row 0 as
    // RowOrFirst would do.
    for (const int row : {-1, kCategoryRows}) EXPECT_FALSE(IsBuiltInUnit(catalogue, row, "Galileo")) << row;
}

} // namespace
} // namespace ambrel
