#include "conversion/decimal_digits.h"

#include <charconv>
#include <cmath>

namespace ambrel {

DecimalDigits SeventeenDigits(double finite) {
    // "d.dddddddddddddddde+XXX": std::to_chars rounds correctly and ignores the locale.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, std::fabs(finite), std::chars_format::scientific,
                                   kSignificantDigits - 1)
                         .ptr;
    DecimalDigits decimal;
    decimal.negative = std::signbit(finite);
    decimal.count = kSignificantDigits;
    decimal.digits[0] = text[0];
    for (int i = 1; i < kSignificantDigits; ++i) decimal.digits[i] = text[i + 1];
    const char* exponent = text + kSignificantDigits + 2; // past the digits, the point and "e"
    const bool negativeExponent = *exponent == '-';
    int magnitude = 0;
    for (const char* p = exponent + 1; p < end; ++p) magnitude = magnitude * 10 + (*p - '0');
    decimal.exponent = negativeExponent ? -magnitude : magnitude;
    return decimal;
}

void RoundHalfUp(DecimalDigits& decimal, int keep) {
    if (keep >= decimal.count) return;
    if (keep < 0) {
        decimal.count = 0;
        return;
    }
    const bool up = decimal.digits[keep] >= '5';
    decimal.count = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && decimal.digits[i] == '9') --i;
    if (i >= 0) {
        ++decimal.digits[i];
        decimal.count = i + 1; // the nines after it became zeros
        return;
    }
    // Every kept digit was a 9 (or none was kept): the value becomes one unit of the next place up.
    decimal.digits[0] = '1';
    decimal.count = 1;
    ++decimal.exponent;
}

} // namespace ambrel
