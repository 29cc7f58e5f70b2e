// Text colours that stay readable: contrast measured as the web's accessibility guidelines
// define it (relative luminance), so a colour a window asks for is kept only where it can be
// read on the background it is drawn on. Plain arithmetic on 8-bit colours, the same bits on
// every system: each backend gives it its desktop's colours.
#pragma once

#include <optional>

#include "platform/win_types.h"

namespace ambrel::platform {

// The least contrast for normal-size text.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(COLORREF colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(COLORREF first, COLORREF second);

// The colour to draw text in that a window asked to be `wanted` on `background`: `wanted`
// itself when it reaches kReadableContrast; else `themed` (the desktop's own colour for the
// text's role) when there is one and it does; else the colour of `wanted`'s hue and saturation
// whose lightness is nearest to it and reaches the contrast.
COLORREF ReadableTextColour(COLORREF wanted, COLORREF background, std::optional<COLORREF> themed);

} // namespace ambrel::platform
