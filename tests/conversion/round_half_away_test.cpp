#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "conversion/round_half_away.h"

namespace ambrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMin = std::numeric_limits<double>::min();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
constexpr double kTwoTo52 = 4503599627370496.0;

struct RoundCase {
    double value;
    double nearest;
};

std::string ShortestText(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void PrintTo(const RoundCase& c, std::ostream* os) { *os << ShortestText(c.value); }

// The same double, the sign of a zero included; any not-a-number matches another.
::testing::AssertionResult SameDouble(double expected, double actual) {
    if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ShortestText(actual) << " instead of " << ShortestText(expected);
}

class RoundHalfAwayTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfAwayTest, GivesTheNearestWholeNumber) {
    const RoundCase& c = GetParam();
    EXPECT_TRUE(SameDouble(c.nearest, RoundHalfAwayFromZero(c.value)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, RoundHalfAwayTest,
    ::testing::Values(
        // one unit in the last place short of a half: down, though value + 0.5 rounds to 1
        RoundCase{0.49999999999999994, 0},
        RoundCase{-0.49999999999999994, -0.0},
        RoundCase{1.4999999999999998, 1},
        RoundCase{-2.4999999999999996, -2},
        // halves go away from zero, never to even
        RoundCase{0.5, 1},
        RoundCase{-0.5, -1},
        RoundCase{1.5, 2},
        RoundCase{2.5, 3},
        RoundCase{-2.5, -3},
        RoundCase{0.5000000000000001, 1},
        RoundCase{-0.3, -0.0},
        // the last doubles with a fraction, and the first odd whole numbers past them, where
        // value + 0.5 is no longer exact
        RoundCase{kTwoTo52 - 0.5, kTwoTo52},
        RoundCase{kTwoTo52 - 1.5, kTwoTo52 - 1},
        RoundCase{-(kTwoTo52 - 0.5), -kTwoTo52},
        RoundCase{kTwoTo52 / 2 + 0.5, kTwoTo52 / 2 + 1},
        RoundCase{kTwoTo52 + 1, kTwoTo52 + 1},
        RoundCase{-(kTwoTo52 + 1), -(kTwoTo52 + 1)},
        RoundCase{2 * kTwoTo52 + 2, 2 * kTwoTo52 + 2},
        // the ends of the range
        RoundCase{1e300, 1e300},
        RoundCase{kMax, kMax},
        RoundCase{-kMax, -kMax},
        RoundCase{kMin, 0},
        RoundCase{-kMin, -0.0},
        RoundCase{kDenormal, 0},
        RoundCase{-kDenormal, -0.0},
        RoundCase{0.0, 0.0},
        RoundCase{-0.0, -0.0},
        RoundCase{kInf, kInf},
        RoundCase{-kInf, -kInf},
        RoundCase{kNaN, kNaN}));
// clang-format on

// Independent of any rounding function: floor and ceil are exact in every C library, and below
// 2^52 the distances to them are exact too.
double NearestByDistance(double value) {
    const double below = std::floor(value);
    const double above = std::ceil(value);
    const double down = value - below;
    const double up = above - value;
    if (down != up) return down < up ? below : above;
    return value < 0 ? below : above;
}

TEST(RoundHalfAwayByDistanceTest, EveryHalfAndItsNeighboursGoToTheNearerWholeNumber) {
    // Halves of both signs, and one unit in the last place either side, over a range of sizes
    // (at 2^51 the neighbours are whole numbers themselves).
    for (double base : {0.0, 1000.0, 1048576.0, 1099511627776.0, kTwoTo52 / 2}) {
        for (double sign : {1.0, -1.0}) {
            for (int k = 0; k < 300; ++k) {
                const double half = sign * (base + k + 0.5);
                for (double value : {half, std::nextafter(half, 0.0), std::nextafter(half, 2 * half)}) {
                    EXPECT_EQ(RoundHalfAwayFromZero(value), NearestByDistance(value)) << ShortestText(value);
                }
            }
        }
    }
}

} // namespace
} // namespace ambrel
