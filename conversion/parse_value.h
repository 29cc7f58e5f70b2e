// Reading the typed value: decimals, exponents, fractions and mixed numbers.
#pragma once

#include <string_view>

namespace ambrel {

// The input box's text to a number; never fails (see the rules in parse_value.cpp).
double ParseValue(std::string_view text);

} // namespace ambrel
