#include "catalogue/search_folding.h"

#include <optional>

#include "text/utf8.h"

namespace ambrel {
namespace {

// What the letters of Latin-1 (U+00C0..U+00FF) fold to, one entry each: a space for the two
// signs among them (× and ÷), which stay.
// clang-format off
constexpr std::string_view kLatin1Letters[64] = {
    "a", "a", "a", "a", "a",  "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o",  "o", "o",  " ", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a",  "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o",  "o", "o",  " ", "o", "u", "u", "u", "u", "y", "th", "y",
};
// clang-format on

// Latin Extended-A (U+0100..U+017F) in runs of one base letter.
struct Run {
    char32_t last;
    std::string_view to;
};
constexpr Run kLatinExtendedA[] = {
    {0x0105, "a"}, {0x010D, "c"},  {0x0111, "d"}, {0x011B, "e"}, {0x0123, "g"}, {0x0127, "h"},
    {0x0131, "i"}, {0x0133, "ij"}, {0x0135, "j"}, {0x0138, "k"}, {0x0142, "l"}, {0x014B, "n"},
    {0x0151, "o"}, {0x0153, "oe"}, {0x0159, "r"}, {0x0161, "s"}, {0x0167, "t"}, {0x0173, "u"},
    {0x0175, "w"}, {0x0178, "y"},  {0x017E, "z"}, {0x017F, "s"},
};

// The signs and letters of Windows-1252 outside Latin-1 and Latin Extended-A, and the ones of
// Latin-1 that are no letters but fold.
std::optional<std::string_view> OtherFold(char32_t c) {
    switch (c) {
    case 0x00AA:
        return "a"; // feminine ordinal
    case 0x00BA:
        return "o"; // masculine ordinal
    case 0x00B5:
        return "u"; // micro sign: "um" is how "µm" is typed without it
    case 0x00B9:
        return "1";
    case 0x00B2:
        return "2";
    case 0x00B3:
        return "3";
    case 0x0192:
        return "f";
    default:
        return std::nullopt;
    }
}

// Greek and Cyrillic: capitals to small letters, the accented Greek vowels and ё to their plain
// letters, final sigma to sigma.
char32_t GreekOrCyrillicFold(char32_t c) {
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;
    switch (c) {
    case 0x0386:
    case 0x03AC:
        return 0x03B1; // alpha
    case 0x0388:
    case 0x03AD:
        return 0x03B5; // epsilon
    case 0x0389:
    case 0x03AE:
        return 0x03B7; // eta
    case 0x038A:
    case 0x03AF:
    case 0x03AA:
    case 0x03CA:
    case 0x0390:
        return 0x03B9; // iota
    case 0x038C:
    case 0x03CC:
        return 0x03BF; // omicron
    case 0x038E:
    case 0x03CD:
    case 0x03AB:
    case 0x03CB:
    case 0x03B0:
        return 0x03C5; // upsilon
    case 0x038F:
    case 0x03CE:
        return 0x03C9; // omega
    case 0x03C2:
        return 0x03C3; // final sigma
    case 0x0401:
    case 0x0451:
        return 0x0435; // io to ie
    default:
        break;
    }
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    return c;
}

void AppendFolded(std::string& folded, char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        folded += static_cast<char>(c + 0x20);
    } else if (c < 0x80) {
        folded += static_cast<char>(c);
    } else if (c >= 0xC0 && c <= 0xFF && kLatin1Letters[c - 0xC0] != " ") {
        folded += kLatin1Letters[c - 0xC0];
    } else if (c >= 0x0100 && c <= 0x017F) {
        for (const Run& run : kLatinExtendedA) {
            if (c <= run.last) {
                folded += run.to;
                break;
            }
        }
    } else if (const std::optional<std::string_view> to = OtherFold(c)) {
        folded += *to;
    } else {
        AppendUtf8(folded, GreekOrCyrillicFold(c));
    }
}

} // namespace

std::string FoldForSearch(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        if (const std::optional<char32_t> c = DecodeUtf8(utf8, pos)) {
            AppendFolded(folded, *c);
        } else {
            folded += utf8[start];
            pos = start + 1;
        }
    }
    return folded;
}

} // namespace ambrel
