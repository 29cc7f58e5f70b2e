/*
 * Checks that a value such as 5.90625 ft is written in parts as "5 ft 10+7/8 in" and that such
 * texts are read back as numbers. Formatting takes the layout found for a category and unit;
 * reading takes the text with the same category and input unit, so most checks run value to text
 * to value and compare both ends. Tables of examples pin down the exact texts and the refusals,
 * and a seeded random run covers the layouts at the power-of-two denominators. The last tests
 * cover translated unit words and the characters the input accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

#include "catalogue/catalogue.h"
#include "conversion/mixed_units.h"
#include "conversion/parse_value.h"
#include "conversion/rules.h"
#include "tests/support/fixture_translation.h"

namespace ambrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Call this only for a pair that has a layout, since the pointer is turned into a reference; the
// message names the pair when the lookup fails.
const MixedLayout& Layout(std::string_view category, std::string_view unit) {
    const MixedLayout* layout = MixedLayoutOf(category, unit);
    EXPECT_NE(layout, nullptr) << category << " " << unit;
    return *layout;
}

// The value a text reads as, typed with `unit` as the input unit.
std::optional<double> ReadBack(const std::string& text, std::string_view category, std::string_view unit) {
    const MixedResult read = ReadMixed(text, category, unit);
    // A reading can come back in a unit other than the input unit: 5'11" typed with Centimeters
    // reads as 71 Inches. Such a value is on another scale, so it counts as no reading here
    // instead of being compared with a value in `unit`.
    if (read.form != MixedForm::Read || read.reading.unit != unit) return std::nullopt;
    return read.reading.value;
}

// A text without the "~" that says it is rounded.
std::string Unmarked(std::string text) {
    // A rounded text and the text of its own reading differ by this mark alone: 5.9999 ft shows as
    // "~6 ft", which reads as 6, which shows as "6 ft". Only the first character is dropped, so
    // the minus in "~-5 ft 11 in" stays.
    if (text.starts_with('~')) text.erase(0, 1);
    return text;
}

// A converted value from the built-in catalogue, as the main window converts it.
double Converted(std::string_view category, std::string_view from, std::string_view to, double value) {
    // All three names must exist in the built-in catalogue, because the positions found are used
    // directly.
    const Catalogue catalogue;
    const auto row = FindCategoryByName(catalogue, category);
    const auto source = FindUnitByName(catalogue, *row, from);
    const auto target = FindUnitByName(catalogue, *row, to);
    // The unit positions found are one higher than those ConvertValue takes, so both are lowered
    // by one; the category row is passed as found.
    return ConvertValue(catalogue, *row, *source - 1, *target - 1, value);
}

// `shown` is a plain string, not an optional, so each case here expects a text, and a result
// without one fails the comparison.
struct ConvertedCase {
    std::string_view category, from, to;
    double value;
    int denominator;
    std::string shown;
};
void PrintTo(const ConvertedCase& c, std::ostream* os) { *os << c.value << " " << c.from << " to " << c.to; }

class MixedConversionTest : public ::testing::TestWithParam<ConvertedCase> {};

// The examples a user meets first, through the catalogue's own factors.
TEST_P(MixedConversionTest, ShowsTheConvertedValueInParts) {
    const ConvertedCase& c = GetParam();
    const double result = Converted(c.category, c.from, c.to, c.value);
    EXPECT_EQ(FormatMixed(result, Layout(c.category, c.to), c.denominator), c.shown);
}

// The "~" depends on the exact double that the conversion gives. 180.34 cm is 71 inches, but 71/12
// ft has no exact double, so the mark appears. 5400 s also expects it, while the table further
// down expects 1.5 hours itself to show unmarked: a changed factor or order of arithmetic in the
// conversion can alter these texts. Fractions are reduced: 1 kg is about 2 lb 3.274 oz, the
// nearest sixteenth is 52/16, shown as 3+1/4.
INSTANTIATE_TEST_SUITE_P(Examples, MixedConversionTest,
                         ::testing::Values(ConvertedCase{"Distance", "Centimeters", "Feet", 180.34, 16, "~5 ft 11 in"},
                                           ConvertedCase{"Distance", "Meters", "Feet", 1.8, 8, "~5 ft 10+7/8 in"},
                                           ConvertedCase{"Distance", "Centimeters", "Feet", 175, 16, "~5 ft 8+7/8 in"},
                                           ConvertedCase{"Distance", "Meters", "Yards", 100, 16, "~109 yd 1 ft 1 in"},
                                           ConvertedCase{"Mass", "Kilograms", "Pounds", 1, 16, "~2 lb 3+1/4 oz"},
                                           ConvertedCase{"Mass", "Kilograms", "Stones", 72, 16, "~11 st 4+3/4 lb"},
                                           ConvertedCase{"Time", "Seconds", "Hours", 5400, 16, "~1:30:00"},
                                           ConvertedCase{"Time", "Seconds", "Days", 100000, 16, "~1 d 3:46:40"},
                                           ConvertedCase{"Time", "Seconds", "Minutes", 90, 16, "~1:30"},
                                           ConvertedCase{"Angle", "Degrees", "Degrees", 12.5042, 16, "~12° 30′ 15″"}));

// An empty `shown` means the value has no text in parts. The denominator sets the step of the last
// part: 0.3 ft is 3.6 in, and 0.6 × 128 = 76.8 rounds to 77/128, while in sixteenths 9.6 rounds to
// 10/16, shown as 5/8. Time and Angle texts end in whole seconds, so the denominator does not
// change them.
struct ShownCase {
    std::string_view category, unit;
    double value; // in the unit
    int denominator;
    std::optional<std::string> shown;
};
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.value << " " << c.unit << " in 1/" << c.denominator; }

class MixedFormatTest : public ::testing::TestWithParam<ShownCase> {};

// Each text, typed back with the same unit, reads as a value that shows as the same parts; an
// unrounded text reads as the value itself.
TEST_P(MixedFormatTest, ShowsThePartsAndReadsBackAsThem) {
    const ShownCase& c = GetParam();
    const MixedLayout& layout = Layout(c.category, c.unit);
    const std::optional<std::string> shown = FormatMixed(c.value, layout, c.denominator);
    EXPECT_EQ(shown, c.shown);
    // The cases without a text end here, as there is nothing to read back.
    if (!shown) return;
    // The unit has to be the one used for formatting, because a text alone can be ambiguous:
    // "1:30" is hours and minutes with Hours, but minutes and seconds with Minutes.
    const std::optional<double> read = ReadBack(*shown, c.category, c.unit);
    ASSERT_TRUE(read) << *shown;
    EXPECT_EQ(Unmarked(FormatMixed(*read, layout, c.denominator).value_or("")), Unmarked(*shown));
    if (!shown->starts_with('~')) {
        // No mark promises that nothing was lost, so the comparison is exact, with no tolerance. A
        // marked text gets only the check above: "~6 ft" reads as 6, not as the 5.9999 it came
        // from.
        EXPECT_EQ(*read, c.value);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MixedFormatTest, ::testing::Values(
    // Exact values, no "~"; zero parts left out, but the last when all are zero.
    ShownCase{"Distance", "Feet", 5.90625, 16, "5 ft 10+7/8 in"},
    ShownCase{"Distance", "Feet", 6, 16, "6 ft"},
    ShownCase{"Distance", "Feet", 0.25, 16, "3 in"},
    ShownCase{"Distance", "Feet", 1.0 / 64, 16, "3/16 in"},
    ShownCase{"Distance", "Feet", 0, 16, "0 in"},
    ShownCase{"Distance", "Feet", -0.5, 16, "-6 in"},
    ShownCase{"Distance", "Yards", 1.0 + 1.0 / 36, 16, "~1 yd 1 in"},
    ShownCase{"Mass", "Pounds", 2.203125, 16, "2 lb 3+1/4 oz"},
    ShownCase{"Mass", "Stones", 0.5, 16, "7 lb"},
    ShownCase{"Time", "Hours", 1.5, 16, "1:30:00"},
    ShownCase{"Time", "Hours", 0, 16, "0:00:00"},
    ShownCase{"Time", "Hours", 25.25, 16, "25:15:00"},
    ShownCase{"Time", "Minutes", 0.5, 16, "0:30"},
    ShownCase{"Time", "Days", 0.5, 16, "12:00:00"},
    ShownCase{"Time", "Days", 2, 16, "2 d 0:00:00"},
    ShownCase{"Angle", "Degrees", 0.5, 16, "0° 30′ 0″"},
    ShownCase{"Angle", "Degrees", -12.25, 16, "-12° 15′ 0″"},
    // Rounded: "~", and a part that rounds up to its whole carried over at every part.
    ShownCase{"Distance", "Feet", 5.9999, 16, "~6 ft"},
    ShownCase{"Distance", "Feet", -5.9166, 16, "~-5 ft 11 in"},
    ShownCase{"Distance", "Yards", 1.99999, 16, "~2 yd"},
    ShownCase{"Distance", "Yards", 1.0 + 35.99 / 36, 16, "~2 yd"},
    ShownCase{"Distance", "Yards", 1.0 + 11.99 / 36, 16, "~1 yd 1 ft"},
    ShownCase{"Mass", "Pounds", 1.99999, 16, "~2 lb"},
    ShownCase{"Mass", "Stones", 1.0 + 13.999 / 14, 16, "~2 st"},
    ShownCase{"Time", "Hours", 1.99999999, 16, "~2:00:00"},
    ShownCase{"Time", "Hours", 1.0 + 59.9999 / 60 / 60, 16, "~1:01:00"},
    ShownCase{"Time", "Days", 0.99999999, 16, "~1 d 0:00:00"},
    ShownCase{"Time", "Minutes", 59.9999, 16, "~60:00"},
    ShownCase{"Angle", "Degrees", 29.99999, 16, "~30° 0′ 0″"},
    ShownCase{"Angle", "Degrees", 12.5042, 16, "~12° 30′ 15″"},
    // Half a step rounds away from zero; the denominators at both ends.
    ShownCase{"Distance", "Feet", 1.0 / 16, 2, "~1 in"},            // 3/4 in: one and a half halves
    ShownCase{"Distance", "Feet", 1.0 + 1.0 / 512, 128, "1 ft 3/128 in"},
    ShownCase{"Distance", "Feet", 0.3, 128, "~3+77/128 in"},
    ShownCase{"Distance", "Feet", 0.3, 3, "~3+5/8 in"}, // 3 is not offered: sixteenths
    // No such text: as AutoFormat writes it.
    ShownCase{"Distance", "Feet", 0.001, 16, std::nullopt},       // nearer to 0 than to 1/16 in
    ShownCase{"Time", "Hours", 1e-5, 16, std::nullopt},
    ShownCase{"Distance", "Feet", 1e20, 16, std::nullopt},        // more steps than whole doubles
    ShownCase{"Distance", "Feet", kInf, 16, std::nullopt},
    ShownCase{"Distance", "Feet", std::nan(""), 16, std::nullopt}));
// clang-format on

TEST(MixedLayoutTest, OnlyTheUnitsWithPartsHaveALayout) {
    // Naming std::pair in the first entry gives the list its element type; the bare braces after
    // it could not be deduced on their own.
    for (const auto& [category, unit] : {std::pair{"Distance", "Feet"},
                                         {"Distance", "Yards"},
                                         {"Mass", "Pounds"},
                                         {"Mass", "Stones"},
                                         {"Time", "Hours"},
                                         {"Time", "Days"},
                                         {"Time", "Minutes"},
                                         {"Angle", "Degrees"}}) {
        EXPECT_NE(MixedLayoutOf(category, unit), nullptr) << category << " " << unit;
    }
    // Inches, Ounces and Seconds are already the smallest parts, so there is nothing to split them
    // into. Minutes has a layout under Time but not under Angle, so the lookup has to use the
    // category as well as the unit name.
    for (const auto& [category, unit] : {std::pair{"Distance", "Inches"},
                                         {"Distance", "Meters"},
                                         {"Mass", "Ounces"},
                                         {"Time", "Seconds"},
                                         {"Angle", "Minutes"},
                                         {"Acceleration", "Feet/sec²"}}) {
        EXPECT_EQ(MixedLayoutOf(category, unit), nullptr) << category << " " << unit;
    }
}

// Random values in every layout and denominator: each text reads back as the double nearest to
// the value it shows (n steps of 1/k of the unit), which lies within half a step of the value
// and shows as the same parts.
TEST(MixedRoundTripTest, EveryShownTextReadsBackAsTheValueItShows) {
    // The fixed seed makes a failure repeatable with the same standard library; the distribution's
    // results may differ between libraries.
    std::mt19937_64 random(20270104);
    // Drawing the exponent instead of the value spreads the sizes evenly over the decades from
    // 0.001 to 1000000, so small values are tested as often as large ones.
    std::uniform_real_distribution<double> exponent(-3, 6);
    // `size` is how many of the smallest parts make one unit, such as 36 inches in a yard or 86400
    // seconds in a day. `fractional` says whether the denominator divides that smallest part
    // further.
    for (const auto& [category, unit, size, fractional] : {std::tuple{"Distance", "Feet", 12, true},
                                                           {"Distance", "Yards", 36, true},
                                                           {"Mass", "Pounds", 16, true},
                                                           {"Mass", "Stones", 14, true},
                                                           {"Time", "Hours", 3600, false},
                                                           {"Time", "Days", 86400, false},
                                                           {"Time", "Minutes", 60, false},
                                                           {"Angle", "Degrees", 3600, false}}) {
        const MixedLayout& layout = Layout(category, unit);
        for (int denominator = 2; denominator <= 128; denominator *= 2) {
            // Steps in one unit: feet in sixteenths have 12 × 16 = 192, while hours have 3600 at
            // each denominator.
            const double k = static_cast<double>(size) * (fractional ? denominator : 1);
            for (int i = 0; i < 200; ++i) {
                const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
                const std::optional<std::string> shown = FormatMixed(value, layout, denominator);
                // Small values can round to no steps at all: 0.001 ft is 0.192 of a sixteenth of
                // an inch, and such a value has no text.
                if (!shown) continue;
                const std::optional<double> read = ReadBack(*shown, category, unit);
                ASSERT_TRUE(read) << *shown;
                // Rounding to the nearest step moves a value by at most half a step, 0.5/192 ft
                // for feet in sixteenths. The factor leaves a little room for floating-point
                // error.
                EXPECT_LE(std::fabs(*read - value), 0.5 / k * (1 + 1e-9)) << *shown << " for " << value;
                EXPECT_EQ(Unmarked(FormatMixed(*read, layout, denominator).value_or("")), Unmarked(*shown));
                // Correctly rounded: no neighbouring double is nearer to n/k.
                const double steps = std::round(*read * k);
                // fma rounds once, after the subtraction. A separate product could round to
                // exactly `steps` and hide the tiny miss being measured. The miss is counted in
                // steps rather than units, which is the same scale for the neighbours below.
                const double miss = std::fabs(std::fma(*read, k, -steps));
                // Checking one double on each side is enough, since those further away miss by
                // more. Equality is allowed for a tie.
                EXPECT_LE(miss, std::fabs(std::fma(std::nextafter(*read, kInf), k, -steps))) << *shown;
                EXPECT_LE(miss, std::fabs(std::fma(std::nextafter(*read, -kInf), k, -steps))) << *shown;
            }
        }
    }
}

// `unit` can differ from `inputUnit`: when the input unit is not one of the parts, the reading
// comes in the smallest part, as "2 lbs" with Kilograms gives 32 Ounces. For forms other than
// Read, `value` and `unit` are not compared.
struct TypedCase {
    std::string_view text, category, inputUnit;
    MixedForm form;
    double value = 0;           // when read
    std::string_view unit = {}; // when read
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.text << " with " << c.inputUnit; }

class MixedInputTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(MixedInputTest, ReadsTheFormsOfTheInputUnitsCategory) {
    const TypedCase& c = GetParam();
    const MixedResult read = ReadMixed(c.text, c.category, c.inputUnit);
    EXPECT_EQ(read.form, c.form);
    if (c.form != MixedForm::Read) return;
    EXPECT_EQ(read.reading.unit, c.unit);
    // The comparison is exact, so expected values are written as a single division of whole
    // numbers, which gives the nearest double. For 5 ft 11+3/8 in that is 480 + 91 = 571 eighths
    // of an inch, over 96 to the foot. Adding up separately rounded parts could end on a
    // neighbouring double.
    EXPECT_EQ(read.reading.value, c.value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, MixedInputTest, ::testing::Values(
    TypedCase{"5'11\"", "Distance", "Feet", MixedForm::Read, 71.0 / 12, "Feet"},
    TypedCase{"5' 11 3/8\"", "Distance", "Feet", MixedForm::Read, 571.0 / 96, "Feet"},
    TypedCase{"5 ft 11+3/8 in", "Distance", "Feet", MixedForm::Read, 571.0 / 96, "Feet"},
    TypedCase{"5ft11in", "Distance", "Feet", MixedForm::Read, 71.0 / 12, "Feet"},
    TypedCase{"5 feet 11 inches", "Distance", "Inches", MixedForm::Read, 71, "Inches"},
    TypedCase{"5′ 11″", "Distance", "Yards", MixedForm::Read, 71.0 / 36, "Yards"},
    TypedCase{"1 yd 2 ft", "Distance", "Feet", MixedForm::Read, 5, "Feet"},
    TypedCase{"5'11\"", "Distance", "Centimeters", MixedForm::Read, 71, "Inches"},
    TypedCase{"~-5 ft 11 in", "Distance", "Feet", MixedForm::Read, -71.0 / 12, "Feet"},
    TypedCase{"5.5 ft", "Distance", "Feet", MixedForm::Read, 5.5, "Feet"},
    TypedCase{"3/8\"", "Distance", "Inches", MixedForm::Read, 0.375, "Inches"},
    TypedCase{"11 st 4 lb", "Mass", "Stones", MixedForm::Read, 158.0 / 14, "Stones"},
    TypedCase{"2 lb 3 oz", "Mass", "Pounds", MixedForm::Read, 35.0 / 16, "Pounds"},
    TypedCase{"2 lbs", "Mass", "Kilograms", MixedForm::Read, 32, "Ounces"},
    TypedCase{"1:30:00", "Time", "Hours", MixedForm::Read, 1.5, "Hours"},
    TypedCase{"1:30", "Time", "Hours", MixedForm::Read, 1.5, "Hours"},
    TypedCase{"1:30", "Time", "Minutes", MixedForm::Read, 1.5, "Minutes"},
    TypedCase{"1:30", "Time", "Seconds", MixedForm::Read, 90, "Seconds"},
    TypedCase{"1 d 3:46:40", "Time", "Days", MixedForm::Read, 100000.0 / 86400, "Days"},
    TypedCase{"1 h 30 min", "Time", "Minutes", MixedForm::Read, 90, "Minutes"},
    TypedCase{"1:30:00", "Time", "Weeks", MixedForm::Read, 5400, "Seconds"},
    TypedCase{"12°30'15\"", "Angle", "Degrees", MixedForm::Read, 45015.0 / 3600, "Degrees"},
    TypedCase{"12° 30′ 15″", "Angle", "Minutes", MixedForm::Read, 45015.0 / 60, "Minutes"},
    TypedCase{"30'", "Angle", "Degrees", MixedForm::Read, 0.5, "Degrees"},
    TypedCase{"  5 FT 11 IN  ", "Distance", "Feet", MixedForm::Read, 71.0 / 12, "Feet"},
    // A form of another category's parts.
    TypedCase{"2 lb", "Distance", "Feet", MixedForm::OtherCategory},
    TypedCase{"1:30", "Distance", "Feet", MixedForm::OtherCategory},
    TypedCase{"5 ft", "Time", "Hours", MixedForm::OtherCategory},
    TypedCase{"12°30'", "Mass", "Pounds", MixedForm::OtherCategory},
    // None of the forms: read as a number, as in every other format.
    TypedCase{"5", "Distance", "Feet", MixedForm::None},
    TypedCase{"2+3/4", "Distance", "Feet", MixedForm::None},
    TypedCase{"1.5e3", "Distance", "Feet", MixedForm::None},
    TypedCase{"", "Distance", "Feet", MixedForm::None},
    TypedCase{"ft", "Distance", "Feet", MixedForm::None},
    TypedCase{"5 in 11 ft", "Distance", "Feet", MixedForm::None},       // rising parts
    TypedCase{"5 ft 6 ft", "Distance", "Feet", MixedForm::None},        // a part twice
    TypedCase{"1/2 ft 3 in", "Distance", "Feet", MixedForm::None},      // a fraction before the last part
    TypedCase{"5 ft 11", "Distance", "Feet", MixedForm::None},          // a number without its unit
    TypedCase{"5 ft 11 in 3", "Distance", "Feet", MixedForm::None},
    TypedCase{"5 ft 3/0 in", "Distance", "Feet", MixedForm::None},
    TypedCase{"5 meters", "Distance", "Feet", MixedForm::None},
    TypedCase{"1:75", "Time", "Hours", MixedForm::None},                // minutes past 59
    TypedCase{"1:5", "Time", "Hours", MixedForm::None},                 // minutes in two digits
    TypedCase{"1:30:00:00", "Time", "Hours", MixedForm::None},
    TypedCase{"1:30 h", "Time", "Hours", MixedForm::None},
    TypedCase{"--5 ft", "Distance", "Feet", MixedForm::None},
    TypedCase{"5 ft ~", "Distance", "Feet", MixedForm::None},
    TypedCase{"1234567890123456 ft", "Distance", "Feet", MixedForm::None})); // more digits than exact
// clang-format on

// A translation adds its language's words for the parts; the English ones and the marks stay,
// and so do the symbols of the results.
TEST(MixedWordsTest, TheLanguageInUseAddsItsWordsForTheParts) {
    const test_support::ScopedTranslation german({{test_support::InContext("Mixed units", "ft|feet"), "ft|Fuß"},
                                                  {test_support::InContext("Mixed units", "in|inches"), "in|Zoll"},
                                                  {test_support::InContext("Mixed units", "h"), "h|Std"}});
    EXPECT_EQ(ReadMixed("5 Fuß 11 Zoll", "Distance", "Feet").reading.value, 71.0 / 12);
    // The German entry has "ft" and "Fuß" but not "feet", so this reads only if the English words
    // are kept beside the translated ones.
    EXPECT_EQ(ReadMixed("5 feet 11\"", "Distance", "Feet").reading.value, 71.0 / 12);
    EXPECT_EQ(ReadMixed("2 Std 30 min", "Time", "Hours").reading.value, 2.5);
    // Translated words also count when a text is matched against the other categories, so this is
    // a known form in the wrong place rather than no form.
    EXPECT_EQ(ReadMixed("2 Zoll", "Time", "Hours").form, MixedForm::OtherCategory);
    // Words have to match as the translation spells them: "ss" does not stand in for "ß".
    EXPECT_EQ(ReadMixed("5 Fuss", "Distance", "Feet").form, MixedForm::None);
    EXPECT_EQ(FormatMixed(5.90625, *MixedLayoutOf("Distance", "Feet"), 16), "5 ft 10+7/8 in");
    EXPECT_TRUE(IsMixedFormCharacter(U'ß'));
}

TEST(MixedWordsTest, TheInputTakesTheFormsCharactersOnly) {
    // Both letter cases are needed, since "5 FT 11 IN" is a valid text. The mark "~" and the signs
    // °, ′ and ″ occur in formatted results, which have to be accepted when typed back.
    for (char32_t c : {U'f', U'T', U' ', U'\'', U'"', U':', U'~', U'°', U'′', U'″'}) {
        EXPECT_TRUE(IsMixedFormCharacter(c)) << static_cast<unsigned>(c);
    }
    // A tab is refused although a space is accepted. Digits, "+" and "/" are in neither list, so
    // this test does not settle what the function says about them.
    for (char32_t c : {U'#', U'!', U'(', U'%', U'=', U'\t', U'*'}) {
        EXPECT_FALSE(IsMixedFormCharacter(c)) << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace ambrel
