// Finding a category or a unit from a name given in UTF-8, with the catalogue's name matcher: an
// exact match first, else the one name that equals it ignoring letter case and surrounding
// blanks, else the same by the name shown in the user's language; for a unit then its symbol or
// the singular of its name. Errors name the candidates in English, as the output does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace ambrel::cli {

struct NameLookup {
    int index = -1;    // the row or slot found; -1 when none
    std::string error; // when none: unknown or ambiguous, naming the candidates (UTF-8)
    bool found() const { return index >= 0; }
};

// Among the categories in use: the built-in ones and the custom rows that are not free.
NameLookup LookUpCategory(const Catalogue& catalogue, std::string_view utf8Name);
// Among slots 1..n of the row.
NameLookup LookUpUnit(const Catalogue& catalogue, int row, std::string_view utf8Name);

bool IsCategoryInUse(const Catalogue& catalogue, int row);
// The rows of the categories in use, in table order.
std::vector<int> CategoriesInUse(const Catalogue& catalogue);

} // namespace ambrel::cli
