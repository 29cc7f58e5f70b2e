// The conversion rules: linear through factors, or by formula through a pivot unit.
#pragma once

#include "catalogue/catalogue.h"

namespace ambrel {

inline constexpr double kRValueFactor = 0.176110184;
inline constexpr double kUnknownPosition = -999;

double ToCelsius(int position, double x);
double FromCelsius(int position, double x);
double ToUValueMetric(int position, double x);
double FromUValueMetric(int position, double x);

// Converts v from unit position `from` to position `to` of `row` by the row's ConversionRule.
// Positions are slot - 1 and must already be within 0..n (or 0). With the built-in catalogue,
// the category and the units by name, the formulas give:
//   ConvertValue("Temperature", "Celsius", "Fahrenheit", 100)  -> 212
//   ConvertValue("Temperature", "Fahrenheit", "Celsius", 98.6) -> 37
//   ConvertValue("Temperature", "Kelvin", "Fahrenheit", 0)     -> -459.66999999999996     (AutoFormat shows -459.67)
//   ConvertValue("Temperature", "Rankine", "Rankine", 0)       -> -5.684341886080802e-14  (through Celsius)
//   ConvertValue("Temperature", "Fahrenheit", "Fahrenheit", 1) -> 1.0000000000000036      (AutoFormat shows 1)
//   ConvertValue("Temperature", "Reaumur", "Celsius", 80)      -> 100
//   ConvertValue("Thermal Conductance (buildings)", "U-value (metric)", "R-value (imperial)", 1) -> 5.678263330870179
//   ConvertValue("Thermal Conductance (buildings)", "R-value (imperial)", "R-value (metric)", 20) -> 3.52220368
//   ConvertValue("Thermal Conductance (buildings)", "R-value (metric)", "U-value (metric)", 0) -> inf
//   ConvertValue("Thermal Conductance (buildings)", "U-value (imperial)", "U-value (imperial)", 1) -> 1
double ConvertValue(const Catalogue& catalogue, int row, int from, int to, double v);

} // namespace ambrel
