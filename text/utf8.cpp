/*
 * Decodes and encodes UTF-8 by hand, one character at a time. DecodeUtf8 holds the validity rules,
 * and the two functions that walk a text with it differ in what a failure means: ValidUtf8 gives
 * up, TerminalColumns counts one column and goes on at the next byte. AppendUtf8 works the other
 * way and does not check its character.
 */
#include "text/utf8.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ambrel {

// `pos` must be below text.size() on entry, since the first byte is read without a test.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t c = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards only values beyond U+10FFFF,
    // so neither is accepted as a lead byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < more; ++i) {
        if (pos >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest character that needs each number of continuation bytes. E0 80 AF gives 0x2F,
    // below the 0x800 for two of them, and is refused as overlong.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kShortest[more] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    return c;
}

std::optional<std::string> ValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!DecodeUtf8(text, pos)) return std::nullopt;
    }
    return std::string(text);
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: the top 4 bits, then twice 6 bits.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t TerminalColumns(std::string_view text) {
    // The wide ranges of Unicode's East Asian Width property that the translations can meet.
    constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
        {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
    };
    std::size_t columns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t before = pos;
        const std::optional<char32_t> c = DecodeUtf8(text, pos);
        // The failed decoding may have swallowed the start of a valid character: in C3 41 it has
        // read the "A" as well, which still has to be counted.
        if (!c) pos = before + 1;
        const bool wide = c && std::any_of(std::begin(kWide), std::end(kWide),
                                           [&](const auto& range) { return *c >= range.first && *c <= range.second; });
        columns += wide ? 2 : 1;
    }
    return columns;
}

} // namespace ambrel
