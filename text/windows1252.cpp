/*
 * Converts text between UTF-8 and Windows-1252 and makes typed text printable. Both directions go
 * through one Unicode character at a time, using the header's table for the byte side. DecodeUtf8
 * moves the caller's position even when it fails, so each caller decides how to go on:
 * Utf8ToWindows1252 gives up the whole text, while ShownInMessage resumes just after the first bad
 * byte.
 */
#include "text/windows1252.h"

namespace ambrel {
namespace {

// The lead byte's high bits tell the length and each later byte carries six bits: 0x20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else { // every character of Windows-1252 lies below U+10000
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at `pos` and moves past it; nothing for a malformed sequence
// (stray continuation byte, truncation, overlong form, surrogate, beyond U+10FFFF).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
    // Needs pos < text.size(); the loops of both callers ensure it.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t c = 0;
    // 0xC0 and 0xC1 could only start overlong forms of characters below 0x80.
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
    // Indexed by the number of continuation bytes: E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kShortest[more] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    return c;
}

} // namespace

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
    std::string bytes;
    // Enough for the whole result, as each character takes at least one byte in UTF-8 and exactly
    // one here.
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = DecodeUtf8(utf8, pos);
        if (!c) return std::nullopt;
        const std::optional<char> byte = CharacterToWindows1252(*c);
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

void AppendWindows1252AsUtf8(std::string& out, std::string_view bytes) {
    for (char byte : bytes) AppendUtf8(out, Windows1252ToCharacter(static_cast<unsigned char>(byte)));
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 8);
    AppendWindows1252AsUtf8(out, bytes);
    return out;
}

std::string ShownInMessage(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = DecodeUtf8(text, pos);
        // U+0085, stored as C2 85, fails this test and comes out in two rounds: \xC2, then the
        // leftover 85 as a stray byte, \x85.
        if (c && *c >= 0x20 && *c != 0x7F && !(*c >= 0x80 && *c < 0xA0)) {
            shown.append(text.substr(start, pos - start));
            continue;
        }
        // Only the first byte is shown so; the next may begin a valid character.
        const auto byte = static_cast<unsigned char>(text[start]);
        shown.append("\\x").append(1, kHexDigits[byte >> 4]).append(1, kHexDigits[byte & 0xF]);
        pos = start + 1;
    }
    return shown;
}

} // namespace ambrel
