// Letter case of single-byte Windows-1252 text: the ASCII letters and the Latin letters of the
// upper half that have both forms. Bytes without a counterpart (digits, signs, ß, µ) stay.
#pragma once

#include <string_view>

namespace ambrel {

char ToLowerLetter(char c);
char ToUpperLetter(char c);

// Byte-for-byte equality after turning every letter to lower case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace ambrel
