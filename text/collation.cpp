#include "text/collation.h"

#include <array>
#include <cstddef>

#include "text/windows1252.h"

namespace ambrel {
namespace {

// The next character of `text` from `at`, which moves past it. A byte that does not start a
// valid UTF-8 sequence (a stray continuation byte, an overlong form, a surrogate) stands for its
// Windows-1252 character, so that no text fails to sort.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2, c = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, c = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4, c = lead & 0x07u, least = 0x10000;
    }
    bool valid = length != 0 && at + length <= text.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (byte(at + i) & 0xC0u) == 0x80;
        c = c << 6 | (byte(at + i) & 0x3Fu);
    }
    if (valid && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF)) {
        at += length;
        return c;
    }
    ++at;
    return Windows1252ToCharacter(lead);
}

// Simple case folding (one character to one) for the scripts the lists hold.
char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0xB5) return 0x03BC; // the micro sign folds to the Greek mu
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return c | 1u;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c & 1u) ? c + 1 : c;
    if (c == 0x0178) return 0xFF;
    if (c == 0x017F) return U's';
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return c + 0x25;
    if (c == 0x038C) return 0x03CC;
    if (c == 0x038E || c == 0x038F) return c + 0x3F;
    if (c >= 0x0391 && c <= 0x03AB) return c + 0x20;
    if (c == 0x03C2) return 0x03C3; // final sigma
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    return c;
}

// What a folded character of Latin-1 (0xA0..0xFF) sorts as first: its plain letters, the
// ligatures and the sharp s spelt out, superscripts and fractions as digits, spacing accents as
// a blank; nothing where the character sorts as itself.
// clang-format off
constexpr std::array<std::u32string_view, 0x60> kLatin1 = {
    U" ", U"", U"", U"", U"", U"", U"", U"", U" ", U"", U"a", U"", U"", U"", U"", U" ",          // A0..AF
    U"", U"", U"2", U"3", U" ", U"", U"", U"", U" ", U"1", U"o", U"", U"1\u20444", U"1\u20442", U"3\u20444", U"", // B0..BF
    U"a", U"a", U"a", U"a", U"a", U"a", U"ae", U"c", U"e", U"e", U"e", U"e", U"i", U"i", U"i", U"i", // C0..CF
    U"d", U"n", U"o", U"o", U"o", U"o", U"o", U"", U"o", U"u", U"u", U"u", U"u", U"y", U"th", U"ss", // D0..DF
    U"a", U"a", U"a", U"a", U"a", U"a", U"ae", U"c", U"e", U"e", U"e", U"e", U"i", U"i", U"i", U"i", // E0..EF
    U"d", U"n", U"o", U"o", U"o", U"o", U"o", U"", U"o", U"u", U"u", U"u", U"u", U"y", U"th", U"y",  // F0..FF
};
// The plain letters of Latin Extended-A (0x100..0x17F), lower case; '*' where the letter has none.
constexpr std::string_view kLatinExtendedA =
    "aaaaaaccccccccdd" "ddeeeeeeeeeegggg" "gggghhhhiiiiiiii" "ii**jjkk*lllllll"
    "lllnnnnnnn**oooo" "oo**rrrrrrssssss" "ssttttttuuuuuuuu" "uuuuwwyyyzzzzzzs";
// clang-format on

// The folded Greek and Cyrillic letters that sort as another letter: Greek without its accents,
// the Cyrillic letters that Russian writes as a plain letter with a mark (ё as е). Й stays a
// letter of its own, as the alphabet has it.
char32_t PlainGreekOrCyrillic(char32_t c) {
    switch (c) {
    case 0x03AC:
        return 0x03B1; // ά
    case 0x03AD:
        return 0x03B5; // έ
    case 0x03AE:
        return 0x03B7; // ή
    case 0x03AF:
    case 0x0390:
    case 0x03CA:
        return 0x03B9; // ί ΐ ϊ
    case 0x03CC:
        return 0x03BF; // ό
    case 0x03CD:
    case 0x03B0:
    case 0x03CB:
        return 0x03C5; // ύ ΰ ϋ
    case 0x03CE:
        return 0x03C9; // ώ
    case 0x0450:
    case 0x0451:
        return 0x0435; // ѐ ё
    case 0x0453:
        return 0x0433; // ѓ
    case 0x0457:
        return 0x0456; // ї
    case 0x045C:
        return 0x043A; // ќ
    case 0x045D:
        return 0x0438; // ѝ
    case 0x045E:
        return 0x0443; // ў
    default:
        return c;
    }
}

void AppendPrimary(std::u32string& key, char32_t c) {
    const char32_t folded = FoldCase(c);
    if (folded >= 0xA0 && folded <= 0xFF) {
        const std::u32string_view plain = kLatin1[folded - 0xA0];
        key += plain.empty() ? std::u32string_view(&folded, 1) : plain;
    } else if (folded >= 0x0100 && folded <= 0x017F) {
        if (folded == 0x0133)
            key += U"ij";
        else if (folded == 0x0153)
            key += U"oe";
        else if (const char plain = kLatinExtendedA[folded - 0x0100]; plain != '*')
            key += char32_t(plain);
        else
            key += folded;
    } else if (folded == 0x02DC) {
        key += U' '; // the small tilde, a spacing accent
    } else if (folded == 0x2026) {
        key += U"...";
    } else if (folded == 0x2122) {
        key += U"tm";
    } else {
        key += PlainGreekOrCyrillic(folded);
    }
}

std::u32string FoldedText(std::string_view text) {
    std::u32string folded;
    for (std::size_t at = 0; at < text.size();) folded += FoldCase(NextCharacter(text, at));
    return folded;
}

} // namespace

std::u32string PrimaryCollationKey(std::string_view text) {
    std::u32string key;
    key.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) AppendPrimary(key, NextCharacter(text, at));
    return key;
}

bool CollatesBefore(std::string_view a, std::string_view b) {
    const int primary = PrimaryCollationKey(a).compare(PrimaryCollationKey(b));
    if (primary != 0) return primary < 0;
    return FoldedText(a) < FoldedText(b);
}

} // namespace ambrel
