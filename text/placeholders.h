// Sentences that wrap a name: a translation keeps the sentence whole and puts the program's own
// placeholders ("{name}") where its language wants them; the program fills them in afterwards.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ambrel {

struct Placeholder {
    std::string_view name; // with its braces: "{name}"
    std::string_view value;
};

// `text` with every placeholder replaced by its value, in one pass from the left, so that a
// value holding a placeholder's name is never filled in again. Braces that name no placeholder
// stay as they are.
std::string WithPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders);

} // namespace ambrel
