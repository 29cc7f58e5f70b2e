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
// Positions are slot - 1 and must already be within 0..n (or 0).
double ConvertValue(const Catalogue& catalogue, int row, int from, int to, double v);

} // namespace ambrel
