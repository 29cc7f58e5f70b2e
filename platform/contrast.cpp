#include "platform/contrast.h"

#include <algorithm>
#include <array>

#include "platform/hsl.h"

namespace ambrel::platform {
namespace {

// The fifth root of `value` (0 < value <= 1) by Newton's steps down from 1, which only shrink
// until the root is reached: plain arithmetic instead of the C runtime's pow, whose last bit
// differs between the two builds' runtimes.
constexpr double FifthRoot(double value) {
    double root = 1;
    for (;;) {
        const double square = root * root;
        const double next = (4 * root + value / (square * square)) / 5;
        if (next >= root) {
            return root;
        }
        root = next;
    }
}

// An 8-bit sRGB channel without its gamma: c / 12.92 near black, ((c + 0.055) / 1.055)^2.4
// above, where x^2.4 = x^2 times the fifth root of x^2.
constexpr double LinearChannel(int byte) {
    const double channel = byte / 255.0;
    if (channel <= 0.04045) {
        return channel / 12.92;
    }
    const double base = (channel + 0.055) / 1.055;
    return base * base * FifthRoot(base * base);
}

// Worked out while compiling, so both builds hold the same table.
constexpr std::array<double, 256> kLinearChannels = [] {
    std::array<double, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[static_cast<std::size_t>(byte)] = LinearChannel(byte);
    }
    return table;
}();

double Linear(int byte) { return kLinearChannels[static_cast<std::size_t>(byte)]; }

bool Readable(COLORREF text, COLORREF background) { return ContrastRatio(text, background) >= kReadableContrast; }

COLORREF WithLightness(Hsl hsl, double lightness) {
    hsl.lightness = lightness;
    return ColourOf(hsl);
}

// The lightness between `from` and `to` nearest to `from` at which the colour is readable.
// Along the way the contrast may first fall (while the colour passes the background's
// luminance) but, once readable, it stays readable up to `to`: halving the interval finds
// the edge. Only lightnesses found readable are ever kept.
std::optional<double> NearestReadableLightness(const Hsl& colour, COLORREF background, double from, double to) {
    if (!Readable(WithLightness(colour, to), background)) {
        return std::nullopt;
    }
    double unreadable = from;
    double readable = to;
    for (int step = 0; step < 24; ++step) {
        const double middle = (unreadable + readable) / 2;
        (Readable(WithLightness(colour, middle), background) ? readable : unreadable) = middle;
    }
    return readable;
}

} // namespace

double RelativeLuminance(COLORREF colour) {
    return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) + 0.0722 * Linear(GetBValue(colour));
}

double ContrastRatio(COLORREF first, COLORREF second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

COLORREF ReadableTextColour(COLORREF wanted, COLORREF background, std::optional<COLORREF> themed) {
    if (Readable(wanted, background)) {
        return wanted;
    }
    if (themed && Readable(*themed, background)) {
        return *themed;
    }
    const Hsl hsl = HslOf(wanted);
    const std::optional<double> lighter = NearestReadableLightness(hsl, background, hsl.lightness, 1.0);
    const std::optional<double> darker = NearestReadableLightness(hsl, background, hsl.lightness, 0.0);
    // White or black always reaches the contrast, so at least one direction does.
    const bool takeLighter = lighter && (!darker || *lighter - hsl.lightness <= hsl.lightness - *darker);
    return WithLightness(hsl, takeLighter ? *lighter : *darker);
}

} // namespace ambrel::platform
