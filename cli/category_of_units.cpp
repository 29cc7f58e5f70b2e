/*
 * Finds the category for a conversion typed without one, or writes the message that says why there
 * is none. Each unit name is checked as UTF-8 and matched against every category in use, which
 * gives one list of rows for FROM and one for TO. The rows common to both lists decide: exactly
 * one is the answer, several make the request ambiguous, and with none the message depends on
 * which list is empty. The helpers only build lists and message text, and the catalogue is only
 * read.
 */
#include "cli/category_of_units.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/unit_matcher.h"
#include "cli/candidates.h"
#include "text/utf8.h"
#include "text/placeholders.h"
#include "text/translation.h"
#include "text/windows1252.h"

namespace ambrel::cli {
namespace {

std::string Quoted(std::string_view utf8) {
    std::string text = "\"";
    text += utf8;
    text += '"';
    return text;
}

// Slot 0 of a row in UnitNames holds the category's own name. Unlike the unit candidates, the list
// is not cut short.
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
        // A missing `name` (the text did not pass ValidUtf8) matches nothing, so it ends as an
        // unknown unit. A row is added once, however many of its units match.
        if (name && !MatchUnitName(catalogue, row, *name).indices.empty()) holding.push_back(row);
    }
    return holding;
}

std::string UnknownUnit(const Catalogue& catalogue, const std::vector<int>& rows, std::string_view utf8Name,
                        const std::optional<std::string>& name) {
    const std::string shown = Quoted(ShownInMessage(utf8Name));
    // A missing or empty name is not searched for, so its message comes without candidates.
    const std::vector<UnitHit> hits =
        name && !name->empty() ? UnitSearch(catalogue, rows).Find(*name) : std::vector<UnitHit>();
    // TRANSLATORS: {name} is the unit's name as typed.
    if (hits.empty()) return WithPlaceholders(Translated("unknown unit {name} in any category"), {{"{name}", shown}});
    std::vector<std::string> candidates;
    for (const UnitHit& hit : hits) {
        // The category stands after the unit, as in "Miles" (Distance), because the hits come from
        // different categories. All hits go in here; CandidateList shows the first ten and counts
        // the rest, so 14 hits end in "and 4 more".
        candidates.push_back(Quoted(catalogue.UnitNames[hit.row][hit.slot]) + " (" + catalogue.UnitNames[hit.row][0] +
                             ")");
    }
    // TRANSLATORS: {name} is the unit's name as typed, {candidates} the units it might have meant.
    return WithPlaceholders(Translated("unknown unit {name}; candidates: {candidates}"),
                            {{"{name}", shown}, {"{candidates}", CandidateList(candidates)}});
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
        // Both lists follow the order of `rows`, so an ambiguous pair's categories are named in
        // that order too.
        if (std::ranges::find(holdingTo, row) != holdingTo.end()) both.push_back(row);
    }

    if (both.size() == 1) return {both.front(), {}};
    const std::string shownFrom = Quoted(ShownInMessage(utf8From));
    const std::string shownTo = Quoted(ShownInMessage(utf8To));
    if (both.size() > 1) {
        // TRANSLATORS: {from} and {to} are the units' names as typed, {categories} the categories'.
        return {-1, WithPlaceholders(
                        Translated("units {from} and {to} are in several categories: {categories}; name the "
                                   "category first (CATEGORY FROM TO VALUE)"),
                        {{"{from}", shownFrom}, {"{to}", shownTo}, {"{categories}", CategoryList(catalogue, both)}})};
    }
    // FROM is tested first, so when neither unit is known the message is about FROM alone. Past
    // these two lines both lists hold something but share no row.
    if (holdingFrom.empty()) return {-1, UnknownUnit(catalogue, rows, utf8From, from)};
    if (holdingTo.empty()) return {-1, UnknownUnit(catalogue, rows, utf8To, to)};
    // TRANSLATORS: {from} and {to} are the units' names as typed, {fromCategories} and
    // {toCategories} the categories that hold each.
    return {-1, WithPlaceholders(Translated("no category holds both {from} and {to}: {from} is in {fromCategories}, "
                                            "{to} in {toCategories}"),
                                 {{"{from}", shownFrom},
                                  {"{to}", shownTo},
                                  {"{fromCategories}", CategoryList(catalogue, holdingFrom)},
                                  {"{toCategories}", CategoryList(catalogue, holdingTo)}})};
}

} // namespace ambrel::cli
