// Reading a decimal number from text: the input box's values and the stored custom factors.
#pragma once

#include <string_view>

namespace ambrel {

// Skips leading white space and reads the longest decimal prefix
// ([sign] digits [. digits] [e|E [sign] digits]), correctly rounded; 0 when there is none.
// Independent of the process's locale; no hex, no inf/nan words.
//   ReadNumber("  5")    -> 5
//   ReadNumber("\t5")    -> 5
//   ReadNumber(".5")     -> 0.5
//   ReadNumber("5.")     -> 5
//   ReadNumber("-.5")    -> -0.5
//   ReadNumber("+5")     -> 5
//   ReadNumber(".")      -> 0
//   ReadNumber("12abc")  -> 12
//   ReadNumber("1.5.2")  -> 1.5
//   ReadNumber("1,5")    -> 1      (the decimal point is always ".")
//   ReadNumber("1e")     -> 1      (an exponent letter without digits is not part of the number)
//   ReadNumber("1e+")    -> 1
//   ReadNumber("e5")     -> 0
//   ReadNumber("1e400")  -> inf    (too large for a double)
//   ReadNumber("-1e400") -> -inf
//   ReadNumber("1e-400") -> 0
//   ReadNumber("0x10")   -> 0
//   ReadNumber("inf")    -> 0
//   ReadNumber("nan")    -> 0
double ReadNumber(std::string_view text);

// What ReadNumber reads, and whether that number is all of the text: there is one, and nothing
// but white space stands before or after it ("1.5 " is; "1,5", "12abc", "abc" and "" are not).
struct NumberReading {
    double value;
    bool wholly;
};
NumberReading ReadWholeNumber(std::string_view text);

} // namespace ambrel
