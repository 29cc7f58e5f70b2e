// The Result Format page's preview line: a fixed sample written with the chosen
// format and decimals, in a bold 10-point face sized from the screen's resolution.
#pragma once

#include <string>

#include "conversion/fraction_format.h"

namespace ambrel {

inline constexpr double PreviewSample = 123.4567897689834;
inline constexpr int kPreviewFontPoints = 10;
inline constexpr int kPreviewFontWeight = 700;

// The sample as the output box would show it with `format` (a kind of kResultFormats),
// `precision` decimals and fractions of 1/`denominator` (in Mixed units as a length in feet:
// "~123 ft 5+1/2 in"); empty for a number no format has. A negative precision counts
// as none given (6 decimals); decimals are bounded as in the output box.
std::string PreviewText(int format, int precision, int denominator = kDefaultDenominator);

// Character height in pixels, negated as font heights are when they mean the character
// and not the cell: resolution x 10 / 72, truncated (-13 at 96, -16 at 120 pixels per inch).
int PreviewFontHeight(int pixelsPerInchY);

} // namespace ambrel
