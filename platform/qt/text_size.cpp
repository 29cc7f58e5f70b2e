#include "platform/qt/text_size.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

namespace ambrel::platform {
namespace {

// The general font size, in points, that the toolkit's desktop integration gives where the
// desktop names none.
constexpr double kToolkitDefaultPoints = 9.0;
constexpr double kPointsPerInch = 72.0;

double GeneralFontPoints() {
    const QFont general = QGuiApplication::font();
    if (general.pointSizeF() > 0) {
        return general.pointSizeF();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (general.pixelSize() > 0 && screen && screen->logicalDotsPerInchY() > 0) {
        return general.pixelSize() * kPointsPerInch / screen->logicalDotsPerInchY();
    }
    return kToolkitDefaultPoints;
}

} // namespace

double DesktopTextScale() { return GeneralFontPoints() / kToolkitDefaultPoints; }

double ScaledToTextSize(double size) { return size * DesktopTextScale(); }

} // namespace ambrel::platform
