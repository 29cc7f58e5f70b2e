// Reading the typed value: decimals, exponents, fractions and mixed numbers.
#pragma once

#include <string_view>

namespace ambrel {

// The input box's text to a number; never fails (see the rules in parse_value.cpp).
double ParseValue(std::string_view text);

// The number ParseValue gives, and whether all of the text took part in it. It did not when
// characters were ignored ("12abc", "1,5", "1..2", "1+2+3", "1/2/4"), when a fraction was
// dropped ("7/0", "/8", "3-1/4", "2+3/0") or when there is no number at all ("", "abc").
// Blanks around the numbers are no matter ("2 + 3 / 4"), nor are the pieces that the steps
// fill in when they are empty (the denominator of "7/", the rest of "2+").
struct TypedValue {
    double value;
    bool whollyANumber;
};
TypedValue ReadTypedValue(std::string_view text);

} // namespace ambrel
