// --search TEXT: the ranked matches, one a line, for scripts and shell completion.
#pragma once

#include <ostream>
#include <string_view>

#include "catalogue/catalogue.h"

namespace ambrel::cli {

// Writes "UNIT<TAB>CATEGORY" (UTF-8) for every unit of the categories in use that the ranked
// search finds for the text, best first; nothing for a text no name can hold.
void PrintSearch(const Catalogue& catalogue, std::string_view utf8Text, std::ostream& out);

} // namespace ambrel::cli
