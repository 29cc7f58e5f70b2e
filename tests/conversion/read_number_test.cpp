/*
 * Checks how text becomes a double: how much of a string ReadNumber takes, what value and sign it
 * gives, and whether ReadWholeNumber saw the whole text as a number. Two tables feed parameterized
 * tests, one row per text. Separate tests cover inputs too long for a table and a process locale
 * that writes a comma as the decimal point. Results are compared exactly, since correct rounding
 * is part of what is tested.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "conversion/parse_value.h"
#include "text/read_number.h"
#include "tests/support/repeated_text.h"

namespace ambrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    std::string text;
    // Zero stands both for a real zero and for text with no number at the front, so a row such as
    // "abc" expects 0.0, not an error.
    double expected;
};

// The test list shows the text instead of a dump of the case's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLongestDecimalPrefix) {
    const ReadCase& c = GetParam();
    const double got = ReadNumber(c.text);
    EXPECT_EQ(got, c.expected) << "text: \"" << c.text << "\"";
    // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign needs its own check: "-0" and "-1e-400"
    // must give a negative zero, while a lone "-" gives a positive one.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << "text: \"" << c.text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ReadNumberTest,
    ::testing::Values(
        ReadCase{"1.75", 1.75}, ReadCase{"", 0.0}, ReadCase{".", 0.0}, ReadCase{"e", 0.0},
        ReadCase{"-", 0.0}, ReadCase{"+", 0.0}, ReadCase{"-.", 0.0}, ReadCase{"abc", 0.0},
        ReadCase{"12abc", 12.0}, ReadCase{"1.", 1.0}, ReadCase{".5", 0.5}, ReadCase{"-.5", -0.5},
        ReadCase{"+7", 7.0}, ReadCase{"-0", -0.0}, ReadCase{"1.2e-5", 1.2e-5},
        ReadCase{"1.2E5", 120000.0}, ReadCase{"1.2e+5", 120000.0},
        // An exponent letter without digits is not part of the number.
        ReadCase{"5e", 5.0}, ReadCase{"5e+", 5.0}, ReadCase{"5e-x", 5.0}, ReadCase{"5E3x", 5000.0},
        // Only one point, only one sign.
        ReadCase{"1.2.3", 1.2}, ReadCase{"--1", 0.0}, ReadCase{"+-1", 0.0}, ReadCase{"1-2", 1.0},
        // The C white space set is skipped, nothing else.
        ReadCase{" \t\n\v\f\r42", 42.0}, ReadCase{"\xA0" "42", 0.0}, ReadCase{"- 1", 0.0},
        ReadCase{"4 2", 4.0},
        // No hexadecimal, no words, no thousands separator, no comma as the point.
        ReadCase{"0x1A", 0.0}, ReadCase{"0x1p3", 0.0}, ReadCase{"inf", 0.0},
        ReadCase{"-infinity", 0.0}, ReadCase{"nan", 0.0}, ReadCase{"NAN(1)", 0.0},
        ReadCase{"1,5", 1.0}, ReadCase{"1 000", 1.0},
        // Correct rounding and the ends of the double range.
        ReadCase{"0.1", 0.1}, ReadCase{"2.4000000005256", 2.4000000005256},
        ReadCase{"9007199254740993", 9007199254740992.0},
        ReadCase{"9007199254740993.0000000001", 9007199254740994.0},
        ReadCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
        ReadCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        ReadCase{"1e-310", 1e-310},
        ReadCase{"1e400", kInf}, ReadCase{"-1e400", -kInf}, ReadCase{"1e999999999999999999", kInf},
        ReadCase{"1.7976931348623159e308", kInf}, ReadCase{"1e-400", 0.0},
        ReadCase{"-1e-400", -0.0}, ReadCase{"0.0000000001e-320", 0.0},
        ReadCase{"1e-999999999999999999", 0.0}, ReadCase{"0e999999", 0.0},
        ReadCase{"00000000001e-330", 0.0}, ReadCase{"1000000000000e-330", 1e-318},
        ReadCase{"0.000000000001e320", 1e308}, ReadCase{"1e0000000000000000000000005", 1e5}));
// clang-format on

struct WholeCase {
    std::string text;
    // True when nothing but white space surrounds the number. "5e" is false because the number
    // ends after the 5 and the letter is left over.
    bool wholly;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class ReadWholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ReadWholeNumberTest, SaysWhetherTheNumberIsAllOfTheText) {
    const WholeCase& c = GetParam();
    EXPECT_EQ(ReadWholeNumber(c.text).wholly, c.wholly) << "text: \"" << c.text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ReadWholeNumberTest,
    ::testing::Values(
        WholeCase{"1.75", true}, WholeCase{" \t1.75 \r\n", true}, WholeCase{"-.5", true}, WholeCase{"1.", true},
        WholeCase{"+7", true}, WholeCase{"1.2e-5", true}, WholeCase{"1e400", true},
        WholeCase{"", false}, WholeCase{" ", false}, WholeCase{".", false}, WholeCase{"-", false},
        WholeCase{"e5", false}, WholeCase{"abc", false}, WholeCase{"1,5", false}, WholeCase{"1.2.3", false},
        WholeCase{"5e", false}, WholeCase{"5e+", false}, WholeCase{"4 2", false}, WholeCase{"12abc", false},
        WholeCase{"1\xA0", false}, WholeCase{"0x1A", false}));
// clang-format on

TEST(ReadNumberLongInputTest, ReadsVeryLongDigitStrings) {
    // A million digits: the reader must neither give up nor lose the rounding.
    EXPECT_EQ(ReadNumber(RepeatedText("0.", 1'000'000, '3')), 1.0 / 3.0);
    // Leading zeros carry no value, however many there are, so they must not use up any limit on
    // digits.
    EXPECT_EQ(ReadNumber(RepeatedText("", 1'000'000, '0', "7.5")), 7.5);
    // A 1 with 400 zeros is 1e400, above the largest double of about 1.8e308.
    EXPECT_EQ(ReadNumber(RepeatedText("1", 400, '0')), kInf);
    // The digits alone would overflow and the exponent alone would underflow. Only both together
    // give 1e400 x 1e-400 = 1, so the range may be judged only after they are combined.
    EXPECT_EQ(ReadNumber(RepeatedText("1", 400, '0', "e-400")), 1.0);
    // The 1 stands at the 401st decimal place. 1e-401 is far below half the smallest denormal, so
    // it rounds to zero.
    EXPECT_EQ(ReadNumber(RepeatedText("0.", 400, '0', "1")), 0.0);
    EXPECT_EQ(ReadNumber(RepeatedText("", 100'000, ' ', "-2.5")), -2.5);
}

TEST(ReadNumberLongInputTest, RoundsAHalfwayCaseDecidedFarDown) {
    // 2^53 + 1 lies exactly between two doubles; a 1 thousands of digits later decides upward.
    const std::string halfway = RepeatedText("9007199254740993.", 5000, '0');
    // An exact tie goes to the double with the even significand, here 2^53, and trailing zeros
    // must not disturb that.
    EXPECT_EQ(ReadNumber(halfway), 9007199254740992.0);
    EXPECT_EQ(ReadNumber(halfway + "1"), 9007199254740994.0);
}

// Restores the process's numeric locale when a test leaves.
class NumericLocale {
public:
    // A null name asks for the current locale without changing it. The answer is copied into a
    // string because a later setlocale call may overwrite the buffer it points to.
    NumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~NumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    // False means that the system lacks this locale. The current one then stays in force, so the
    // next name can be tried.
    bool Use(const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; }

private:
    std::string saved_;
};

TEST(ReadNumberLocaleTest, IgnoresACommaDecimalLocale) {
    // Declared before any switch, so the old locale comes back on each way out, the skip included.
    // Otherwise later tests in the process would run with a comma locale.
    NumericLocale locale;
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (locale.Use(name)) {
            found = true;
            break;
        }
    }
    // GTEST_SKIP returns from the test. Without a comma locale the checks below would pass without
    // proving anything.
    if (!found) GTEST_SKIP() << "no comma-decimal locale is installed";
    EXPECT_EQ(ReadNumber("1.75"), 1.75);
    // The comma ends the number even where the C library would read 1.75.
    EXPECT_EQ(ReadNumber("1,75"), 1.0);
    EXPECT_EQ(ParseValue("2+3/4"), 2.75);
}

} // namespace
} // namespace ambrel
