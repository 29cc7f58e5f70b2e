// The conversion rules. Each formula step is evaluated left to right exactly as written, so
// that results match to the last bit (0 Rankine to Rankine is not exactly 0).
#include "conversion/rules.h"

#include "catalogue/builtin_units.h"

namespace ambrel {
namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kRankineOffset = 459.67;
constexpr double kFahrenheitOffset = 32;

// A table slot index for a unit position; positions the row cannot hold count as the first unit.
int SlotOf(int position) { return position >= 0 && position + 1 < kSlotsPerRow ? position + 1 : 1; }

} // namespace

double ToCelsius(int position, double x) {
    switch (position) {
    case kCelsius:
        return x;
    case kFahrenheit:
        return (x - kFahrenheitOffset) / 9 * 5;
    case kKelvin:
        return x - kKelvinOffset;
    case kRankine:
        return (x - kRankineOffset - kFahrenheitOffset) / 9 * 5;
    case kReaumur:
        return x * 5 / 4;
    default:
        return kUnknownPosition;
    }
}

double FromCelsius(int position, double x) {
    switch (position) {
    case kCelsius:
        return x;
    case kFahrenheit:
        return x / 5 * 9 + kFahrenheitOffset;
    case kKelvin:
        return x + kKelvinOffset;
    case kRankine:
        return x / 5 * 9 + kFahrenheitOffset + kRankineOffset;
    case kReaumur:
        return x * 4 / 5;
    default:
        return kUnknownPosition;
    }
}

double ToUValueMetric(int position, double x) {
    switch (position) {
    case kRValueImperial:
        return 1 / (x * kRValueFactor);
    case kRValueMetric:
        return 1 / x;
    case kUValueImperial:
        return x / kRValueFactor;
    case kUValueMetric:
        return x;
    default:
        return kUnknownPosition;
    }
}

double FromUValueMetric(int position, double x) {
    switch (position) {
    case kRValueImperial:
        return 1 / (x * kRValueFactor);
    case kRValueMetric:
        return 1 / x;
    case kUValueImperial:
        return x * kRValueFactor;
    case kUValueMetric:
        return x;
    default:
        return kUnknownPosition;
    }
}

double ConvertValue(const Catalogue& catalogue, int row, int from, int to, double v) {
    row = RowOrFirst(row);
    switch (RuleOfCategory(catalogue.UnitNames[row][0])) {
    case ConversionRule::Temperature:
        return FromCelsius(to, ToCelsius(from, v));
    case ConversionRule::ThermalConductance:
        return FromUValueMetric(to, ToUValueMetric(from, v));
    case ConversionRule::Factors:
        break;
    }
    const auto& factors = catalogue.UnitFactors[row];
    return (v * factors[SlotOf(from)]) / factors[SlotOf(to)];
}

} // namespace ambrel
