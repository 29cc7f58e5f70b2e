// Reading the typed value: decimals, exponents, fractions and mixed numbers.
#pragma once

#include <string_view>

namespace ambrel {

// The input box's text to a number; never fails (see the rules in parse_value.cpp). Only the
// first "+" and the first "/" split the text, and ReadNumber reads each piece, so some texts
// give other numbers than they seem to:
//   ParseValue("2+3/4")    -> 2.75
//   ParseValue("-2+3/4")   -> -1.25    (the whole part plus the fraction, not minus 2 3/4)
//   ParseValue("1+2+3")    -> 3        (the text after the first "+" reads as 2)
//   ParseValue("3/4+2")    -> 3        (slash before plus: the whole part "3/4" reads as 3)
//   ParseValue("1/2/4")    -> 0.5
//   ParseValue("7/0")      -> 0        (the denominator written as the one character "0")
//   ParseValue("7/0.0")    -> inf
//   ParseValue("0/00")     -> nan
//   ParseValue("2+3/0")    -> 2
//   ParseValue("7/")       -> 7        (an empty denominator counts as 1)
//   ParseValue("/8")       -> 0
//   ParseValue("3-1/4")    -> 0        (a minus inside the numerator)
//   ParseValue("-3-1/4")   -> -0.75
//   ParseValue("1e-3/4")   -> 0.00025  (that minus is the exponent's)
//   ParseValue("1e+5")     -> 100000
//   ParseValue("2+1e+5")   -> 100002
//   ParseValue("+5")       -> 5
//   ParseValue(" 2+ 3/ 4") -> 2.75     (blanks before a number are skipped)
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
