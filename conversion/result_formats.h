// The result formats, one row each: everything the program says or stores about a format comes
// from here (the companion's --format words and help, the batch line's FORMAT, the Result Format
// page's buttons and lists, the range of the settings file's "Format" key).
#pragma once

#include <array>
#include <string_view>

#include "text/translation.h"

namespace ambrel {

// The number of each format as the settings file and a batch line store it.
enum ResultFormatKind : int { kAutoFormat = 0, kScientific = 1, kFixed = 2, kFraction = 3, kMixedUnits = 4 };

struct ResultFormat {
    ResultFormatKind kind;
    std::string_view name;  // the companion's --format word
    std::string_view note;  // what the companion's help adds in brackets after the word, or nothing (English)
    std::string_view label; // the Result Format page's button
    bool takesDecimals;     // the precision applies
    bool takesDenominator;  // the denominator applies
};

// In the order the Result Format page's buttons and the companion's help give them.
inline constexpr std::array<ResultFormat, 5> kResultFormats = {{
    {kAutoFormat, "auto", Translatable("14 significant digits"), "AutoFormat", false, false},
    {kScientific, "scientific", "", "Scientific", true, false},
    {kFixed, "fixed", "", "Fixed", true, false},
    {kFraction, "fraction",
     Translatable("the nearest multiple of 1/D as VALUE is written, such as 5+11/16, with a leading ~ when rounded; "
                  "negative values as -11/4; values no such fraction can show, as auto"),
     "Fraction", false, true},
    {kMixedUnits, "mixed",
     Translatable("where TO is Feet, Yards, Pounds, Stones, Hours, Days, Minutes or Degrees, the result in parts "
                  "such as 5 ft 11+3/8 in, 11 st 4+3/4 lb, 1:30:00 or 12° 30′ 15″, the last part to the nearest "
                  "1/D or second, with a leading ~ when rounded; other units as auto"),
     "Mixed units", false, true},
}};

// The row of the stored number `format`; nullptr when no format has it.
constexpr const ResultFormat* FindResultFormat(int format) {
    for (const ResultFormat& row : kResultFormats) {
        if (row.kind == format) return &row;
    }
    return nullptr;
}

// Where `format` stands in kResultFormats; -1 when no format has the number.
constexpr int PositionOfResultFormat(int format) {
    const ResultFormat* row = FindResultFormat(format);
    return row == nullptr ? -1 : static_cast<int>(row - kResultFormats.data());
}

// The stored number of the format at `position`; -1 for a position the table does not have.
constexpr int ResultFormatAt(int position) {
    if (position < 0 || position >= static_cast<int>(kResultFormats.size())) return -1;
    return kResultFormats[static_cast<std::size_t>(position)].kind;
}

constexpr bool IsResultFormat(int format) { return FindResultFormat(format) != nullptr; }

// -1 stands for "no format" on the page; the words must tell the formats apart.
static_assert(
    [] {
        for (std::size_t i = 0; i < kResultFormats.size(); ++i) {
            if (kResultFormats[i].kind < 0) return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (kResultFormats[j].kind == kResultFormats[i].kind) return false;
                if (kResultFormats[j].name == kResultFormats[i].name) return false;
            }
        }
        return true;
    }(),
    "each result format has a number and a word of its own");

} // namespace ambrel
