// Formatting a result for the output box.
#pragma once

#include <optional>
#include <string>

#include "conversion/fraction_format.h"

namespace ambrel {

enum ResultFormatKind : int { kAutoFormat = 0, kScientific = 1, kFixed = 2, kFraction = 3 };
inline constexpr int kDefaultPrecision = 5;
// The decimals offered to choose from: 1 to this.
inline constexpr int kOfferedPrecisions = 9;
// Decimals beyond this are not written, so a hand-edited precision cannot exhaust memory.
inline constexpr int kMaxPrecision = 99;

// How results are written: the format (kAutoFormat, kScientific, kFixed, kFraction), the
// decimals and the denominator of fractions. The format and the decimals may hold a value from
// elsewhere that is none of these (FormatResult then writes nothing); the denominator is always
// one offered.
struct ResultStyle {
    int format = kAutoFormat;
    int precision = kDefaultPrecision;
    int denominator = kDefaultDenominator;
};

constexpr bool IsResultFormat(int format) { return format >= kAutoFormat && format <= kFraction; }
constexpr bool IsOfferedPrecision(int precision) { return precision >= 1 && precision <= kOfferedPrecisions; }

// AutoFormat ("%1.14g"), Scientific ("%1.*e") or Fixed ("%1.*f") with digits taken from
// the value rounded to 17 significant digits and exponents of at least three digits; or
// Fraction of 1/`denominator` (FormatFraction), as AutoFormat where no fraction stands for
// the value. Returns nothing for a format other than 0 to 3.
std::optional<std::string> FormatResult(double value, int format, int precision, int denominator = kDefaultDenominator);
inline std::optional<std::string> FormatResult(double value, ResultStyle style) {
    return FormatResult(value, style.format, style.precision, style.denominator);
}

} // namespace ambrel
