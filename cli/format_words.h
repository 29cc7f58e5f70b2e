// The result formats as the companion's command line, batch lines and help name them; every
// word and number comes from kResultFormats.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambrel::cli {

// The format of a --format word; nothing for a word no format has.
std::optional<int> FormatNamed(std::string_view word);
// The words in table order with `separator` between them: "auto|scientific|fixed|fraction".
std::string FormatWordsJoined(std::string_view separator);
// "auto, scientific, fixed or fraction"; with the notes, each word followed by its note in
// brackets where it has one: "auto (14 significant digits), scientific, ...".
std::string FormatWordsListed(bool withNotes);

// The words of the formats that take decimals: "scientific and fixed".
std::string FormatWordsTakingDecimals();

// Whether a batch line's FORMAT field may give the format numbered `format`: every format, as
// the line may give its denominator too.
bool BatchLineTakes(int format);
// The numbers a batch line's FORMAT takes with their words, "0 (auto), 1 (scientific), 2 (fixed)
// or 3 (fraction)", and as the help lists them, "0 auto, 1 scientific, 2 fixed, 3 fraction".
std::string BatchFormatsNumbered();
std::string BatchFormatsNamed();

} // namespace ambrel::cli
