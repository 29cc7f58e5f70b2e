// Formatting a result for the output box.
#pragma once

#include <optional>
#include <string>

namespace ambrel {

enum ResultFormatKind : int { kAutoFormat = 0, kScientific = 1, kFixed = 2 };
inline constexpr int kDefaultPrecision = 5;
// The decimals offered to choose from: 1 to this.
inline constexpr int kOfferedPrecisions = 9;
// Decimals beyond this are not written, so a hand-edited precision cannot exhaust memory.
inline constexpr int kMaxPrecision = 99;

// How results are written: the format (kAutoFormat, kScientific, kFixed) and the decimals.
// Either may hold a value from elsewhere that is none of these (FormatResult then writes nothing).
struct ResultStyle {
    int format = kAutoFormat;
    int precision = kDefaultPrecision;
};

constexpr bool IsResultFormat(int format) { return format >= kAutoFormat && format <= kFixed; }
constexpr bool IsOfferedPrecision(int precision) { return precision >= 1 && precision <= kOfferedPrecisions; }

// AutoFormat ("%1.14g"), Scientific ("%1.*e") or Fixed ("%1.*f") with digits taken from
// the value rounded to 17 significant digits and exponents of at least three digits.
// Returns nothing for a format other than 0, 1, 2.
std::optional<std::string> FormatResult(double value, int format, int precision);

} // namespace ambrel
