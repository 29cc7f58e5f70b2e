// The Result Format page's list of denominators: entry k stands for 2^(k+1), "2" to "128".
#pragma once

#include "conversion/fraction_format.h"

namespace ambrel {

// The denominator of entry `index`; no entry (or one past the list) counts as the default.
constexpr int DenominatorOfIndex(int index) {
    return index >= 0 && index < 7 ? kSmallestDenominator << index : kDefaultDenominator;
}

// The entry of an offered denominator; the default's for any other.
constexpr int IndexOfDenominator(int denominator) {
    if (!IsOfferedDenominator(denominator)) denominator = kDefaultDenominator;
    int index = 0;
    while (DenominatorOfIndex(index) != denominator) ++index;
    return index;
}

} // namespace ambrel
