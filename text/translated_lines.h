// Texts kept a line each, so that no translatable text holds the "\r\n" line breaks of the
// windows' multi-line texts: each line is looked up on its own and the lines are joined again.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ambrel {

// The lines in the user's language, joined with "\r\n" between them; an empty line stays empty.
std::string TranslatedLines(std::span<const std::string_view> lines);

} // namespace ambrel
