/*
 * Converts 8-bit colours to HSL and back in floating point. HslOf takes the lightness from the
 * largest and smallest channels and the hue from whichever channel is largest. ColourOf samples
 * one piecewise-linear curve at three hues a third of a turn apart.
 */
#include "platform/hsl.h"

#include <algorithm>

namespace ambrel::platform {
namespace {

double Channel(int value) { return value / 255.0; }

// Halves round up, by plain arithmetic rather than the C runtime's round, whose results differ
// between the two builds' runtimes.
int Byte(double channel) { return static_cast<int>(std::clamp(channel, 0.0, 1.0) * 255.0 + 0.5); }

// One channel of the colour at `hue` (in turns) between the lightness bounds `low` and `high`.
double ChannelAt(double low, double high, double hue) {
    // One wrap is enough for a hue of 0 to 1 shifted by a third either way.
    if (hue < 0) {
        hue += 1;
    } else if (hue >= 1) {
        hue -= 1;
    }
    if (hue < 1.0 / 6) {
        return low + (high - low) * 6 * hue;
    }
    if (hue < 1.0 / 2) {
        return high;
    }
    if (hue < 2.0 / 3) {
        return low + (high - low) * (2.0 / 3 - hue) * 6;
    }
    return low;
}

} // namespace

Hsl HslOf(COLORREF colour) {
    const double red = Channel(GetRValue(colour));
    const double green = Channel(GetGValue(colour));
    const double blue = Channel(GetBValue(colour));
    const double most = std::max({red, green, blue});
    const double least = std::min({red, green, blue});
    const double lightness = (most + least) / 2;
    const double spread = most - least;
    // Black and white also end here, which keeps the divisions below from dividing by zero.
    if (spread == 0) {
        return {0, 0, lightness};
    }
    const double saturation = lightness > 0.5 ? spread / (2 - most - least) : spread / (most + least);
    double sixths = 0;
    if (most == red) {
        // The 6 keeps the hue from going negative: red 255, green 0, blue 255 gives -1 + 6 = 5
        // sixths.
        sixths = (green - blue) / spread + (green < blue ? 6 : 0);
    } else if (most == green) {
        sixths = (blue - red) / spread + 2;
    } else {
        sixths = (red - green) / spread + 4;
    }
    return {sixths / 6, saturation, lightness};
}

COLORREF ColourOf(const Hsl& hsl) {
    const double lightness = std::clamp(hsl.lightness, 0.0, 1.0);
    const double saturation = std::clamp(hsl.saturation, 0.0, 1.0);
    const double high =
        lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    // The two bounds average to the lightness: 0.5 at full saturation gives high 1 and low 0.
    const double low = 2 * lightness - high;
    return RGB(Byte(ChannelAt(low, high, hsl.hue + 1.0 / 3)), Byte(ChannelAt(low, high, hsl.hue)),
               Byte(ChannelAt(low, high, hsl.hue - 1.0 / 3)));
}

} // namespace ambrel::platform
