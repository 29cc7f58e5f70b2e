// Any text typed into the input box, and any stored factor text, reads as a number
// without a crash or undefined behaviour; and whatever number it reads as, each fraction the
// output box would show for it reads back as the multiple of 1/D nearest to it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/fraction_format.h"
#include "conversion/parse_value.h"
#include "text/read_number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = ambrel::ParseValue(text);
    volatile double sink = ambrel::ReadNumber(text);
    (void)sink;
    for (int d = ambrel::kSmallestDenominator; d <= ambrel::kLargestDenominator; d *= 2) {
        const std::optional<std::string> fraction = ambrel::FormatFraction(value, d);
        if (!fraction) continue;
        const std::string_view shown = std::string_view(*fraction).substr(fraction->starts_with('~') ? 1 : 0);
        if (ambrel::ParseValue(shown) != std::round(value * d) / d) __builtin_trap();
    }
    return 0;
}
