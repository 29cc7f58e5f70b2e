#include "cli/name_lookup.h"

#include <optional>
#include <vector>

#include "catalogue/search_folding.h"
#include "catalogue/typed_name.h"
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

std::string Describe(std::string_view problem, std::string_view what, std::string_view utf8Name,
                     std::string_view context, const std::vector<std::string_view>& candidates) {
    std::string text;
    text.append(problem).append(" ").append(what).append(" ").append(Quoted(ShownInMessage(utf8Name)));
    text += context;
    if (candidates.empty()) return text.append(" (there are none)");
    std::vector<std::string> shown;
    for (const std::string_view candidate : candidates) shown.push_back(Quoted(candidate));
    return text.append("; candidates: ").append(CandidateList(shown));
}

std::string_view NameOf(const std::vector<NamedEntry>& entries, int index) {
    for (const NamedEntry& entry : entries) {
        if (entry.index == index) return entry.name;
    }
    return {};
}

// The error for a name that the matcher found no one entry for, naming the candidates: the
// ambiguous ones; else the indices a search for the name found, best first; else every entry,
// the closest to the name first (in table order for a name that is empty or that no entry
// could have). `what` names the kind of entry ("category", "unit") and `context` follows the
// name in errors.
NameLookup NotFound(const std::vector<NamedEntry>& entries, const std::optional<std::string>& name,
                    const NameMatch& match, const std::vector<int>& searchFound, std::string_view utf8Name,
                    std::string_view what, std::string_view context) {
    std::vector<std::string_view> candidates;
    if (match.indices.size() > 1) {
        for (const int index : match.indices) candidates.push_back(NameOf(entries, index));
        return {-1, Describe("ambiguous", what, utf8Name, context, candidates)};
    }
    for (const int index : searchFound) candidates.push_back(NameOf(entries, index));
    if (candidates.empty()) {
        for (const NamedEntry& entry : entries) candidates.push_back(entry.name);
        if (name && !TrimTypedName(*name).empty()) {
            const std::vector<std::string_view> names = candidates;
            candidates.clear();
            for (const std::size_t position : ClosestFirst(names, *name)) candidates.push_back(names[position]);
        }
    }
    return {-1, Describe("unknown", what, utf8Name, context, candidates)};
}

// The categories whose name holds the typed text, ignoring letter case and accents, in table order.
std::vector<int> CategoriesContaining(const std::vector<NamedEntry>& entries, const std::optional<std::string>& name) {
    std::vector<int> found;
    const std::string wanted = name ? FoldForSearch(TrimTypedName(*name)) : std::string();
    if (wanted.empty()) return found;
    for (const NamedEntry& entry : entries) {
        if (FoldForSearch(entry.name).find(wanted) != std::string::npos) found.push_back(entry.index);
    }
    return found;
}

// The units of the row that the ranked search finds for the typed text, best first.
std::vector<int> UnitsFound(const Catalogue& catalogue, int row, const std::optional<std::string>& name) {
    std::vector<int> found;
    if (!name || TrimTypedName(*name).empty()) return found;
    const int rows[] = {row};
    for (const UnitHit& hit : UnitSearch(catalogue, rows).Find(*name)) found.push_back(hit.slot);
    return found;
}

} // namespace

bool IsCategoryInUse(const Catalogue& catalogue, int row) {
    return row < kFirstCustomRow || !IsFreeName(catalogue.UnitNames[row][0]);
}

std::vector<int> CategoriesInUse(const Catalogue& catalogue) {
    std::vector<int> rows;
    for (int row = 0; row < kCategoryRows; ++row) {
        if (IsCategoryInUse(catalogue, row)) rows.push_back(row);
    }
    return rows;
}

NameLookup LookUpCategory(const Catalogue& catalogue, std::string_view utf8Name) {
    std::vector<NamedEntry> entries;
    for (const int row : CategoriesInUse(catalogue)) entries.push_back({row, catalogue.UnitNames[row][0]});
    const std::optional<std::string> name = ValidUtf8(utf8Name);
    const NameMatch match = name ? MatchName(entries, *name) : NameMatch();
    if (match.found()) return {match.indices.front(), {}};
    return NotFound(entries, name, match, CategoriesContaining(entries, name), utf8Name, "category", "");
}

NameLookup LookUpUnit(const Catalogue& catalogue, int row, std::string_view utf8Name) {
    std::vector<NamedEntry> entries;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
        entries.push_back({slot, catalogue.UnitNames[row][slot]});
    }
    const std::optional<std::string> name = ValidUtf8(utf8Name);
    const NameMatch match = name ? MatchUnitName(catalogue, row, *name) : NameMatch();
    if (match.found()) return {match.indices.front(), {}};
    const std::string context = " in category " + Quoted(catalogue.UnitNames[row][0]);
    return NotFound(entries, name, match, UnitsFound(catalogue, row, name), utf8Name, "unit", context);
}

} // namespace ambrel::cli
