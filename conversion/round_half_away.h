// Rounding to a whole number in the program's own code, so that both builds give the same
// bits: the Windows toolchain's round() gives 1 for 0.49999999999999994, whose exact nearest
// whole number is 0, and fractions would then differ between the two systems.
#pragma once

#include <cstdint>

namespace ambrel {

// The whole number nearest to `value`, a half going away from zero (2.5 gives 3, -2.5 gives
// -3); exact for every double. Zeros, infinities and not-a-numbers come back as they are, and
// a negative value that rounds to zero gives -0, as the C library's round() does.
constexpr double RoundHalfAwayFromZero(double value) {
    constexpr double kAllWhole = 4503599627370496.0; // 2^52: no double this large has a fraction
    const double magnitude = value < 0 ? -value : value;
    if (!(magnitude < kAllWhole) || value == 0) return value;
    // Below 2^52 the truncation is exact, and so is the fraction it leaves: no sum is rounded.
    const double whole = static_cast<double>(static_cast<std::int64_t>(magnitude));
    const double nearest = magnitude - whole >= 0.5 ? whole + 1 : whole;
    return value < 0 ? -nearest : nearest;
}

} // namespace ambrel
