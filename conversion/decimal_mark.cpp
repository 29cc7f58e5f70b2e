/*
 * Swaps the decimal mark one character for one on a copy, so length and positions stay the same.
 */
#include "conversion/decimal_mark.h"

#include <algorithm>

namespace ambrel {
namespace {
std::string Replaced(std::string_view text, char from, char to) {
    std::string out(text);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}
} // namespace

std::string ShownDecimals(std::string_view written, bool comma) {
    return comma ? Replaced(written, '.', ',') : std::string(written);
}

std::string ReadableDecimals(std::string_view typed, bool comma) {
    // Every comma changes, not just the first: "1,234,5" becomes "1.234.5".
    return comma ? Replaced(typed, ',', '.') : std::string(typed);
}

} // namespace ambrel
