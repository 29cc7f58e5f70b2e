// The decimal comma, a step at the edge of what the user reads and types. The core reads and
// writes numbers with a point only (both builds alike, whatever the C runtime's locale); where
// the user writes a decimal comma, texts cross that edge through these two functions.
//   ShownDecimals("1.5e-005", true)  -> "1,5e-005"
//   ShownDecimals("2+11/16", true)   -> "2+11/16"  (a fraction has no decimal mark)
//   ShownDecimals("1.5", false)      -> "1.5"
//   ReadableDecimals("1,5", true)    -> "1.5"      (the point is taken too: "1.5" stays)
//   ReadableDecimals("1,5", false)   -> "1,5"      (read as 1, as the point-only reader reads it)
#pragma once

#include <string>
#include <string_view>

namespace ambrel {

// A number as the core wrote it (its only point is the decimal mark, it has no thousands
// separators), with the comma as decimal mark when `comma`.
std::string ShownDecimals(std::string_view written, bool comma);

// A typed text as the core reads it: each comma a decimal point when `comma`.
std::string ReadableDecimals(std::string_view typed, bool comma);

} // namespace ambrel
