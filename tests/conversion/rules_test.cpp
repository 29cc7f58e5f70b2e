/*
 * Checks unit conversion at three levels: the single formula steps for temperature and thermal
 * conductance, whole conversions on the built-in catalogue as the user sees them, and ConvertValue
 * on a row filled by hand. The built-in cases run the full path: names are looked up, the input
 * text is parsed, the value is converted and the result is formatted. The hand-filled rows isolate
 * how ConvertValue picks a formula or the linear rule, and what it does with zero factors and
 * positions out of range. Units are counted from 0 for the conversion functions but from 1 in the
 * catalogue's tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "catalogue/catalogue.h"
#include "conversion/format_result.h"
#include "conversion/parse_value.h"
#include "conversion/rules.h"

namespace ambrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Temperature positions: 0 Celsius, 1 Fahrenheit, 2 Kelvin, 3 Rankine, 4 Reaumur.
// Thermal conductance positions: 0 R-value (imperial), 1 R-value (metric),
// 2 U-value (imperial), 3 U-value (metric).
struct StepCase {
    const char* name;
    // All four step functions take a position and a value, so one table can hold them all.
    std::function<double(int, double)> step;
    int position;
    double x;
    double expected;
};

// The test list shows the step and its arguments instead of a dump of the case's bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name << "(" << c.position << ", " << c.x << ")"; }

class FormulaStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FormulaStepTest, GivesTheValueOfTheFormula) {
    const StepCase& c = GetParam();
    // The comparison is exact, infinity included. Each expected value must therefore be the very
    // double that the formula's order of operations yields.
    EXPECT_EQ(c.step(c.position, c.x), c.expected) << c.name << "(" << c.position << ", " << c.x << ")";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaStepTest,
    ::testing::Values(
        StepCase{"ToCelsius", ToCelsius, 0, 21.5, 21.5},
        StepCase{"ToCelsius", ToCelsius, 1, 212, 100},
        StepCase{"ToCelsius", ToCelsius, 2, 0, -273.15},
        StepCase{"ToCelsius", ToCelsius, 3, 491.67, 0},
        StepCase{"ToCelsius", ToCelsius, 4, 80, 100},
        StepCase{"ToCelsius", ToCelsius, 5, 10, -999},
        StepCase{"ToCelsius", ToCelsius, -1, 10, -999},
        StepCase{"FromCelsius", FromCelsius, 0, -40, -40},
        StepCase{"FromCelsius", FromCelsius, 1, 100, 212},
        StepCase{"FromCelsius", FromCelsius, 1, -40, -40},
        StepCase{"FromCelsius", FromCelsius, 2, 0, 273.15},
        StepCase{"FromCelsius", FromCelsius, 3, 0, 491.67},
        StepCase{"FromCelsius", FromCelsius, 4, 100, 80},
        StepCase{"FromCelsius", FromCelsius, 5, 10, -999},
        StepCase{"FromCelsius", FromCelsius, 1000, 10, -999},
        StepCase{"ToUValueMetric", ToUValueMetric, 0, 1 / kRValueFactor, 1},
        StepCase{"ToUValueMetric", ToUValueMetric, 1, 4, 0.25},
        StepCase{"ToUValueMetric", ToUValueMetric, 1, 0, kInf},
        StepCase{"ToUValueMetric", ToUValueMetric, 2, kRValueFactor, 1},
        StepCase{"ToUValueMetric", ToUValueMetric, 3, 7.5, 7.5},
        StepCase{"ToUValueMetric", ToUValueMetric, 4, 7.5, -999},
        StepCase{"FromUValueMetric", FromUValueMetric, 0, 0, kInf},
        StepCase{"FromUValueMetric", FromUValueMetric, 1, 0.5, 2},
        StepCase{"FromUValueMetric", FromUValueMetric, 2, 1, 0.176110184},
        StepCase{"FromUValueMetric", FromUValueMetric, 3, -2, -2},
        StepCase{"FromUValueMetric", FromUValueMetric, -7, 1, -999}));
// clang-format on

// The conversions the user sees, on the built-in catalogue, shown with AutoFormat.
struct ConversionCase {
    std::string category;
    std::string from;
    std::string to;
    // Text as typed, so it may be a sum such as "2+3/4" or empty, which counts as 0 and gives 32
    // Fahrenheit from Celsius.
    std::string input;
    std::string shown;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.category << ": " << ::testing::PrintToString(c.input) << " " << c.from << " to " << c.to;
}

class BuiltInConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(BuiltInConversionTest, ShowsTheExpectedResult) {
    const ConversionCase& c = GetParam();
    const Catalogue catalogue;
    const auto row = FindCategoryByName(catalogue, c.category);
    // The lookup may find nothing. The assertion ends the test before the empty result is
    // dereferenced.
    ASSERT_TRUE(row) << c.category;
    const auto from = FindUnitByName(catalogue, *row, c.from);
    const auto to = FindUnitByName(catalogue, *row, c.to);
    ASSERT_TRUE(from && to) << c.from << " / " << c.to;
    // The lookup gives the slot in the row, where slot 0 belongs to the category itself.
    // ConvertValue wants the unit's position, so slot 1 becomes position 0.
    const double result = ConvertValue(catalogue, *row, *from - 1, *to - 1, ParseValue(c.input));
    EXPECT_EQ(FormatResult(result, kAutoFormat, kDefaultPrecision), c.shown)
        << c.category << ": " << c.input << " " << c.from << " to " << c.to;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, BuiltInConversionTest,
    ::testing::Values(
        ConversionCase{"Distance", "Miles", "Kilometers", "1", "1.609344"},
        ConversionCase{"Distance", "Kilometers", "Meters", "1", "1000"},
        ConversionCase{"Distance", "Feet", "Feet", "1", "1"},
        ConversionCase{"Distance", "Miles", "Kilometers", "2+3/4", "4.425696"},
        // Both factors are rounded decimals, so a day is not exactly 24 hours.
        ConversionCase{"Time", "Days", "Hours", "1", "24.000000005256"},
        ConversionCase{"Temperature", "Celsius", "Fahrenheit", "100", "212"},
        ConversionCase{"Temperature", "Celsius", "Kelvin", "0", "273.15"},
        ConversionCase{"Temperature", "Fahrenheit", "Celsius", "98.6", "37"},
        ConversionCase{"Temperature", "Kelvin", "Fahrenheit", "0", "-459.67"},
        // Always through Celsius, also between the same unit.
        ConversionCase{"Temperature", "Rankine", "Rankine", "0", "-5.6843418860808e-014"},
        ConversionCase{"Temperature", "Fahrenheit", "Fahrenheit", "1", "1"},
        ConversionCase{"Temperature", "Celsius", "Fahrenheit", "", "32"},
        ConversionCase{"Temperature", "Reaumur", "Celsius", "80", "100"},
        ConversionCase{"Thermal Conductance (buildings)", "U-value (metric)", "R-value (imperial)",
                       "1", "5.6782633308702"},
        ConversionCase{"Thermal Conductance (buildings)", "R-value (imperial)", "R-value (metric)",
                       "20", "3.52220368"},
        ConversionCase{"Thermal Conductance (buildings)", "R-value (metric)", "U-value (metric)",
                       "0", "Infinity"}));
// clang-format on

// A custom row filled by hand: the rule is chosen by the category's name alone.
class HandFilledRowTest : public ::testing::Test {
protected:
    static constexpr int kRow = 37;

    // Lays out a row as the tables expect it: slot 0 holds the category's name and the number of
    // units, and the units follow from slot 1. Fill("Widgets", {2, 8}) writes the factors 2, 2, 8,
    // the first being the count. Slots beyond the list keep what they held, so a second call with
    // a shorter list leaves old units behind.
    void Fill(const std::string& name, std::initializer_list<double> factors) {
        catalogue.UnitNames[kRow][0] = name;
        catalogue.UnitFactors[kRow][0] = static_cast<double>(factors.size());
        int slot = 1;
        for (double factor : factors) {
            catalogue.UnitNames[kRow][slot] = "Unit " + std::to_string(slot);
            catalogue.UnitFactors[kRow][slot++] = factor;
        }
    }

    // Built anew for each test, as the fixture is, so rows changed by one test do not reach the
    // next.
    Catalogue catalogue;
};

TEST_F(HandFilledRowTest, LinearMultipliesFirstThenDivides) {
    Fill("Widgets", {3, 3, 0.1});
    // 0.1 x 3 / 3 is not 0.1 in doubles; 0.1 x (3 / 3) would be.
    EXPECT_EQ(ConvertValue(catalogue, kRow, 0, 1, 0.1), 0.1 * 3 / 3);
    // Guards the example itself: 0.1 x 3 / 3 gives 0.10000000000000002. If it came out as 0.1, the
    // line above could not tell the two orders apart.
    EXPECT_NE(ConvertValue(catalogue, kRow, 0, 1, 0.1), 0.1);
    // Position 2 has the factor 0.1 and position 0 the factor 3: 30 x 0.1 / 3 = 1.
    EXPECT_EQ(ConvertValue(catalogue, kRow, 2, 0, 30), 1);
}

TEST_F(HandFilledRowTest, ZeroFactorsDivideByZero) {
    Fill("Widgets", {2, 0});
    // 1 x 2 / 0 is infinity, while the next line computes 0 / 0. Neither is caught as an error.
    EXPECT_EQ(ConvertValue(catalogue, kRow, 0, 1, 1), kInf);
    EXPECT_TRUE(std::isnan(ConvertValue(catalogue, kRow, 1, 1, 1)));
}

TEST_F(HandFilledRowTest, ARowWithoutUnitsGivesNotANumber) {
    Fill("Empty", {});
    EXPECT_TRUE(std::isnan(ConvertValue(catalogue, kRow, 0, 0, 5)));
}

TEST_F(HandFilledRowTest, NamedTemperatureConvertsByFormula) {
    // With every factor 1 the linear rule would return the input unchanged, so 212 for 100 can
    // come only from the formula.
    Fill("Temperature", {1, 1, 1, 1, 1, 1});
    EXPECT_EQ(ConvertValue(catalogue, kRow, 0, 1, 100), 212);
    // A sixth unit is unknown to the formula: -999 Celsius, then to Fahrenheit.
    EXPECT_EQ(ConvertValue(catalogue, kRow, 5, 0, 100), -999);
    // The -999 for an unknown source unit is treated as a temperature by the second step: -999 / 5
    // x 9 + 32 = -1766.2. An unknown target, as in the next line, yields a plain -999.
    EXPECT_EQ(ConvertValue(catalogue, kRow, 5, 1, 100), -999.0 / 5 * 9 + 32);
    EXPECT_EQ(ConvertValue(catalogue, kRow, 0, 5, 100), -999);
}

TEST_F(HandFilledRowTest, NamedThermalConductanceConvertsByFormula) {
    // Five units, one more than the formula knows, so that position 4 exists in the row and still
    // has no formula.
    Fill("Thermal Conductance (buildings)", {1, 1, 1, 1, 1});
    EXPECT_EQ(ConvertValue(catalogue, kRow, 1, 3, 4), 0.25);
    EXPECT_EQ(ConvertValue(catalogue, kRow, 4, 3, 4), -999);
}

TEST_F(HandFilledRowTest, OtherSpellingsConvertLinearly) {
    // These differ from the special names by case, a trailing space or a missing ending. The match
    // must be exact.
    for (const char* name : {"temperature", "Temperature ", "Thermal Conductance"}) {
        Fill(name, {2, 8});
        // Linear: 100 x 2 / 8 = 25. The temperature formula would give 212.
        EXPECT_EQ(ConvertValue(catalogue, kRow, 0, 1, 100), 25) << name;
    }
}

TEST_F(HandFilledRowTest, PositionsOutsideTheRowCountAsTheFirstUnit) {
    Fill("Widgets", {2, 8});
    // The last slot of the row gets a factor although the count in slot 0 says 2 units, which
    // shows which of the two limits a position.
    catalogue.UnitFactors[kRow][kSlotsPerRow - 1] = 1000;
    EXPECT_EQ(ConvertValue(catalogue, kRow, -5, 1, 100), 25);
    // This position would be slot kSlotsPerRow, one past the end, so the first unit's factor 2 is
    // used: 100 x 2 / 8 = 25.
    EXPECT_EQ(ConvertValue(catalogue, kRow, kSlotsPerRow - 1, 1, 100), 25);
    // The last slot is still inside the row, so its factor is used despite the count: 100 x 1000 /
    // 8 = 12500.
    EXPECT_EQ(ConvertValue(catalogue, kRow, kSlotsPerRow - 2, 1, 100), 12500);
}

TEST(ConvertValueRowTest, ARowOutsideTheTablesCountsAsTheFirst) {
    const Catalogue catalogue;
    // kCategoryRows is one past the last row. The units stay in range here, so only the row is
    // corrected.
    EXPECT_EQ(ConvertValue(catalogue, kCategoryRows, 0, 1, 3), ConvertValue(catalogue, 0, 0, 1, 3));
    EXPECT_EQ(ConvertValue(catalogue, -1, 1, 0, 3), ConvertValue(catalogue, 0, 1, 0, 3));
}

} // namespace
} // namespace ambrel
