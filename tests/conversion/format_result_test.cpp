/*
 * Checks the exact text FormatResult writes for a value, a format and a precision. One table runs
 * each value through three formats at precision 5, and a second varies the precision; both suites
 * name their cases with ShortestText. Single tests then cover huge values, unknown format numbers
 * and a locale with a decimal comma. The locale test changes state of the whole process and has to
 * put it back, while the other tests depend on nothing but their own values.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "conversion/format_result.h"
#include "tests/support/repeated_text.h"

namespace ambrel {
namespace {

// The tables negate both constants: the sign shows on infinity, whereas a negated NaN still reads
// "NaN".
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One value in the three formats at precision 5, as the output box shows it.
struct ThreeFormatsCase {
    double value;
    // At most 14 significant digits, with trailing zeros dropped: 2.0 / 3.0 gives
    // 0.66666666666667.
    std::string autoFormat;
    // One digit, the point, five decimals, then an exponent with its sign and at least three
    // digits, as in e+003.
    std::string scientific;
    // Digits past the seventeenth are zeros: the largest double is its 17 digits and 292 zeros,
    // 309 digits before the point.
    std::string fixed;
};

// The shortest text that reads back as the value: every case keeps a name of its own in the test list.
std::string ShortestText(double value) {
    // The shortest form of a double fits in 32 characters. to_chars writes no terminating zero, so
    // the end pointer it returns sets the length of the string.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The test list shows the value instead of a dump of the case's bytes.
void PrintTo(const ThreeFormatsCase& c, std::ostream* os) { *os << ShortestText(c.value); }

// The fixture holds no state and serves to tie the table's cases to the test.
class FormatThreeWaysTest : public ::testing::TestWithParam<ThreeFormatsCase> {};

// Rounding can carry into the exponent or change the form. 999999.999996 at five decimals becomes
// 1000000.00000, and 99999999999999.5 rounds at 14 digits to 1e+014, which is too large for the
// plain form. For 0.000015 the digit after the fifth decimal is a 5, so the fixed text goes up to
// 0.00002.
TEST_P(FormatThreeWaysTest, WritesEachFormat) {
    const ThreeFormatsCase& c = GetParam();
    EXPECT_EQ(FormatResult(c.value, kAutoFormat, 5), c.autoFormat);
    EXPECT_EQ(FormatResult(c.value, kScientific, 5), c.scientific);
    EXPECT_EQ(FormatResult(c.value, kFixed, 5), c.fixed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FormatThreeWaysTest,
    ::testing::Values(
        ThreeFormatsCase{1000, "1000", "1.00000e+003", "1000.00000"},
        ThreeFormatsCase{1.609344, "1.609344", "1.60934e+000", "1.60934"},
        ThreeFormatsCase{24.000000005256, "24.000000005256", "2.40000e+001", "24.00000"},
        ThreeFormatsCase{0.0001, "0.0001", "1.00000e-004", "0.00010"},
        ThreeFormatsCase{0.00001, "1e-005", "1.00000e-005", "0.00001"},
        ThreeFormatsCase{1e20, "1e+020", "1.00000e+020", "100000000000000000000.00000"},
        ThreeFormatsCase{123456789012345678.0, "1.2345678901235e+017", "1.23457e+017",
                         "123456789012345680.00000"},
        ThreeFormatsCase{2.0 / 3.0, "0.66666666666667", "6.66667e-001", "0.66667"},
        ThreeFormatsCase{-459.67, "-459.67", "-4.59670e+002", "-459.67000"},
        ThreeFormatsCase{0, "0", "0.00000e+000", "0.00000"},
        ThreeFormatsCase{-0.0, "-0", "-0.00000e+000", "-0.00000"},
        ThreeFormatsCase{-0.000001, "-1e-006", "-1.00000e-006", "-0.00000"},
        ThreeFormatsCase{kInf, "Infinity", "Infinity", "Infinity"},
        ThreeFormatsCase{-kInf, "-Infinity", "-Infinity", "-Infinity"},
        ThreeFormatsCase{kNaN, "NaN", "NaN", "NaN"},
        ThreeFormatsCase{-kNaN, "NaN", "NaN", "NaN"},
        // Rounding works on the 17-digit string, a 5 rounding up in magnitude.
        ThreeFormatsCase{0.000015, "1.5e-005", "1.50000e-005", "0.00002"},
        ThreeFormatsCase{-2.0000049999999999, "-2.000005", "-2.00000e+000", "-2.00000"},
        ThreeFormatsCase{999999.999996, "999999.999996", "1.00000e+006", "1000000.00000"},
        ThreeFormatsCase{9.999995, "9.999995", "1.00000e+001", "10.00000"},
        ThreeFormatsCase{9.99999999999995, "10", "1.00000e+001", "10.00000"},
        // The %g switch to the exponent form, after rounding to 14 digits.
        ThreeFormatsCase{99999999999999.0, "99999999999999", "1.00000e+014",
                         "99999999999999.00000"},
        ThreeFormatsCase{99999999999999.5, "1e+014", "1.00000e+014", "99999999999999.50000"},
        ThreeFormatsCase{0.0000999999999999995, "0.0001", "1.00000e-004", "0.00010"},
        ThreeFormatsCase{0.00012345678901234567, "0.00012345678901235", "1.23457e-004", "0.00012"},
        // The ends of the double range.
        ThreeFormatsCase{std::numeric_limits<double>::max(), "1.7976931348623e+308",
                         "1.79769e+308",
                         RepeatedText("17976931348623157", 292, '0', ".00000")},
        ThreeFormatsCase{std::numeric_limits<double>::denorm_min(), "4.9406564584125e-324",
                         "4.94066e-324", "0.00000"},
        ThreeFormatsCase{-1e-300, "-1e-300", "-1.00000e-300", "-0.00000"}));
// clang-format on

// Precision and rounding: value, format, precision, text.
struct PrecisionCase {
    double value;
    // An int rather than an enum type, as FormatResult takes it, so numbers that name no format
    // can be passed as well.
    int format;
    int precision;
    std::string text;
};

// Many rows share a value, such as 24.000000005256, so the format and precision are written too to
// tell them apart in the test list.
void PrintTo(const PrecisionCase& c, std::ostream* os) {
    *os << ShortestText(c.value) << " format " << c.format << " precision " << c.precision;
}

class FormatPrecisionTest : public ::testing::TestWithParam<PrecisionCase> {};

// A half goes away from zero: 0.125 at two decimals is 0.13, where rounding to even would give
// 0.12. The decision is made once, on the 17 digits: 0.49999999999999994 starts with a 4 and gives
// 0 at precision 0. For 9.5 in scientific form the carry makes a new first digit, 1e+001.
TEST_P(FormatPrecisionTest, WritesTheChosenDecimals) {
    const PrecisionCase& c = GetParam();
    EXPECT_EQ(FormatResult(c.value, c.format, c.precision), c.text)
        << "value " << c.value << " format " << c.format << " precision " << c.precision;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FormatPrecisionTest,
    ::testing::Values(
        PrecisionCase{24.000000005256, kScientific, 1, "2.4e+001"},
        PrecisionCase{24.000000005256, kFixed, 1, "24.0"},
        PrecisionCase{24.000000005256, kScientific, 9, "2.400000001e+001"},
        PrecisionCase{24.000000005256, kFixed, 9, "24.000000005"},
        PrecisionCase{24.000000005256, kScientific, 0, "2e+001"},
        PrecisionCase{24.000000005256, kFixed, 0, "24"},
        PrecisionCase{0.125, kFixed, 2, "0.13"},
        PrecisionCase{-0.125, kFixed, 2, "-0.13"},
        PrecisionCase{2.5, kFixed, 0, "3"},
        PrecisionCase{0.5, kFixed, 0, "1"},
        PrecisionCase{0.49999999999999994, kFixed, 0, "0"}, // 17 digits: 4.9999999999999994
        PrecisionCase{0.4, kFixed, 0, "0"},
        PrecisionCase{9.5, kScientific, 0, "1e+001"},
        PrecisionCase{0.0005, kFixed, 3, "0.001"},
        PrecisionCase{0.0004999, kFixed, 3, "0.000"},
        PrecisionCase{1.00000000000005, kAutoFormat, 5, "1.0000000000001"},
        PrecisionCase{123456789012345678.0, kFixed, 5, "123456789012345680.00000"},
        // The precision does not matter to AutoFormat.
        PrecisionCase{2.0 / 3.0, kAutoFormat, 1, "0.66666666666667"},
        PrecisionCase{2.0 / 3.0, kAutoFormat, -3, "0.66666666666667"},
        // A negative precision is taken as omitted: six decimals.
        PrecisionCase{2.0 / 3.0, kFixed, -1, "0.666667"},
        PrecisionCase{2.0 / 3.0, kScientific, -2147483647 - 1, "6.666667e-001"},
        // Beyond 99 decimals nothing more is written.
        PrecisionCase{0.5, kFixed, 2147483647, RepeatedText("0.5", 98, '0')},
        PrecisionCase{0.5, kScientific, 100, RepeatedText("5.", 99, '0', "e-001")},
        PrecisionCase{2.0 / 3.0, kFixed, 99,
                      RepeatedText("0.66666666666666663", 82, '0')},
        PrecisionCase{2.0 / 3.0, kScientific, 99,
                      RepeatedText("6.6666666666666663", 83, '0', "e-001")},
        // Infinite and not-a-number read the same at any precision.
        PrecisionCase{kInf, kFixed, 99, "Infinity"},
        PrecisionCase{kNaN, kScientific, -1, "NaN"}));
// clang-format on

TEST(FormatResultFixedTest, WritesEveryIntegerDigitOfAHugeValue) {
    // The double nearest 1e300 has the 17-digit string 1.0000000000000001e300.
    const std::string integer = RepeatedText(RepeatedText("1", 15, '0', "1"), 284, '0');
    // The integer part is 17 digits, a 1, fifteen zeros and a 1, then 284 zeros: 301 digits in
    // all, as 1e300 needs.
    EXPECT_EQ(FormatResult(1e300, kFixed, 5), integer + ".00000");
    // With no decimals the point is left out too.
    EXPECT_EQ(FormatResult(-1e300, kFixed, 0), "-" + integer);
    EXPECT_EQ(FormatResult(1e300, kFixed, 99), RepeatedText(integer + ".", 99, '0'));
    // The closing 1 is the seventeenth digit, so it is lost in AutoFormat's 14 digits and appears
    // in the scientific form with 16 decimals below.
    EXPECT_EQ(FormatResult(1e300, kAutoFormat, 5), "1e+300");
    EXPECT_EQ(FormatResult(1e300, kScientific, 16), "1.0000000000000001e+300");
}

TEST(FormatResultFormatTest, OtherFormatsWriteNothing) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // elements of the braces must have one type.
    for (int format : {-1, 5, 100, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(FormatResult(1.5, format, 5), std::nullopt) << format;
        // The format is judged before the value: even NaN, which has a text in the known formats,
        // gives none here.
        EXPECT_EQ(FormatResult(kNaN, format, 5), std::nullopt) << format;
    }
}

TEST(FormatResultLocaleTest, WritesAPointWhateverTheLocale) {
    // A null name only asks for the current locale. The answer is copied because a later setlocale
    // call may overwrite the string it points to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    bool found = false;
    // Systems spell locale names differently. A call that fails leaves the locale as it was, and
    // the first that succeeds stays in effect after the loop.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = true;
            break;
        }
    }
    // Leaving here needs no restoring, since no call has changed the locale.
    if (!found) GTEST_SKIP() << "no comma-decimal locale is installed";
    // These are EXPECT and not ASSERT, so that a failure still reaches the line that restores the
    // locale.
    EXPECT_EQ(FormatResult(1234.5, kFixed, 2), "1234.50");
    EXPECT_EQ(FormatResult(1234.5, kScientific, 2), "1.23e+003");
    EXPECT_EQ(FormatResult(1234.5, kAutoFormat, 2), "1234.5");
    // The locale belongs to the whole process; without this, later tests in the same run would
    // work under the comma locale.
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace ambrel
