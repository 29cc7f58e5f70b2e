#include "preferences/result_preview.h"

#include "conversion/format_result.h"

namespace ambrel {

std::string PreviewText(int format, int precision, int denominator) {
    // Mixed units shows the sample in the parts of feet, the first unit that has them.
    return FormatResult(PreviewSample, ResultStyle{format, precision, denominator}, "Distance", "Feet")
        .value_or(std::string());
}

// Multiplying first matters in integer arithmetic: 96 * 10 / 72 is 13, whereas 10 / 72 alone is 0.
int PreviewFontHeight(int pixelsPerInchY) { return -(pixelsPerInchY * kPreviewFontPoints / 72); }

} // namespace ambrel
