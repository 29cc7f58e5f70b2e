// The three-argument form FROM TO VALUE: the one category in use that holds both units.
#pragma once

#include <string_view>

#include "catalogue/catalogue.h"
#include "cli/name_lookup.h"

namespace ambrel::cli {

// The row found; or an error (UTF-8) that names the categories when several hold both units,
// the categories of each when none holds both, or the best candidates for a unit that no
// category holds.
NameLookup LookUpCategoryOfUnits(const Catalogue& catalogue, std::string_view utf8From, std::string_view utf8To);

} // namespace ambrel::cli
