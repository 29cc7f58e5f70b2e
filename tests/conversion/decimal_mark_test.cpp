// The decimal comma at the edge: results as shown, typed texts as read.
#include "conversion/decimal_mark.h"

#include <gtest/gtest.h>

#include "conversion/format_result.h"
#include "conversion/parse_value.h"

namespace ambrel {
namespace {

// Each value is formatted once, with a point, and then shown both ways. Just the mark may differ:
// the exponent stays, and "2+11/16" has no mark to change. The last row asks for a fraction but
// gets a decimal text, which takes the comma too.
TEST(DecimalMarkTest, ResultsShowTheCommaOnlyWhereItIsInEffect) {
    // clang-format off
    const struct { double value; int format; int precision; const char* comma; const char* point; } cases[] = {
        {123.4567897689834, kAutoFormat, 5, "123,45678976898", "123.45678976898"},
        {0.000012, kAutoFormat, 5, "1,2e-005", "1.2e-005"},
        {1000, kAutoFormat, 5, "1000", "1000"},
        {123.4567897689834, kScientific, 5, "1,23457e+002", "1.23457e+002"},
        {1.609344, kFixed, 3, "1,609", "1.609"},
        {-0.03, kFixed, 1, "-0,0", "-0.0"},
        {2.6875, kFraction, 5, "2+11/16", "2+11/16"},
        {0.01, kFraction, 5, "0,01", "0.01"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A missing result becomes an empty text, which matches no row and so fails.
        const std::string written = FormatResult(c.value, c.format, c.precision).value_or("");
        EXPECT_EQ(ShownDecimals(written, true), c.comma) << c.value;
        EXPECT_EQ(ShownDecimals(written, false), c.point) << c.value;
    }
}

// With the comma in effect "2+1,5/3" is 2 + 1.5 / 3 = 2.5, and a typed point still works. Without
// it "1,5" reads as 1. A second comma ends the number: "1,234,5" gives 1.234.
TEST(DecimalMarkTest, TypedTextsTakeTheCommaAndThePointWhereTheCommaIsInEffect) {
    const struct {
        const char* typed;
        double comma;
        double point;
    } cases[] = {
        {"1,5", 1.5, 1},       {"1.5", 1.5, 1.5},    {"2,5e-3", 0.0025, 2},
        {"2+3/4", 2.75, 2.75}, {"1,5/2", 0.75, 0.5}, {"2+1,5/3", 2.5, 2 + 1.0 / 3},
        {"1,234,5", 1.234, 1}, {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseValue(ReadableDecimals(c.typed, true)), c.comma) << c.typed;
        EXPECT_EQ(ParseValue(ReadableDecimals(c.typed, false)), c.point) << c.typed;
    }
}

} // namespace
} // namespace ambrel
