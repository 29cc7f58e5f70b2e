/*
 * Turns a search text into tab-separated lines, in the order UnitSearch returns its hits.
 */
#include "cli/search_listing.h"

#include <optional>
#include <string>

#include "catalogue/unit_matcher.h"
#include "cli/name_lookup.h"
#include "text/utf8.h"

namespace ambrel::cli {

void PrintSearch(const Catalogue& catalogue, std::string_view utf8Text, std::ostream& out) {
    const std::optional<std::string> text = ValidUtf8(utf8Text);
    // A text that ValidUtf8 turns down writes nothing and reports no error.
    if (!text) return;
    std::string lines;
    for (const UnitHit& hit : UnitSearch(catalogue, CategoriesInUse(catalogue)).Find(*text)) {
        lines += catalogue.UnitNames[hit.row][hit.slot];
        lines += '\t';
        // Slot 0 holds the category's name.
        lines += catalogue.UnitNames[hit.row][0];
        lines += '\n';
    }
    out << lines;
}

} // namespace ambrel::cli
