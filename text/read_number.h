// Reading a decimal number from text: the input box's values and the stored custom factors.
#pragma once

#include <string_view>

namespace ambrel {

// Skips leading white space and reads the longest decimal prefix
// ([sign] digits [. digits] [e|E [sign] digits]), correctly rounded; 0 when there is none.
// Independent of the process's locale; no hex, no inf/nan words.
double ReadNumber(std::string_view text);

// What ReadNumber reads, and whether that number is all of the text: there is one, and nothing
// but white space stands before or after it ("1.5 " is; "1,5", "12abc", "abc" and "" are not).
struct NumberReading {
    double value;
    bool wholly;
};
NumberReading ReadWholeNumber(std::string_view text);

} // namespace ambrel
