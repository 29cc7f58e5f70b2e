#include "catalogue/custom_letter_case.h"

#include <array>
#include <optional>

#include "text/utf8.h"
#include "text/windows1252.h"

namespace ambrel {
namespace {

// The case pairs by their Windows-1252 bytes.
struct CaseTables {
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
};

constexpr CaseTables MakeCaseTables() {
    CaseTables t;
    for (int b = 0; b < 256; ++b) {
        t.lower[b] = static_cast<unsigned char>(b);
        t.upper[b] = static_cast<unsigned char>(b);
    }
    auto pair = [&t](int upper, int lower) {
        t.lower[upper] = static_cast<unsigned char>(lower);
        t.upper[lower] = static_cast<unsigned char>(upper);
    };
    for (int b = 'A'; b <= 'Z'; ++b) pair(b, b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b) {
        if (b != 0xD7) pair(b, b + 0x20); // 0xD7 and 0xF7 are the multiplication and division signs
    }
    pair(0x8A, 0x9A); // S and s with caron
    pair(0x8C, 0x9C); // OE ligature
    pair(0x8E, 0x9E); // Z and z with caron
    pair(0x9F, 0xFF); // Y and y with diaeresis
    return t;
}

constexpr CaseTables kCase = MakeCaseTables();

char32_t Through(const std::array<unsigned char, 256>& table, char32_t c) {
    const std::optional<char> byte = CharacterToWindows1252(c);
    return byte ? Windows1252ToCharacter(table[static_cast<unsigned char>(*byte)]) : c;
}

// Greek and Cyrillic capitals and small letters: the basic alphabets, which differ by a fixed
// offset (final sigma has no capital of its own).
bool IsGreekOrCyrillicCapital(char32_t c) {
    return (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) || (c >= 0x0400 && c <= 0x042F);
}

char32_t CapitalOffset(char32_t capital) { return capital >= 0x0410 || capital < 0x0400 ? 0x20 : 0x50; }

} // namespace

char32_t ToLowerLetter(char32_t c) {
    if (IsGreekOrCyrillicCapital(c)) return c + CapitalOffset(c);
    return Through(kCase.lower, c);
}

char32_t ToUpperLetter(char32_t c) {
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return c - 0x20;
    if (c >= 0x0430 && c <= 0x045F) return c - (c >= 0x0450 ? 0x50 : 0x20);
    return Through(kCase.upper, c);
}

std::string LowerLetters(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (const std::optional<char32_t> c = DecodeUtf8(text, pos)) {
            AppendUtf8(lower, ToLowerLetter(*c));
        } else {
            lower += text[start];
            pos = start + 1;
        }
    }
    return lower;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return LowerLetters(a) == LowerLetters(b); }

} // namespace ambrel
