// A colour as hue, saturation and lightness (the HSL model), and back in the 8-bit channels it
// will be drawn in: the readable-colour search moves a colour's lightness and keeps the rest.
#pragma once

#include "platform/win_types.h"

namespace ambrel::platform {

struct Hsl {
    double hue;        // in turns, 0 up to 1 (red 0, green 1/3, blue 2/3); 0 for a grey
    double saturation; // 0 (grey) to 1
    double lightness;  // 0 (black) to 1 (white)
};

Hsl HslOf(COLORREF colour);
// Each channel rounded to the nearest 8-bit value; values outside their range are clamped.
COLORREF ColourOf(const Hsl& hsl);

} // namespace ambrel::platform
