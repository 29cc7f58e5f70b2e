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
std::optional<std::string> FormatFraction(double value, int denominator);

} // namespace ambrel
