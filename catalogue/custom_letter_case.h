// Letter case of the names a person gives: the ASCII letters, the Latin letters of
// Windows-1252 that have both forms (the characters a settings file can hold), and the basic
// Greek and Cyrillic alphabets. Characters without a counterpart there (digits, signs, ß, µ,
// ς, letters of other scripts) stay.
#pragma once

#include <string>
#include <string_view>

namespace ambrel {

char32_t ToLowerLetter(char32_t c);
char32_t ToUpperLetter(char32_t c);

// The UTF-8 text with every letter in lower case; a byte that is not part of valid UTF-8 stays.
std::string LowerLetters(std::string_view text);

// Equality after turning every letter to lower case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace ambrel
