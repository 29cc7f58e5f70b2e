#include "cli/format_words.h"

#include <vector>

#include "conversion/result_formats.h"
#include "text/translation.h"

namespace ambrel::cli {
namespace {

// "a", "a or b", "a, b or c" (`last` " and ": "a, b and c"), with the joining words of the
// user's language.
std::string Listed(const std::vector<std::string>& items, std::string_view last = Translatable(" or ")) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // TRANSLATORS: between the items of a list of format names but the last two.
            out += i + 1 == items.size() ? Translated(last) : TranslatedIn("list", ", ");
        }
        out += items[i];
    }
    return out;
}

} // namespace

std::optional<int> FormatNamed(std::string_view word) {
    for (const ResultFormat& row : kResultFormats) {
        if (row.name == word) return row.kind;
    }
    return std::nullopt;
}

std::string FormatWordsJoined(std::string_view separator) {
    std::string out;
    for (const ResultFormat& row : kResultFormats) {
        if (!out.empty()) out += separator;
        out += row.name;
    }
    return out;
}

std::string FormatWordsListed(bool withNotes) {
    std::vector<std::string> words;
    for (const ResultFormat& row : kResultFormats) {
        std::string word(row.name);
        if (withNotes && !row.note.empty()) word += " (" + std::string(Translated(row.note)) + ")";
        words.push_back(std::move(word));
    }
    return Listed(words);
}

std::string FormatWordsTakingDecimals() {
    std::vector<std::string> words;
    for (const ResultFormat& row : kResultFormats) {
        if (row.takesDecimals) words.emplace_back(row.name);
    }
    // TRANSLATORS: before the last of a list of format names that all do something.
    return Listed(words, Translatable(" and "));
}

bool BatchLineTakes(int format) { return FindResultFormat(format) != nullptr; }

std::string BatchFormatsNumbered() {
    std::vector<std::string> numbered;
    for (const ResultFormat& row : kResultFormats) {
        numbered.push_back(std::to_string(row.kind) + " (" + std::string(row.name) + ")");
    }
    return Listed(numbered);
}

std::string BatchFormatsNamed() {
    std::string out;
    for (const ResultFormat& row : kResultFormats) {
        if (!out.empty()) out += ", ";
        out += std::to_string(row.kind) + " " + std::string(row.name);
    }
    return out;
}

} // namespace ambrel::cli
