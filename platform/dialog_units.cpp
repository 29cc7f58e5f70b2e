/*
 * Scales dialog units to pixels by the font's metrics, rounding to the nearest pixel.
 */
#include "platform/dialog_units.h"

namespace ambrel::platform {
namespace {

int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    // Halves round away from zero: 7 units at width 6 give 44 / 4 = 11, and -7 give -11.
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

int DialogUnits::ToPixelsX(int du) const { return MulDiv(du, avgCharWidth_, 4); }
int DialogUnits::ToPixelsY(int du) const { return MulDiv(du, charHeight_, 8); }

RECT DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    // At width 6, x 1 and cx 1 give edges 2 and 3.
    return RECT{ToPixelsX(x), ToPixelsY(y), ToPixelsX(x + cx), ToPixelsY(y + cy)};
}

} // namespace ambrel::platform
