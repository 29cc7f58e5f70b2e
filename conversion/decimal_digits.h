// The decimal digits a result is written from: the value correctly rounded to 17 significant
// digits, every digit further down taken as 0, and any shorter rounding done on that string
// with a 5 rounding up in magnitude (so 0.125 to two decimals is 0.13).
#pragma once

#include <array>

namespace ambrel {

inline constexpr int kSignificantDigits = 17;

struct DecimalDigits {
    std::array<char, kSignificantDigits> digits{}; // most significant first, '0'..'9'
    int count = 0;                                 // digits[0..count) hold the value; every later digit is 0
    int exponent = 0; // digits[0] stands for that digit times 10^exponent (0 for a zero value)
    bool negative = false;

    // The digit at `index` (0 is the most significant); '0' outside the held digits.
    char At(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

// The 17 significant digits of a finite value; a negative zero keeps its sign.
DecimalDigits SeventeenDigits(double finite);

// Keeps `keep` significant digits (0 or fewer keeps none: the value becomes 0, or one unit
// of the first dropped place when that place holds a 5 or more and `keep` is 0).
void RoundHalfUp(DecimalDigits& decimal, int keep);

} // namespace ambrel
