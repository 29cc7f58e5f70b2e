// The output box's text: "%1.14g", "%1.*e" or "%1.*f" as the Windows C runtime writes
// them: digits from the 17-digit decimal string, half-up rounding on that string, exponents
// with at least three digits, and no length bound in Fixed.
#include "conversion/format_result.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "conversion/decimal_digits.h"
#include "conversion/mixed_units.h"

namespace ambrel {
namespace {

constexpr int kAutoSignificantDigits = 14;
constexpr int kOmittedPrecision = 6; // what the C conversions use for a negative precision

// "e+020", "e-005", "e+300".
void AppendExponent(std::string& out, int exponent) {
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    out += static_cast<char>('0' + magnitude / 100);
    out += static_cast<char>('0' + magnitude / 10 % 10);
    out += static_cast<char>('0' + magnitude % 10);
}

// One digit, the point and `decimals` digits, the exponent; `decimal` is already rounded.
std::string WriteScientific(const DecimalDigits& decimal, int decimals) {
    std::string out;
    out.reserve(static_cast<std::size_t>(decimals) + 8);
    if (decimal.negative) out += '-';
    out += decimal.At(0);
    if (decimals > 0) out += '.';
    for (int i = 1; i <= decimals; ++i) out += decimal.At(i);
    AppendExponent(out, decimal.exponent);
    return out;
}

// Every integer digit, the point and `decimals` digits; `decimal` is already rounded.
std::string WriteFixed(const DecimalDigits& decimal, int decimals) {
    std::string out;
    out.reserve(static_cast<std::size_t>(std::max(decimal.exponent, 0) + decimals) + 3);
    if (decimal.negative) out += '-';
    if (decimal.exponent < 0) {
        out += '0';
    } else {
        for (int i = 0; i <= decimal.exponent; ++i) out += decimal.At(i);
    }
    if (decimals > 0) out += '.';
    for (int place = 1; place <= decimals; ++place) out += decimal.At(decimal.exponent + place);
    return out;
}

// "%g" drops trailing zeros of the fraction, and the point when nothing follows it.
void RemoveTrailingZeros(std::string& text) {
    const std::size_t exponent = std::min(text.find('e'), text.size());
    if (text.find('.') >= exponent) return;
    std::size_t end = exponent;
    while (text[end - 1] == '0') --end;
    if (text[end - 1] == '.') --end;
    text.erase(end, exponent - end);
}

std::string FormatAuto(DecimalDigits decimal) {
    RoundHalfUp(decimal, kAutoSignificantDigits);
    const int exponent = decimal.exponent;
    std::string text = exponent < -4 || exponent >= kAutoSignificantDigits
                           ? WriteScientific(decimal, kAutoSignificantDigits - 1)
                           : WriteFixed(decimal, kAutoSignificantDigits - 1 - exponent);
    RemoveTrailingZeros(text);
    return text;
}

std::string FormatScientific(DecimalDigits decimal, int decimals) {
    RoundHalfUp(decimal, decimals + 1);
    return WriteScientific(decimal, decimals);
}

std::string FormatFixed(DecimalDigits decimal, int decimals) {
    RoundHalfUp(decimal, decimal.exponent + 1 + decimals);
    return WriteFixed(decimal, decimals);
}

std::string FormatNonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

int EffectivePrecision(int precision) {
    if (precision < 0) return kOmittedPrecision;
    return std::min(precision, kMaxPrecision);
}

} // namespace

std::optional<std::string> FormatResult(double value, int format, int precision, int denominator) {
    if (!IsResultFormat(format)) return std::nullopt;
    if (format == kFraction) {
        if (std::optional<std::string> fraction = FormatFraction(value, denominator)) return fraction;
        format = kAutoFormat;
    }
    if (!std::isfinite(value)) return FormatNonFinite(value);
    const DecimalDigits decimal = SeventeenDigits(value);
    // Every kind has its case, so that the compiler names a format added without its writer.
    switch (static_cast<ResultFormatKind>(format)) {
    case kScientific:
        return FormatScientific(decimal, EffectivePrecision(precision));
    case kFixed:
        return FormatFixed(decimal, EffectivePrecision(precision));
    case kAutoFormat:
    case kFraction:   // no fraction stands for the value
    case kMixedUnits: // no parts stand for it, or the unit has none
        break;
    }
    return FormatAuto(decimal);
}

std::optional<std::string> FormatResult(double value, ResultStyle style, std::string_view category,
                                        std::string_view unit) {
    if (style.format == kMixedUnits) {
        if (const MixedLayout* layout = MixedLayoutOf(category, unit)) {
            if (std::optional<std::string> parts = FormatMixed(value, *layout, style.denominator)) return parts;
        }
    }
    return FormatResult(value, style);
}

} // namespace ambrel
