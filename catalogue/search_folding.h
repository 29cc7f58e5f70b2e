// Text as the unit search compares it: Windows-1252 letters in lower case and without their
// accents, ligatures and sharp s spelt out, superscript digits as digits. "Pferdestärke (ps)"
// folds to "pferdestarke (ps)", "Meter³" to "meter3".
#pragma once

#include <string>
#include <string_view>

namespace ambrel {

std::string FoldForSearch(std::string_view windows1252);

} // namespace ambrel
