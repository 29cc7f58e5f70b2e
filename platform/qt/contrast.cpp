#include "platform/qt/contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ambrel::platform {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

bool Readable(const QColor& text, const QColor& background) {
    return ContrastRatio(text, background) >= kReadableContrast;
}

// In 8-bit channels, as the colour will be drawn.
QColor WithLightness(const QColor& colour, double lightness) {
    return QColor(QColor::fromHslF(std::max(0.0f, colour.hslHueF()), colour.hslSaturationF(),
                                   static_cast<float>(std::clamp(lightness, 0.0, 1.0)))
                      .rgb());
}

// The lightness between `from` and `to` nearest to `from` at which the colour is readable.
// Along the way the contrast may first fall (while the colour passes the background's
// luminance) but, once readable, it stays readable up to `to`: halving the interval finds
// the edge. Only lightnesses found readable are ever kept.
std::optional<double> NearestReadableLightness(const QColor& colour, const QColor& background, double from, double to) {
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

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColour(const QColor& wanted, const QColor& background, const QColor& themed) {
    if (Readable(wanted, background)) {
        return wanted;
    }
    if (themed.isValid() && Readable(themed, background)) {
        return themed;
    }
    const double lightness = wanted.lightnessF();
    const std::optional<double> lighter = NearestReadableLightness(wanted, background, lightness, 1.0);
    const std::optional<double> darker = NearestReadableLightness(wanted, background, lightness, 0.0);
    // White or black always reaches the contrast, so at least one direction does.
    const bool takeLighter = lighter && (!darker || *lighter - lightness <= lightness - *darker);
    return WithLightness(wanted, takeLighter ? *lighter : *darker);
}

} // namespace ambrel::platform
