// Text as the unit search compares it: letters in lower case and without their accents,
// ligatures and sharp s spelt out, superscript digits as digits. "Pferdestärke (ps)" folds to
// "pferdestarke (ps)", "Meter³" to "meter3". It covers the letters of Windows-1252 and Latin
// Extended-A; Greek and Cyrillic capitals become small letters, Greek tonos and Cyrillic ё
// fall away. Every other character stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace ambrel {

// UTF-8 in, UTF-8 out; a byte that is not part of valid UTF-8 stays as it is.
std::string FoldForSearch(std::string_view utf8);

} // namespace ambrel
