/*
 * Converts between UTF-8 and Windows-1252 one character at a time, with the decoder and encoder of
 * text/utf8.h. Towards Windows-1252 the first failing character ends the work without a partial
 * result; the other direction has a character for every byte and cannot fail.
 */
#include "text/windows1252.h"

#include "text/utf8.h"

namespace ambrel {

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
    std::string bytes;
    // Enough for the whole result: each character takes at least one byte of UTF-8 and gives
    // exactly one here.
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
        // The last range tests the decoded character, not a byte: U+0085, stored as C2 85, fails
        // it and comes out as \xC2\x85, the second byte being escaped as a stray one.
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
