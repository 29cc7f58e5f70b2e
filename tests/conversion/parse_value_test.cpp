#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "conversion/parse_value.h"
#include "tests/support/repeated_text.h"

namespace ambrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ParseCase {
    std::string text;
    double expected; // NaN means "not a number"
};

// The test list shows the typed text instead of a dump of the case's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class ParseValueTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseValueTest, GivesTheNumberTheStepsDefine) {
    const ParseCase& c = GetParam();
    const double got = ParseValue(c.text);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << "text: \"" << c.text << "\" gave " << got;
    } else {
        EXPECT_EQ(got, c.expected) << "text: \"" << c.text << "\"";
    }
}

// The typed texts the input box can hold, and what each one converts as.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ParseValueTest,
    ::testing::Values(
        ParseCase{"1.75", 1.75}, ParseCase{"1.2e-5", 0.000012}, ParseCase{"1.2e+5", 120000},
        ParseCase{"1.2E+5", 120000}, ParseCase{"1.2E5", 120000}, ParseCase{"7/8", 0.875},
        ParseCase{"2+3/4", 2.75}, ParseCase{"-3/4", -0.75},
        ParseCase{"-2+3/4", -1.25}, // the whole part plus the fraction, not minus 2 3/4
        ParseCase{"+5", 5}, ParseCase{"+3/4", 0.75}, ParseCase{"", 0}, ParseCase{".", 0},
        ParseCase{"e", 0}, ParseCase{"-", 0}, ParseCase{"12abc", 12},
        ParseCase{"/8", 0},  // empty numerator
        ParseCase{"7/", 7},  // empty denominator counts as 1
        ParseCase{"7/0", 0}, ParseCase{"7/0.0", kInf}, ParseCase{"0/00", kNaN},
        ParseCase{"3-1/4", 0},      // a minus inside the numerator
        ParseCase{"-3-1/4", -0.75}, // the first minus leads; the reader stops at the second
        ParseCase{"1e-3/4", 0.00025}, ParseCase{"1E-3/4", 0.00025},
        ParseCase{"1/2/4", 0.5}, ParseCase{"2+", 2}, ParseCase{"2+3", 5},
        ParseCase{"1+2+3", 3}, // the text after the first plus reads as 2
        ParseCase{"1e5+2", 100002}, ParseCase{"2+1e+5", 100002}, ParseCase{"2+/4", 2},
        ParseCase{"2+3/", 5}, ParseCase{"2+3/0", 2},
        ParseCase{"3/4+2", 3}, // the slash before the plus: the whole part "3/4" reads as 3
        ParseCase{" 2+ 3/ 4", 2.75},
        // Zero denominators that are not the single character "0" divide by zero.
        ParseCase{"7/00", kInf}, ParseCase{"7/ 0", kInf}, ParseCase{"-7/0.0", -kInf},
        ParseCase{"2+3/0.0", kInf}, ParseCase{"2+0/0.0", kNaN},
        // Only the plus right after the first exponent letter, or a leading one, is dropped.
        ParseCase{"+1e5", 100000}, ParseCase{"1e5+1e+5", 200000}, ParseCase{"++5", 5},
        ParseCase{"2e+3/4", 500}, ParseCase{"+2+3/4", 2.75}, ParseCase{"e+5", 0},
        // A minus inside a numerator with an exponent letter stays.
        ParseCase{"2e1-1/4", 5}, ParseCase{"3 -1/4", 0}, ParseCase{"5/-2", -2.5},
        ParseCase{"2+-3/4", 1.25}, ParseCase{"abc/4", 0}));
// clang-format on

struct WhollyCase {
    std::string text;
    bool whollyANumber;
};

void PrintTo(const WhollyCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class TypedValueTest : public ::testing::TestWithParam<WhollyCase> {};

TEST_P(TypedValueTest, SaysWhetherAllOfTheTextTookPart) {
    const WhollyCase& c = GetParam();
    const TypedValue typed = ReadTypedValue(c.text);
    EXPECT_EQ(typed.whollyANumber, c.whollyANumber) << "text: \"" << c.text << "\"";
    // The same number as the input box converts, bit for bit.
    const double parsed = ParseValue(c.text);
    EXPECT_TRUE(std::memcmp(&typed.value, &parsed, sizeof parsed) == 0) << "text: \"" << c.text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, TypedValueTest,
    ::testing::Values(
        // Every form the box's tooltip names, blanks around the numbers, and the pieces that
        // the steps fill in when they are empty.
        WhollyCase{"1.75", true}, WhollyCase{"1.2e-5", true}, WhollyCase{"1.2E+5", true},
        WhollyCase{"7/8", true}, WhollyCase{"2+3/4", true}, WhollyCase{"-3/4", true},
        WhollyCase{"-2+3/4", true}, WhollyCase{"+5", true}, WhollyCase{"+3/4", true},
        WhollyCase{" 2+ 3/ 4", true}, WhollyCase{" 2 + 3 / 4 ", true}, WhollyCase{"1.5\t", true},
        WhollyCase{"7/", true}, WhollyCase{"2+", true}, WhollyCase{"2+3/", true}, WhollyCase{"2+3", true},
        WhollyCase{"+1e5", true}, WhollyCase{"2+1e+5", true}, WhollyCase{"1e5+1e+5", true},
        WhollyCase{"1e-3/4", true}, WhollyCase{"5/-2", true}, WhollyCase{"2+-3/4", true},
        WhollyCase{"1.", true}, WhollyCase{".5", true},
        // Zero denominators other than the text "0" divide: the text is still all number.
        WhollyCase{"7/0.0", true}, WhollyCase{"0/00", true}, WhollyCase{"7/ 0", true},
        // No number at all.
        WhollyCase{"", false}, WhollyCase{" ", false}, WhollyCase{".", false}, WhollyCase{"e", false},
        WhollyCase{"-", false}, WhollyCase{"abc", false}, WhollyCase{"+", false}, WhollyCase{"e+5", false},
        // Characters the reader ignores.
        WhollyCase{"12abc", false}, WhollyCase{"1,5", false}, WhollyCase{"1..2", false},
        WhollyCase{"5e", false}, WhollyCase{"1 2", false}, WhollyCase{"1/2/4", false},
        WhollyCase{"1+2+3", false}, WhollyCase{"-3-1/4", false}, WhollyCase{"2e1-1/4", false},
        WhollyCase{"2+3/4x", false}, WhollyCase{"x2+3/4", false}, WhollyCase{"2+3x/4", false},
        WhollyCase{"7/ ", false}, WhollyCase{"2+ ", false}, WhollyCase{std::string("4\0" "2", 3), false},
        // A fraction the steps drop, wholly or for 0.
        WhollyCase{"/8", false}, WhollyCase{"7/0", false}, WhollyCase{"3-1/4", false},
        WhollyCase{"3 -1/4", false}, WhollyCase{"abc/4", false}, WhollyCase{"2+/4", false},
        WhollyCase{"2+3/0", false}, WhollyCase{"3/4+2", false}));
// clang-format on

TEST(ParseValueLongInputTest, HandlesVeryLongTexts) {
    EXPECT_EQ(ParseValue(RepeatedText("0.", 200'000, '9')), 1.0);
    EXPECT_EQ(ParseValue(RepeatedText("1/", 200'000, '9')), 0.0);
    EXPECT_EQ(ParseValue(RepeatedText("", 200'000, '9', "+1/2")), kInf);
    EXPECT_EQ(ParseValue(std::string(100'000, '+')), 0.0);
    EXPECT_EQ(ParseValue(std::string(100'000, '/')), 0.0);
    EXPECT_EQ(ParseValue(RepeatedText("1", 100'000, '/')), kInf); // "//..." reads as 0
}

TEST(ParseValueAnyTextTest, AcceptsEveryByte) {
    // Control characters and bytes above 127 never break the parse.
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(ParseValue(all), 0.0);
    // clang-format off
    EXPECT_EQ(ParseValue(std::string("4\0" "2", 3)), 4.0);
    // clang-format on
}

} // namespace
} // namespace ambrel
