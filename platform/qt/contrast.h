// Text colours that stay readable: contrast measured as the web's accessibility guidelines
// define it (relative luminance), so a colour a window asks for is kept only where it can
// be read on the background it is drawn on.
#pragma once

#include <QColor>

#include "platform/win_types.h"

namespace ambrel::platform {

inline QColor QColorOf(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// The least contrast for normal-size text.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// The colour to draw text in that a window asked to be `wanted` on `background`: `wanted`
// itself when it reaches kReadableContrast; else `themed` (the palette's own colour for the
// text's role) when that does; else the colour of `wanted`'s hue and saturation whose
// lightness is nearest to it and reaches the contrast.
QColor ReadableTextColour(const QColor& wanted, const QColor& background, const QColor& themed);

} // namespace ambrel::platform
