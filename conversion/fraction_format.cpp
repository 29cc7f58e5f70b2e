#include "conversion/fraction_format.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "conversion/round_half_away.h"

namespace ambrel {
namespace {

// Numerators up to 2^53 are whole doubles; their sixteenths (and any 1/D) then are exact too,
// and so is the sum the input box makes of "w+n/d".
constexpr double kLargestExactNumerator = 9007199254740992.0; // 2^53

} // namespace

std::optional<std::string> FormatFraction(double value, int denominator) {
    if (!IsOfferedDenominator(denominator)) denominator = kDefaultDenominator;
    const double scaled = value * denominator; // exact: D is a power of two
    if (!std::isfinite(scaled) || std::fabs(scaled) > kLargestExactNumerator) return std::nullopt;
    const double nearest = RoundHalfAwayFromZero(scaled);
    if (nearest == 0 && value != 0) return std::nullopt;

    std::int64_t numerator = static_cast<std::int64_t>(nearest);
    std::int64_t reduced = denominator;
    const std::int64_t common = std::gcd(numerator, reduced);
    numerator /= common;
    reduced /= common;

    std::string text = nearest == scaled ? "" : "~";
    if (reduced == 1 || numerator < 0) {
        // A whole number, or an improper fraction: the input box reads a mixed "-2+3/4" as -1.25.
        text += std::to_string(numerator);
    } else {
        const std::int64_t whole = numerator / reduced;
        if (whole != 0) text += std::to_string(whole) + '+';
        text += std::to_string(numerator % reduced);
    }
    if (reduced != 1) text += '/' + std::to_string(reduced);
    return text;
}

} // namespace ambrel
