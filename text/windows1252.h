// Windows-1252, the code page of the settings file (the texts inside are UTF-8): its one
// table, and the conversions to and from Unicode and UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

// The characters of bytes 0x80..0x9F, the only ones that differ from their own number. The five
// bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their number: they
// stand for the control characters of the same number, so that no byte is lost on a round trip.
inline constexpr std::array<char32_t, 32> kWindows1252UpperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character a byte stands for. Inline: the windows convert every text they show or read.
constexpr char32_t Windows1252ToCharacter(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252UpperControlRange[byte - 0x80] : char32_t{byte};
}

// The byte of a character; nothing for a character that Windows-1252 cannot hold.
constexpr std::optional<char> CharacterToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kWindows1252UpperControlRange.size(); ++i) {
        if (kWindows1252UpperControlRange[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// The Windows-1252 bytes of a UTF-8 text; nothing when the text is not valid UTF-8 or holds a
// character that Windows-1252 cannot hold.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// Appends the UTF-8 form of Windows-1252 bytes. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
void AppendWindows1252AsUtf8(std::string& out, std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

// A typed text as a message shows it: valid UTF-8 as it is; each byte that is not part of valid
// UTF-8, and each control character, as \xNN, so that the message stays one line of UTF-8.
std::string ShownInMessage(std::string_view text);

} // namespace ambrel
