// The shipped texts name the result formats of the format table, in its order: the bash
// completion's --format words and the manual pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/result_formats.h"

namespace ambrel {
namespace {

std::vector<std::string> Lines(const std::string& relativePath) {
    std::ifstream file(std::string(AMBREL_SOURCE_DIR) + "/" + relativePath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::vector<std::string> TableWords() {
    std::vector<std::string> words;
    for (const ResultFormat& row : kResultFormats) words.emplace_back(row.name);
    return words;
}

// "a", "a and b", "a, b and c" with `last` "and".
std::string Listed(const std::vector<std::string>& items, const std::string& last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && i + 1 == items.size()) {
            out += ' ';
            out += last;
            out += ' ';
        } else if (i > 0) {
            out += ", ";
        }
        out += items[i];
    }
    return out;
}

// The lines of the list item that starts with `opening`, up to the next item or the list's end.
std::vector<std::string> Item(const std::vector<std::string>& lines, const std::string& opening) {
    std::vector<std::string> item;
    bool inside = false;
    for (const std::string& line : lines) {
        if (inside && (line.starts_with(".It ") || line.starts_with(".El"))) break;
        if (line == opening) inside = true;
        if (inside) item.push_back(line);
    }
    return item;
}

TEST(FormatTextsTest, TheCompletionOffersTheTablesWords) {
    const std::vector<std::string> lines = Lines("dist/completion/ambrel-convert.bash");
    std::vector<std::string> offered;
    for (std::size_t i = 0; i + 1 < lines.size() && offered.empty(); ++i) {
        if (lines[i].find("--format)") == std::string::npos) continue;
        const std::string& words = lines[i + 1];
        const std::size_t open = words.find("compgen -W \"");
        ASSERT_NE(open, std::string::npos) << words;
        const std::size_t start = open + std::string("compgen -W \"").size();
        offered = Words(words.substr(start, words.find('"', start) - start));
    }
    EXPECT_EQ(offered, TableWords());
}

TEST(FormatTextsTest, TheCompanionsManualNamesTheTablesWords) {
    const std::vector<std::string> lines = Lines("dist/man/ambrel-convert.1.in");
    ASSERT_FALSE(lines.empty());

    // The synopsis: ".Op Fl -format Cm auto | scientific | ...".
    std::string synopsis;
    for (const std::string& word : TableWords()) synopsis += (synopsis.empty() ? "" : " | ") + word;
    EXPECT_NE(std::ranges::find(lines, ".Op Fl -format Cm " + synopsis), lines.end()) << synopsis;

    // The option's item names each word with .Cm, first in table order.
    std::vector<std::string> named;
    for (const std::string& line : Item(lines, ".It Fl -format Ar format")) {
        const std::vector<std::string> words = Words(line);
        if (words.size() < 2 || words[0] != ".Cm") continue;
        if (std::ranges::find(named, words[1]) == named.end()) named.push_back(words[1]);
    }
    EXPECT_EQ(named, TableWords());

    // The formats that take decimals: "scientific and fixed".
    std::vector<std::string> withDecimals;
    for (const ResultFormat& row : kResultFormats) {
        if (row.takesDecimals) withDecimals.emplace_back(row.name);
    }
    const std::vector<std::string> precision = Item(lines, ".It Fl -precision Ar n");
    ASSERT_EQ(precision.size(), 2u);
    EXPECT_EQ(precision[1], "Digits after the point for " + Listed(withDecimals, "and") + ", 1 to 9.");

    // A batch line's FORMAT: "0 (auto), 1 (scientific), 2 (fixed) or 3 (fraction)".
    std::vector<std::string> numbered;
    for (const ResultFormat& row : kResultFormats) {
        numbered.push_back(std::to_string(row.kind) + " (" + std::string(row.name) + ")");
    }
    const std::string batch = "FORMAT is " + Listed(numbered, "or");
    std::string manual;
    for (const std::string& line : lines) manual += line + " ";
    EXPECT_NE(manual.find(batch), std::string::npos) << batch;
}

TEST(FormatTextsTest, TheWindowsManualNamesThePagesLabelsInOrder) {
    const std::vector<std::string> item = Item(Lines("dist/man/UnitConverter.1.in"), ".It Result Format");
    std::string text;
    for (const std::string& line : item) text += line + " ";
    ASSERT_FALSE(text.empty());
    std::size_t after = 0;
    for (const ResultFormat& row : kResultFormats) {
        const std::size_t at = text.find(row.label, after);
        EXPECT_NE(at, std::string::npos) << row.label << " after position " << after << " of: " << text;
        if (at != std::string::npos) after = at + row.label.size();
    }
}

} // namespace
} // namespace ambrel
