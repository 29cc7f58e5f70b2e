/*
 * Turns a typed UTF-8 name into a row or slot of the catalogue. Both lookups list the entries that
 * may be meant, convert the name to Windows-1252, the encoding of the tables, and ask the matcher;
 * Resolve then makes an index or a worded error of the answer. The entries serve the error text as
 * well, so they should cover the same names the matcher searches.
 */
#include "cli/name_lookup.h"

#include <optional>
#include <vector>

#include "catalogue/custom_letter_case.h"
#include "catalogue/typed_name.h"
#include "catalogue/unit_matcher.h"
#include "text/windows1252.h"

namespace ambrel::cli {
namespace {

// Trims the text and lowers it byte by byte, which works because Windows-1252 has one byte per
// character.
std::string Folded(std::string_view text) {
    std::string folded(TrimTypedName(text));
    for (char& c : folded) c = ToLowerLetter(c);
    return folded;
}

void AppendQuoted(std::string& text, std::string_view utf8) {
    text += '"';
    text += utf8;
    text += '"';
}

// Words the error in UTF-8: the typed name is UTF-8 already, while the candidates come from the
// tables and are converted here.
std::string Describe(std::string_view problem, std::string_view what, std::string_view utf8Name,
                     std::string_view context, const std::vector<std::string_view>& candidates) {
    std::string text;
    text.append(problem).append(" ").append(what).append(" ");
    AppendQuoted(text, ShownInMessage(utf8Name));
    text += context;
    if (candidates.empty()) return text.append(" (there are none)");
    text += "; candidates: ";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0) text += ", ";
        AppendQuoted(text, Windows1252ToUtf8(candidates[i]));
    }
    return text;
}

std::string_view NameOf(const std::vector<NamedEntry>& entries, int index) {
    for (const NamedEntry& entry : entries) {
        if (entry.index == index) return entry.name;
    }
    return {};
}

// The matcher's answer as a lookup: the one entry found, or an error naming the candidates:
// the ambiguous ones, else those whose name holds the text ignoring letter case, else all.
// `what` names the kind of entry ("category", "unit") and `context` follows the name in errors.
NameLookup Resolve(const std::vector<NamedEntry>& entries, const std::optional<std::string>& name,
                   const NameMatch& match, std::string_view utf8Name, std::string_view what, std::string_view context) {
    if (match.found()) return {match.indices.front(), {}};
    std::vector<std::string_view> candidates;
    if (match.indices.size() > 1) {
        for (const int index : match.indices) candidates.push_back(NameOf(entries, index));
        return {-1, Describe("ambiguous", what, utf8Name, context, candidates)};
    }
    // Stays empty for a blank name or one that Windows-1252 cannot hold; then every entry is
    // offered. Otherwise "inc" would propose "Inches", as "inches" contains it.
    const std::string wanted = name ? Folded(*name) : std::string();
    if (!wanted.empty()) {
        for (const NamedEntry& entry : entries) {
            if (Folded(entry.name).find(wanted) != std::string::npos) candidates.push_back(entry.name);
        }
    }
    if (candidates.empty()) {
        for (const NamedEntry& entry : entries) candidates.push_back(entry.name);
    }
    return {-1, Describe("unknown", what, utf8Name, context, candidates)};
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
    const std::optional<std::string> name = Utf8ToWindows1252(utf8Name);
    // A name that cannot be converted matches nothing and so ends as "unknown", not as an error of
    // its own.
    const NameMatch match = name ? MatchName(entries, *name) : NameMatch();
    return Resolve(entries, name, match, utf8Name, "category", "");
}

NameLookup LookUpUnit(const Catalogue& catalogue, int row, std::string_view utf8Name) {
    std::vector<NamedEntry> entries;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
        entries.push_back({slot, catalogue.UnitNames[row][slot]});
    }
    const std::optional<std::string> name = Utf8ToWindows1252(utf8Name);
    // The matcher gets the row, not `entries`, because it also knows symbols and singular names;
    // the index it returns is a slot, as in `entries`.
    const NameMatch match = name ? MatchUnitName(catalogue, row, *name) : NameMatch();
    std::string context = " in category ";
    AppendQuoted(context, Windows1252ToUtf8(catalogue.UnitNames[row][0]));
    return Resolve(entries, name, match, utf8Name, "unit", context);
}

} // namespace ambrel::cli
