// Formatting a result for the output box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/fraction_format.h"
#include "conversion/result_formats.h"

namespace ambrel {

inline constexpr int kDefaultPrecision = 5;
// The decimals offered to choose from: 1 to this.
inline constexpr int kOfferedPrecisions = 9;
// Decimals beyond this are not written, so a hand-edited precision cannot exhaust memory.
inline constexpr int kMaxPrecision = 99;

// How results are written: the format (a kind of kResultFormats), the
// decimals and the denominator of fractions. The format and the decimals may hold a value from
// elsewhere that is none of these (FormatResult then writes nothing); the denominator is always
// one offered.
struct ResultStyle {
    int format = kAutoFormat;
    int precision = kDefaultPrecision;
    int denominator = kDefaultDenominator;
};

constexpr bool IsOfferedPrecision(int precision) { return precision >= 1 && precision <= kOfferedPrecisions; }

// AutoFormat ("%1.14g"), Scientific ("%1.*e") or Fixed ("%1.*f") with digits taken from
// the value rounded to 17 significant digits and exponents of at least three digits; or
// Fraction of 1/`denominator` (FormatFraction), as AutoFormat where no fraction stands for
// the value. Returns nothing for a number no format has. For example (AutoFormat ignores
// the precision):
//   FormatResult(0.00001, kAutoFormat, 5)                -> "1e-005"    (three exponent digits)
//   FormatResult(1e20, kAutoFormat, 5)                   -> "1e+020"
//   FormatResult(0.0001, kAutoFormat, 5)                 -> "0.0001"
//   FormatResult(9.999999999999e-05, kAutoFormat, 5)     -> "9.999999999999e-005"
//   FormatResult(9.999999999999999e-05, kAutoFormat, 5)  -> "0.0001"    (14 digits round up to 1e-4)
//   FormatResult(99999999999999, kAutoFormat, 5)         -> "99999999999999"
//   FormatResult(99999999999999.5, kAutoFormat, 5)       -> "1e+014"    (14 digits round up to 1e14)
//   FormatResult(123456789012345678, kAutoFormat, 5)     -> "1.2345678901235e+017"
//   FormatResult(0.6666666666666666, kAutoFormat, 5)     -> "0.66666666666667"
//   FormatResult(1000, kScientific, 5)                   -> "1.00000e+003"
//   FormatResult(24.000000005256, kScientific, 1)        -> "2.4e+001"
//   FormatResult(1.609344, kFixed, 5)                    -> "1.60934"
//   FormatResult(0.125, kFixed, 2)                       -> "0.13"      (a tie in the digits rounds up)
//   FormatResult(2.675, kFixed, 2)                       -> "2.67"      (the double is just below 2.675)
//   FormatResult(-0.03, kFixed, 1)                       -> "-0.0"
//   FormatResult(123456789012345678, kFixed, 1)          -> "123456789012345680.0"  (17 digits, then zeros)
//   FormatResult(1e20, kFixed, 5)                        -> "100000000000000000000.00000"
//   FormatResult(-inf, kFixed, 5)                        -> "-Infinity"
//   FormatResult(nan, kScientific, 5)                    -> "NaN"
//   FormatResult(2.6875, kFraction, 5, 16)               -> "2+11/16"
//   FormatResult(0.01, kFraction, 5, 16)                 -> "0.01"      (no sixteenth stands for it)
//   FormatResult(0.24999999999999997, kFraction, 5, 2)   -> "0.25"      (just short of half a step)
//   FormatResult(1, 5, 5)                                -> nullopt
std::optional<std::string> FormatResult(double value, int format, int precision, int denominator = kDefaultDenominator);
inline std::optional<std::string> FormatResult(double value, ResultStyle style) {
    return FormatResult(value, style.format, style.precision, style.denominator);
}

// A result in `unit` of `category` (the built-in catalogue's English names): in Mixed units the
// unit's parts (FormatMixed) where it has a layout and they can stand for the value; else as
// above, Mixed units as AutoFormat. So 5.90625 in Mixed units of 1/16 is "5 ft 10+7/8 in" in
// Feet of Distance and "5.90625" in Meters.
std::optional<std::string> FormatResult(double value, ResultStyle style, std::string_view category,
                                        std::string_view unit);

} // namespace ambrel
