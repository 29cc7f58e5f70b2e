// Reading the typed value: decimals, exponents, fractions and mixed numbers.
#pragma once

#include <string_view>

namespace ambrel {

// Skips leading white space and reads the longest decimal prefix
// ([sign] digits [. digits] [e|E [sign] digits]), correctly rounded; 0 when there is none.
// Independent of the process's locale; no hex, no inf/nan words.
double ReadNumber(std::string_view text);

// The input box's text to a number; never fails (see the rules in parse_value.cpp).
double ParseValue(std::string_view text);

} // namespace ambrel
