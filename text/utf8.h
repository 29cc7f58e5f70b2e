// UTF-8, the form of every text inside the program: reading one character at a time and
// writing characters back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

// Decodes the character at `pos` and moves past it; nothing for a malformed sequence (stray
// continuation byte, truncation, overlong form, surrogate, beyond U+10FFFF), after which `pos`
// has moved past an unspecified part of it.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// The text when it is valid UTF-8; nothing otherwise.
std::optional<std::string> ValidUtf8(std::string_view text);

// The columns a terminal gives the text: two for each wide character of the East Asian scripts
// (Hangul, CJK, kana, full-width forms), one for any other; a malformed byte counts as one.
// Lines that continue one that starts with a translated word are indented by it.
std::size_t TerminalColumns(std::string_view text);

// Appends the UTF-8 form of a character (one below U+110000 that is no surrogate).
void AppendUtf8(std::string& out, char32_t c);

} // namespace ambrel
