#include "cli/name_lookup.h"

#include <optional>
#include <vector>

#include "catalogue/custom_letter_case.h"
#include "text/windows1252.h"

namespace ambrel::cli {
namespace {

struct Entry {
    int index;
    std::string_view name;
};

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string Folded(std::string_view text) {
    std::string folded(TrimBlanks(text));
    for (char& c : folded) c = ToLowerLetter(c);
    return folded;
}

void AppendQuoted(std::string& text, std::string_view utf8) {
    text += '"';
    text += utf8;
    text += '"';
}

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

// `what` names the kind of entry ("category", "unit") and `context` follows the name in errors.
NameLookup Resolve(const std::vector<Entry>& entries, std::string_view utf8Name, std::string_view what,
                   std::string_view context) {
    const std::optional<std::string> name = Utf8ToWindows1252(utf8Name);
    std::vector<Entry> matches;
    std::vector<std::string_view> similar;
    if (name) {
        int exact = -1;
        for (const Entry& entry : entries) {
            if (entry.name == *name) exact = entry.index; // the last match wins, as in the catalogue
        }
        if (exact >= 0) return {exact, {}};

        const std::string wanted = Folded(*name);
        for (const Entry& entry : entries) {
            const std::string folded = Folded(entry.name);
            if (folded == wanted) {
                matches.push_back(entry);
            } else if (!wanted.empty() && folded.find(wanted) != std::string::npos) {
                similar.push_back(entry.name);
            }
        }
        if (matches.size() == 1) return {matches.front().index, {}};
    }

    std::vector<std::string_view> candidates;
    if (matches.size() > 1) {
        for (const Entry& entry : matches) candidates.push_back(entry.name);
        return {-1, Describe("ambiguous", what, utf8Name, context, candidates)};
    }
    if (similar.empty()) {
        for (const Entry& entry : entries) similar.push_back(entry.name);
    }
    return {-1, Describe("unknown", what, utf8Name, context, similar)};
}

} // namespace

bool IsCategoryInUse(const Catalogue& catalogue, int row) {
    return row < kFirstCustomRow || !IsFreeName(catalogue.UnitNames[row][0]);
}

NameLookup LookUpCategory(const Catalogue& catalogue, std::string_view utf8Name) {
    std::vector<Entry> entries;
    for (int row = 0; row < kCategoryRows; ++row) {
        if (IsCategoryInUse(catalogue, row)) entries.push_back({row, catalogue.UnitNames[row][0]});
    }
    return Resolve(entries, utf8Name, "category", "");
}

NameLookup LookUpUnit(const Catalogue& catalogue, int row, std::string_view utf8Name) {
    std::vector<Entry> entries;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
        entries.push_back({slot, catalogue.UnitNames[row][slot]});
    }
    std::string context = " in category ";
    AppendQuoted(context, Windows1252ToUtf8(catalogue.UnitNames[row][0]));
    return Resolve(entries, utf8Name, "unit", context);
}

} // namespace ambrel::cli
