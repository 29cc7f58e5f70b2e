// Any text typed into the input box, and any stored factor text, reads as a number (or, in
// Mixed units, as a value in parts) without a crash or undefined behaviour; and whatever value
// it reads as, each fraction the output box would show for it reads back as the multiple of 1/D
// nearest to it, and each text in parts reads back as a value shown in the same parts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/fraction_format.h"
#include "conversion/mixed_units.h"
#include "conversion/parse_value.h"
#include "text/read_number.h"

namespace {

// The units whose results are written in parts.
constexpr std::pair<std::string_view, std::string_view> kUnitsWithParts[] = {
    {"Distance", "Feet"}, {"Distance", "Yards"}, {"Mass", "Pounds"},  {"Mass", "Stones"},
    {"Time", "Hours"},    {"Time", "Days"},      {"Time", "Minutes"}, {"Angle", "Degrees"},
};

std::string_view Unmarked(std::string_view text) { return text.substr(text.starts_with('~') ? 1 : 0); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = ambrel::ParseValue(text);
    volatile double sink = ambrel::ReadNumber(text);
    (void)sink;
    for (int d = ambrel::kSmallestDenominator; d <= ambrel::kLargestDenominator; d *= 2) {
        const std::optional<std::string> fraction = ambrel::FormatFraction(value, d);
        if (!fraction) continue;
        if (ambrel::ParseValue(Unmarked(*fraction)) != std::round(value * d) / d) __builtin_trap();
    }
    for (const auto& [category, unit] : kUnitsWithParts) {
        const ambrel::MixedResult read = ambrel::ReadMixed(text, category, unit);
        const double typed = read.form == ambrel::MixedForm::Read ? read.reading.value : value;
        const ambrel::MixedLayout& layout = *ambrel::MixedLayoutOf(category, unit);
        for (int d = ambrel::kSmallestDenominator; d <= ambrel::kLargestDenominator; d *= 2) {
            const std::optional<std::string> parts = ambrel::FormatMixed(typed, layout, d);
            if (!parts) continue;
            const ambrel::MixedResult back = ambrel::ReadMixed(*parts, category, unit);
            if (back.form != ambrel::MixedForm::Read || back.reading.unit != unit) __builtin_trap();
            const std::optional<std::string> again = ambrel::FormatMixed(back.reading.value, layout, d);
            if (!again || Unmarked(*again) != Unmarked(*parts)) __builtin_trap();
        }
    }
    return 0;
}
