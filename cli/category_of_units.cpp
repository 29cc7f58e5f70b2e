#include "cli/category_of_units.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/unit_matcher.h"
#include "cli/candidates.h"
#include "text/utf8.h"
#include "text/windows1252.h"

namespace ambrel::cli {
namespace {

std::string Quoted(std::string_view utf8) {
    std::string text = "\"";
    text += utf8;
    text += '"';
    return text;
}

std::string CategoryList(const Catalogue& catalogue, const std::vector<int>& rows) {
    std::string text;
    for (const int row : rows) {
        if (!text.empty()) text += ", ";
        text += Quoted(catalogue.UnitNames[row][0]);
    }
    return text;
}

// The categories among `rows` that have a unit by this name, symbol or singular.
std::vector<int> CategoriesHolding(const Catalogue& catalogue, const std::vector<int>& rows,
                                   const std::optional<std::string>& name) {
    std::vector<int> holding;
    for (const int row : rows) {
        if (name && !MatchUnitName(catalogue, row, *name).indices.empty()) holding.push_back(row);
    }
    return holding;
}

std::string UnknownUnit(const Catalogue& catalogue, const std::vector<int>& rows, std::string_view utf8Name,
                        const std::optional<std::string>& name) {
    std::string text = "unknown unit " + Quoted(ShownInMessage(utf8Name));
    const std::vector<UnitHit> hits =
        name && !name->empty() ? UnitSearch(catalogue, rows).Find(*name) : std::vector<UnitHit>();
    if (hits.empty()) return text + " in any category";
    std::vector<std::string> shown;
    for (const UnitHit& hit : hits) {
        shown.push_back(Quoted(catalogue.UnitNames[hit.row][hit.slot]) + " (" + catalogue.UnitNames[hit.row][0] + ")");
    }
    return text + "; candidates: " + CandidateList(shown);
}

} // namespace

NameLookup LookUpCategoryOfUnits(const Catalogue& catalogue, std::string_view utf8From, std::string_view utf8To) {
    const std::vector<int> rows = CategoriesInUse(catalogue);
    const std::optional<std::string> from = ValidUtf8(utf8From);
    const std::optional<std::string> to = ValidUtf8(utf8To);
    const std::vector<int> holdingFrom = CategoriesHolding(catalogue, rows, from);
    const std::vector<int> holdingTo = CategoriesHolding(catalogue, rows, to);
    std::vector<int> both;
    for (const int row : holdingFrom) {
        if (std::ranges::find(holdingTo, row) != holdingTo.end()) both.push_back(row);
    }

    if (both.size() == 1) return {both.front(), {}};
    const std::string shownFrom = Quoted(ShownInMessage(utf8From));
    const std::string shownTo = Quoted(ShownInMessage(utf8To));
    if (both.size() > 1) {
        return {-1, "units " + shownFrom + " and " + shownTo + " are in several categories: " +
                        CategoryList(catalogue, both) + "; name the category first (CATEGORY FROM TO VALUE)"};
    }
    if (holdingFrom.empty()) return {-1, UnknownUnit(catalogue, rows, utf8From, from)};
    if (holdingTo.empty()) return {-1, UnknownUnit(catalogue, rows, utf8To, to)};
    return {-1, "no category holds both " + shownFrom + " and " + shownTo + ": " + shownFrom + " is in " +
                    CategoryList(catalogue, holdingFrom) + ", " + shownTo + " in " +
                    CategoryList(catalogue, holdingTo)};
}

} // namespace ambrel::cli
