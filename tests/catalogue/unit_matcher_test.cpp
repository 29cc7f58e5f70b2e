#include "catalogue/unit_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "catalogue/search_folding.h"
#include "text/windows1252.h"

namespace ambrel {
namespace {

const Catalogue& Fresh() {
    static const Catalogue catalogue;
    return catalogue;
}

// value() throws for a name that is no category, so a misspelt one in a case ends the test instead
// of giving a wrong row.
int Row(std::string_view category) { return FindCategoryByName(Fresh(), category).value(); }

std::string UnitNamed(const Catalogue& catalogue, int row, const NameMatch& match) {
    // No slot gives "", which is how a case says that nothing matches. Two slots give a text such
    // as "Miles|Feet", which equals no expected name, so an ambiguous match fails the case too.
    std::string names;
    for (const int slot : match.indices) names += (names.empty() ? "" : "|") + catalogue.UnitNames[row][slot];
    return names;
}

struct LookupCase {
    std::string_view category;
    std::string_view typed;
    std::string_view unit; // "" when nothing matches
};

// Each level of the matcher, the symbols every user expects, and where letter case counts.
// clang-format off
constexpr LookupCase kLookupCases[] = {
    {"Distance", "Miles", "Miles"},
    {"Distance", "  miles ", "Miles"},
    {"Distance", "mile", "Miles"},
    {"Distance", "MILE", "Miles"},
    {"Distance", "foot", "Feet"},
    {"Distance", "inch", "Inches"},
    {"Mass", "pound", "Pounds"},
    {"Distance", "km", "Kilometers"},
    {"Distance", "m", "Meters"},
    {"Distance", "cm", "Centimeters"},
    {"Distance", "mm", "Millimeters"},
    {"Distance", "Mm", ""},
    {"Distance", "MI", ""},
    {"Distance", "µm", "Micron"},
    {"Distance", "um", "Micron"},
    {"Distance", "mi", "Miles"},
    {"Distance", "nmi", "Nautical miles"},
    {"Distance", "yd", "Yards"},
    {"Distance", "ft", "Feet"},
    {"Distance", "in", "Inches"},
    {"Mass", "kg", "Kilograms"},
    {"Mass", "g", "Grams"},
    {"Mass", "mg", "Milligrams"},
    {"Mass", "lb", "Pounds"},
    {"Mass", "oz", "Ounces"},
    {"Mass", "t", "Tons(metric)"},
    {"Volume", "L", "Liters"},
    {"Volume", "mL", "Milliliters"},
    {"Volume", "gal", "Gallons"},
    {"Volume", "qt", "Quarts"},
    {"Volume", "pt", "Pints"},
    {"Volume (Dry)", "L", "Liters"},
    {"Time", "s", "Seconds"},
    {"Time", "min", "Minutes"},
    {"Time", "h", "Hours"},
    {"Time", "d", "Days"},
    {"Energy", "J", "Joules"},
    {"Energy", "kJ", "Kilojoule"},
    {"Energy", "cal", "Calorie (IT)"},
    {"Energy", "kcal", "kilocalorie (IT)"},
    {"Energy", "BTU", "BTU (IT)"},
    {"Power", "W", "Watt"},
    {"Power", "kW", "Kilowatt"},
    {"Power", "hp", "Horsepower"},
    {"Power", "PS", "Pferdestärke (ps)"},
    {"Power", "pferdestÄrke (PS)", "Pferdestärke (ps)"},
    {"Pressure", "Pa", "Pascals"},
    {"Pressure", "kPa", "Kilopascals"},
    {"Pressure", "bar", "Bars"},
    {"Pressure", "atm", "Atmospheres"},
    {"Pressure", "psi", "PSI"},
    {"Force", "N", "Newtons"},
    {"Force", "lbf", "Pound Force"},
    {"Temperature", "°C", "Celsius"},
    {"Temperature", "C", "Celsius"},
    {"Temperature", "c", ""},
    {"Temperature", "°F", "Fahrenheit"},
    {"Temperature", "F", "Fahrenheit"},
    {"Temperature", "K", "Kelvin"},
    {"Data", "MB", "Megabytes"},
    {"Data", "Mb", "Megabits"},
    // A unit's own name comes before any symbol.
    {"Velocity", "c", "C"},
    {"Distance", "", ""},
};
// clang-format on

TEST(UnitMatcherTest, FindsAUnitByNameSymbolOrSingular) {
    for (const LookupCase& c : kLookupCases) {
        const int row = Row(c.category);
        const NameMatch match = MatchUnitName(Fresh(), row, c.typed);
        EXPECT_EQ(UnitNamed(Fresh(), row, match), c.unit) << c.category << " / " << c.typed;
    }
}

TEST(UnitMatcherTest, ANameIgnoringCaseComesBeforeASymbolAndSeveralAreAmbiguous) {
    Catalogue catalogue;
    const int row = Row("Distance");
    const auto add = [&](const char* name) {
        const int slot = UnitCount(catalogue, row) + 1;
        catalogue.UnitNames[row][slot] = name;
        catalogue.UnitFactors[row][slot] = 1;
        catalogue.UnitFactors[row][0] = slot;
        return slot;
    };
    const int custom = add("Km");
    EXPECT_EQ(MatchUnitName(catalogue, row, "km").indices, std::vector<int>{custom});
    const int first = add(" Span");
    const int second = add("Span ");
    EXPECT_EQ(MatchUnitName(catalogue, row, "span").indices, (std::vector<int>{first, second}));
    EXPECT_EQ(MatchUnitName(catalogue, row, "Span ").indices, std::vector<int>{second});
    EXPECT_TRUE(MatchUnitName(catalogue, -1, "km").indices.empty());
    EXPECT_TRUE(MatchUnitName(catalogue, kCategoryRows, "km").indices.empty());
}

std::vector<std::string> Lines(const std::vector<UnitHit>& hits, std::size_t most = SIZE_MAX) {
    std::vector<std::string> lines;
    for (const UnitHit& hit : hits) {
        if (lines.size() == most) break;
        lines.push_back(Fresh().UnitNames[hit.row][hit.slot] + " - " + Fresh().UnitNames[hit.row][0]);
    }
    return lines;
}

std::vector<int> AllBuiltInRows() {
    std::vector<int> rows(kBuiltInCategories);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// A line that is missing gets lines.size(), one past the last position, so it counts as behind
// every line that was found.
std::ptrdiff_t Position(const std::vector<std::string>& lines, std::string_view line) {
    return std::ranges::find(lines, line) - lines.begin();
}

TEST(UnitSearchTest, RanksPrefixesThenWordsThenContainedText) {
    const UnitSearch search(Fresh(), AllBuiltInRows());
    const std::vector<std::string> met = Lines(search.Find("met"));
    const auto at = [&](std::string_view line) { return Position(met, line); };
    EXPECT_LT(at("Meters - Distance"), at("Newton meter - Torque"));                 // starts with it
    EXPECT_LT(at("Newton meter - Torque"), at("Kilometers - Distance"));             // a word starts with it
    EXPECT_LT(at("Kilometers - Distance"), static_cast<std::ptrdiff_t>(met.size())); // contains it
    EXPECT_EQ(at("Liters - Volume"), static_cast<std::ptrdiff_t>(met.size()));
}

struct SearchCase {
    std::string_view text;
    std::vector<std::string> first; // the best hits, in order
};

TEST(UnitSearchTest, PutsTheUnitWrittenAsTypedFirst) {
    const UnitSearch search(Fresh(), AllBuiltInRows());
    // clang-format off
    const SearchCase cases[] = {
        {"pferdestarke", {"Pferdestärke (ps) - Power"}},
        {"PFERDESTÄRKE", {"Pferdestärke (ps) - Power"}},
        {"km", {"Kilometers - Distance"}},
        {"mi", {"Miles - Distance"}},
        {"MB", {"Megabytes - Data", "Megabits - Data"}},
        {"um", {"Micron - Distance"}},
        {"of merc", {"Centimeters of Mercury - Pressure", "Inches of Mercury - Pressure",
                     "Millimeters of Mercury - Pressure"}},
        // A letter typed alone is a common unit's symbol before it is Velocity's unit "C".
        {"C", {"Celsius - Temperature", "Coulomb - Charge", "C - Velocity"}},
        {"K", {"Kelvin - Temperature"}},
        {"c", {"Centi - SI Prefix", "C - Velocity", "Celsius - Temperature", "Coulomb - Charge"}},
        {"zzz", {}},
    };
    // clang-format on
    for (const SearchCase& c : cases) {
        EXPECT_EQ(Lines(search.Find(c.text), c.first.size() + (c.first.empty() ? 1 : 0)), c.first) << c.text;
    }
}

TEST(UnitSearchTest, OffersEachUnitOfTheGivenRowsOnceInAlphabeticalOrder) {
    const std::vector<int> rows = {Row("Distance"), Row("Velocity")};
    const UnitSearch search(Fresh(), rows);
    const std::vector<UnitHit> all = search.Find("");
    ASSERT_EQ(all.size(), std::size_t(UnitCount(Fresh(), rows[0]) + UnitCount(Fresh(), rows[1])));
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_LE(FoldForSearch(Fresh().UnitNames[all[i - 1].row][all[i - 1].slot]),
                  FoldForSearch(Fresh().UnitNames[all[i].row][all[i].slot]));
    }
    const std::vector<UnitHit> m = search.Find(" m ");
    for (const UnitHit& hit : m) {
        EXPECT_EQ(std::ranges::count(m, hit), 1);
        EXPECT_TRUE(hit.row == rows[0] || hit.row == rows[1]);
    }
}

// Units of categories the window does not list come after the listed ones that fit as well,
// never before a better fit.
TEST(UnitSearchTest, PutsTheLaterRowsBehindTheOthersOfTheSameRank) {
    const std::vector<int> listed = {Row("Distance"), Row("Pressure")};
    const std::vector<int> later = {Row("Data")};
    const UnitSearch search(Fresh(), listed, later);
    // clang-format off
    const SearchCase cases[] = {
        {"MB", {"Megabytes - Data", "Megabits - Data", "Millibars - Pressure"}},
        {"me", {"Megapascals - Pressure", "Meters - Distance", "Megabits - Data", "Megabytes - Data"}},
    };
    // clang-format on
    for (const SearchCase& c : cases) EXPECT_EQ(Lines(search.Find(c.text), c.first.size()), c.first) << c.text;
    const std::size_t every =
        UnitCount(Fresh(), listed[0]) + UnitCount(Fresh(), listed[1]) + UnitCount(Fresh(), later[0]);
    EXPECT_EQ(search.Find("").size(), every);
}

// A sharp s is "ss" in the search and, ignoring letter case, in a name; accents count in a name.
TEST(UnitMatcherTest, ASharpSIsSpeltSs) {
    Catalogue catalogue;
    const int row = CustomRow(1);
    catalogue.UnitNames[row][0] = "Sizes";
    // clang-format off
    constexpr std::string_view kSize = "Größe";
    // clang-format on
    catalogue.UnitNames[row][1] = kSize;
    catalogue.UnitNames[row][2] = "Kleine";
    catalogue.UnitFactors[row][0] = 2;
    const struct {
        std::string_view typed;
        bool byName;   // MatchUnitName finds "Größe"
        bool bySearch; // the search lists it first
    } cases[] = {
        {"GRÖSSE", true, true},  {"grösse ", true, true}, {kSize, true, true},
        {"grosse", false, true}, {"groß", false, true},   {"grose", false, false},
    };
    const std::vector<int> rows = {row};
    const UnitSearch search(catalogue, rows);
    for (const auto& c : cases) {
        EXPECT_EQ(MatchUnitName(catalogue, row, c.typed).indices, c.byName ? std::vector<int>{1} : std::vector<int>{})
            << c.typed;
        const std::vector<UnitHit> hits = search.Find(c.typed);
        EXPECT_EQ(!hits.empty() && hits.front() == (UnitHit{row, 1}), c.bySearch) << c.typed;
    }
}

TEST(UnitSearchTest, FoldsLetterCaseAccentsAndSuperscripts) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Pferdestärke (ps)", "pferdestarke (ps)"},
        {"Meter³/sec", "meter3/sec"},
        {"BTU (39 º F)", "btu (39 o f)"},
        {"ÆŒßµm", "aeoessum"},
        // Beyond Windows-1252: Latin letters with other accents, Greek and Cyrillic capitals.
        {"Łódź Ğ ĳ", "lodz g ij"},
        {"ΆΛΦΑ ς", "αλφα σ"},
        {"МАССА Ёж", "масса еж"},
        {"長さ", "長さ"},
        {"a\xFF"
         "b",
         "a\xFF"
         "b"}, // a byte that is not UTF-8 stays
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(FoldForSearch(text), folded) << text;
}

TEST(UnitSearchTest, EveryCharacterOfWindows1252FoldsAsItAlwaysHas) {
    // What each character of the code page folds to; every other character but A-Z stays.
    const std::pair<std::string_view, std::string_view> groups[] = {
        {"ÀÁÂÃÄÅàáâãäåª", "a"},
        {"Ææ", "ae"},
        {"Çç", "c"},
        {"Ðð", "d"},
        {"ÈÉÊËèéêë", "e"},
        {"ƒ", "f"},
        {"ÌÍÎÏìíîï", "i"},
        {"Ññ", "n"},
        {"ÒÓÔÕÖØòóôõöøº", "o"},
        {"Œœ", "oe"},
        {"Šš", "s"},
        {"ß", "ss"},
        {"Þþ", "th"},
        {"ÙÚÛÜùúûüµ", "u"},
        {"ÝýÿŸ", "y"},
        {"Žž", "z"},
        {"¹", "1"},
        {"²", "2"},
        {"³", "3"},
    };
    for (int byte = 1; byte < 256; ++byte) {
        const std::string character = Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
        std::string expected = byte >= 'A' && byte <= 'Z' ? std::string(1, static_cast<char>(byte + 0x20)) : character;
        for (const auto& [members, folded] : groups) {
            if (members.find(character) != std::string_view::npos) expected = folded;
        }
        EXPECT_EQ(FoldForSearch(character), expected) << byte;
    }
}

TEST(UnitSearchTest, FindsNamesOfOtherScriptsByAnyWordAndLetterCase) {
    Catalogue catalogue;
    const int row = CustomRow(1);
    catalogue.UnitNames[row][0] = "Scripts";
    catalogue.UnitNames[row][1] = "Пуд русский";
    catalogue.UnitNames[row][2] = "長さ 尺";
    catalogue.UnitFactors[row][0] = 2;
    const std::vector<int> rows = {row};
    const UnitSearch search(catalogue, rows);
    EXPECT_EQ(search.Find("ПУД"), (std::vector<UnitHit>{{row, 1}}));
    EXPECT_EQ(search.Find("РУССКИЙ"), (std::vector<UnitHit>{{row, 1}})); // a later word
    EXPECT_EQ(search.Find("尺"), (std::vector<UnitHit>{{row, 2}}));
    EXPECT_EQ(MatchUnitName(catalogue, row, "пуд РУССКИЙ").indices, std::vector<int>{1});
}

} // namespace
} // namespace ambrel
