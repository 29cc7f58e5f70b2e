#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "conversion/format_result.h"
#include "conversion/fraction_format.h"
#include "conversion/parse_value.h"
#include "conversion/round_half_away.h"

namespace ambrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoTo53 = 9007199254740992.0;

struct FractionCase {
    double value;
    int denominator;
    std::string shown; // as the output box shows it in Fraction
};

std::string ShortestText(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void PrintTo(const FractionCase& c, std::ostream* os) { *os << ShortestText(c.value) << " in 1/" << c.denominator; }

class FractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionTest, ShowsTheNearestFractionAndReadsBackAsIt) {
    const FractionCase& c = GetParam();
    EXPECT_EQ(FormatResult(c.value, kFraction, kDefaultPrecision, c.denominator), c.shown);

    // The text after the mark, read as the input box reads it, is the shown fraction exactly:
    // the multiple of 1/D nearest to the value (the value itself when there is no mark), or,
    // where AutoFormat stands in, that text's own reading.
    const bool rounded = c.shown.starts_with('~');
    const double read = ParseValue(rounded ? c.shown.substr(1) : c.shown);
    const std::optional<std::string> fraction = FormatFraction(c.value, c.denominator);
    if (!fraction) {
        EXPECT_EQ(c.shown, FormatResult(c.value, kAutoFormat, kDefaultPrecision));
        return;
    }
    const double nearest = RoundHalfAwayFromZero(c.value * c.denominator) / c.denominator;
    EXPECT_EQ(read, nearest) << "read back from " << c.shown;
    EXPECT_EQ(rounded, nearest != c.value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FractionTest,
    ::testing::Values(
        // exact
        FractionCase{0.75, 16, "3/4"},
        FractionCase{5.6875, 16, "5+11/16"},
        FractionCase{2.5, 2, "2+1/2"},
        FractionCase{0.0625, 16, "1/16"},
        // whole, zero and minus zero
        FractionCase{7, 16, "7"},
        FractionCase{1e6, 128, "1000000"},
        FractionCase{0, 16, "0"},
        FractionCase{-0.0, 16, "0"},
        // rounded up and down, and to a whole number
        FractionCase{2.54, 16, "~2+9/16"},       // 40.64 sixteenths: up
        FractionCase{5.7, 16, "~5+11/16"},       // 91.2: down
        FractionCase{6.985, 16, "~7"},           // 111.76: up, to a whole number
        FractionCase{0.3, 4, "~1/4"},
        FractionCase{0.4, 4, "~1/2"},            // 1.6 quarters: up
        FractionCase{2.0 / 3.0, 8, "~5/8"},
        FractionCase{0.03125, 16, "~1/16"},      // half a sixteenth: away from zero
        FractionCase{1.6093440, 64, "~1+39/64"},
        // negative: improper fractions, as the input box reads "-2+3/4" as -1.25
        FractionCase{-0.75, 16, "-3/4"},
        FractionCase{-2.75, 16, "-11/4"},
        FractionCase{-459.67, 16, "~-7355/16"},
        FractionCase{-3, 8, "-3"},
        FractionCase{-0.03125, 16, "~-1/16"},
        // the largest denominators
        FractionCase{0.0078125, 128, "1/128"},
        FractionCase{3.0 + 127.0 / 128, 128, "3+127/128"},
        FractionCase{1.0 / 3.0, 128, "~43/128"},
        FractionCase{1.0 / 3.0, 64, "~21/64"},
        FractionCase{0.999, 128, "~1"},
        // the edges of the range, and the fall-back beyond them (as AutoFormat)
        FractionCase{kTwoTo53 / 16, 16, "562949953421312"},
        FractionCase{kTwoTo53 / 16 - 1.0 / 16, 16, "562949953421311+15/16"},
        FractionCase{-kTwoTo53 / 128, 128, "-70368744177664"},
        FractionCase{kTwoTo53 / 16 + 1, 16, "5.6294995342131e+014"},
        FractionCase{1e300, 2, "1e+300"},
        FractionCase{-1e20, 16, "-1e+020"},
        FractionCase{0.01, 16, "0.01"},          // nearer to 0 than to 1/16
        FractionCase{-0.001, 128, "-0.001"},
        FractionCase{1e-300, 128, "1e-300"},
        FractionCase{0.0039, 128, "0.0039"},     // just under half of 1/128
        // one unit in the last place nearer to 0 than half a step, and half a step itself
        FractionCase{-0.24999999999999997, 2, "-0.25"},
        FractionCase{0.12499999999999999, 4, "0.125"},
        FractionCase{0.0039062499999999996, 128, "0.00390625"},
        FractionCase{0.25, 2, "~1/2"},
        FractionCase{-0.25, 2, "~-1/2"},
        FractionCase{0.125, 4, "~1/4"},
        FractionCase{kInf, 16, "Infinity"},
        FractionCase{-kInf, 16, "-Infinity"},
        FractionCase{kNaN, 16, "NaN"}));
// clang-format on

// Half a step between two multiples of 1/D goes to the one farther from zero, and a value one
// unit in the last place off goes to the nearer one, whatever the sign, size and denominator.
TEST(FractionHalfStepTest, GoesAwayFromZeroAndItsNeighboursToTheNearerMultiple) {
    for (int denominator = kSmallestDenominator; denominator <= kLargestDenominator; denominator *= 2) {
        for (double steps : {0.0, 1.0, 2.0, 11.0, 127.0, 1000.0, 17592186044416.0 /* 2^44 */}) {
            for (double sign : {1.0, -1.0}) {
                // Between `steps` and `steps + 1` multiples of 1/D from zero.
                const double half = sign * (steps + 0.5) / denominator;
                const double inner = std::nextafter(half, 0.0);
                const double outer = std::nextafter(half, 2 * half);
                for (auto [value, multiple] : {std::pair{half, steps + 1}, {inner, steps}, {outer, steps + 1}}) {
                    const std::optional<std::string> shown = FormatFraction(value, denominator);
                    if (multiple == 0) {
                        EXPECT_EQ(shown, std::nullopt) << ShortestText(value) << " in 1/" << denominator;
                        continue;
                    }
                    ASSERT_TRUE(shown.has_value()) << ShortestText(value) << " in 1/" << denominator;
                    ASSERT_TRUE(shown->starts_with('~')) << *shown;
                    EXPECT_EQ(ParseValue(shown->substr(1)), sign * multiple / denominator)
                        << ShortestText(value) << " in 1/" << denominator << " shown as " << *shown;
                }
            }
        }
    }
}

TEST(FractionDenominatorTest, OnlyPowersOfTwoFrom2To128AreOffered) {
    for (int d : {2, 4, 8, 16, 32, 64, 128}) EXPECT_TRUE(IsOfferedDenominator(d)) << d;
    for (int d : {-16, 0, 1, 3, 10, 12, 256, 2147483647}) EXPECT_FALSE(IsOfferedDenominator(d)) << d;
}

TEST(FractionDenominatorTest, OneNotOfferedCountsAsSixteen) {
    for (int d : {-16, 0, 1, 3, 256}) {
        EXPECT_EQ(FormatResult(0.3, kFraction, 5, d), "~5/16") << d;
        EXPECT_EQ(FormatResult(0.3, ResultStyle{kFraction, 5, d}), "~5/16") << d;
    }
}

TEST(FractionDenominatorTest, TheStyleCarriesIt) {
    EXPECT_EQ(FormatResult(0.3, ResultStyle{kFraction, 5, 4}), "~1/4");
    EXPECT_EQ(FormatResult(0.3, ResultStyle{kFixed, 2, 4}), "0.30");
}

} // namespace
} // namespace ambrel
