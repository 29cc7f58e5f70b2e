// The Fraction result format: the nearest multiple of 1/D, reduced, written as the input box
// reads it ("5+11/16", "3/4", "7", "-11/4"), with a leading "~" when that is not the value
// itself.
#pragma once

#include <optional>
#include <string>

namespace ambrel {

// The denominators offered: 2, 4, ..., 128. Powers of two keep value x D exact in a double.
inline constexpr int kDefaultDenominator = 16;
inline constexpr int kSmallestDenominator = 2;
inline constexpr int kLargestDenominator = 128;

constexpr bool IsOfferedDenominator(int denominator) {
    for (int offered = kSmallestDenominator; offered <= kLargestDenominator; offered *= 2) {
        if (denominator == offered) return true;
    }
    return false;
}

// The fraction text, or nothing when no fraction of 1/D can stand for the value: not finite,
// so large that the numerator would not be a whole number in a double (the text would not read
// back exactly), or not zero but nearer to 0 than to 1/D (a "~0" would hide it completely).
// Negative values are improper fractions ("-11/4"): the input box reads "-2+3/4" as -1.25.
// A denominator that is not offered counts as the default.
//   FormatFraction(5.6875, 16)   -> "5+11/16"
//   FormatFraction(0.75, 16)     -> "3/4"      (reduced)
//   FormatFraction(7, 16)        -> "7"
//   FormatFraction(0, 16)        -> "0"
//   FormatFraction(0.3, 16)      -> "~5/16"    (the nearest sixteenth)
//   FormatFraction(6.99, 16)     -> "~7"
//   FormatFraction(-2.75, 16)    -> "-11/4"
//   FormatFraction(-0.3, 16)     -> "~-5/16"
//   FormatFraction(0.25, 2)      -> "~1/2"     (half a step rounds away from zero)
//   FormatFraction(-0.25, 2)     -> "~-1/2"
//   FormatFraction(0.01, 16)     -> nullopt    (nearer to 0 than to 1/16)
//   FormatFraction(1e300, 16)    -> nullopt
//   FormatFraction(inf, 16)      -> nullopt
//   FormatFraction(0.3, 3)       -> "~5/16"    (3 is not offered: sixteenths)
std::optional<std::string> FormatFraction(double value, int denominator);

} // namespace ambrel
