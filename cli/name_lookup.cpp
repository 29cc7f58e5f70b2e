#include "cli/name_lookup.h"

#include <optional>
#include <vector>

#include "catalogue/search_folding.h"
#include "catalogue/shown_names.h"
#include "catalogue/typed_name.h"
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

// `sentence` in the user's language says what is wrong with the name {name} (of category
// {category}); the candidates follow.
std::string Describe(std::string_view sentence, std::string_view utf8Name, std::string_view category,
                     const std::vector<std::string_view>& candidates) {
    const std::string problem = WithPlaceholders(
        Translated(sentence), {{"{name}", Quoted(ShownInMessage(utf8Name))}, {"{category}", Quoted(category)}});
    // TRANSLATORS: {problem} is one of the sentences about an unknown or ambiguous name.
    if (candidates.empty()) return WithPlaceholders(Translated("{problem} (there are none)"), {{"{problem}", problem}});
    std::vector<std::string> shown;
    for (const std::string_view candidate : candidates) shown.push_back(Quoted(candidate));
    // TRANSLATORS: {problem} is one of the sentences about an unknown or ambiguous name,
    // {candidates} the names it might have meant.
    return WithPlaceholders(Translated("{problem}; candidates: {candidates}"),
                            {{"{problem}", problem}, {"{candidates}", CandidateList(shown)}});
}

// What the errors say of a name of one kind: found twice or more, or not at all.
struct Problems {
    std::string_view ambiguous;
    std::string_view unknown;
};
// TRANSLATORS: {name} is the name as typed, {category} the category's name.
constexpr Problems kCategoryProblems{Translatable("ambiguous category {name}"),
                                     Translatable("unknown category {name}")};
constexpr Problems kUnitProblems{Translatable("ambiguous unit {name} in category {category}"),
                                 Translatable("unknown unit {name} in category {category}")};

std::string_view NameOf(const std::vector<NamedEntry>& entries, int index) {
    for (const NamedEntry& entry : entries) {
        if (entry.index == index) return entry.name;
    }
    return {};
}

// The error for a name that the matcher found no one entry for, naming the candidates: the
// ambiguous ones; else the indices a search for the name found, best first; else every entry,
// the closest to the name first (in table order for a name that is empty or that no entry
// could have). `problems` says what is wrong with the name; `category` is the category of the
// units it was looked up among.
NameLookup NotFound(const std::vector<NamedEntry>& entries, const std::optional<std::string>& name,
                    const NameMatch& match, const std::vector<int>& searchFound, std::string_view utf8Name,
                    const Problems& problems, std::string_view category) {
    std::vector<std::string_view> candidates;
    if (match.indices.size() > 1) {
        for (const int index : match.indices) candidates.push_back(NameOf(entries, index));
        return {-1, Describe(problems.ambiguous, utf8Name, category, candidates)};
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
    return {-1, Describe(problems.unknown, utf8Name, category, candidates)};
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

// Built-in rows count as in use whatever their name; only custom rows are tested for a free one.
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
    NameMatch match = name ? MatchName(entries, *name) : NameMatch();
    if (match.indices.empty() && name) {
        // The names shown in the user's language, where they differ from the English ones.
        std::vector<std::string> shown;
        for (const NamedEntry& entry : entries) shown.push_back(ShownCategoryName(catalogue, entry.index));
        std::vector<NamedEntry> shownEntries;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (shown[k] != entries[k].name) shownEntries.push_back({entries[k].index, shown[k]});
        }
        match = MatchName(shownEntries, *name);
    }
    if (match.found()) return {match.indices.front(), {}};
    return NotFound(entries, name, match, CategoriesContaining(entries, name), utf8Name, kCategoryProblems, "");
}

NameLookup LookUpUnit(const Catalogue& catalogue, int row, std::string_view utf8Name) {
    std::vector<NamedEntry> entries;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
        entries.push_back({slot, catalogue.UnitNames[row][slot]});
    }
    const std::optional<std::string> name = ValidUtf8(utf8Name);
    const NameMatch match = name ? MatchUnitName(catalogue, row, *name) : NameMatch();
    if (match.found()) return {match.indices.front(), {}};
    return NotFound(entries, name, match, UnitsFound(catalogue, row, name), utf8Name, kUnitProblems,
                    catalogue.UnitNames[row][0]);
}

} // namespace ambrel::cli
