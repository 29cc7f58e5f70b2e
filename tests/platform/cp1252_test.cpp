// UTF-8 from the rest of the system (file names, paths, error texts) as the windows' Windows-1252:
// what the code page holds keeps its byte, everything else becomes one '?' per character or per
// byte of broken UTF-8, so a bad name never shifts or swallows its neighbours.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/cp1252.h"
#include "text/windows1252.h"

namespace ambrel::platform {
namespace {

struct Utf8Case {
    const char* what;
    std::string utf8;
    std::string cp1252;
};

// clang-format off
const Utf8Case kUtf8Cases[] = {
    {"plain letters and a path", "C:/Users/ann/UnitConverter.INI", "C:/Users/ann/UnitConverter.INI"},
    {"Latin-1 letters", "K\xC3\xA4lte \xC2\xBE", "K\xE4lte \xBE"},
    {"the upper control range", "\xE2\x82\xAC \xE2\x84\xA2 \xC5\x92", "\x80 \x99 \x8C"},
    {"a character the code page cannot hold", "a\xD0\x96" "b", "a?b"},
    {"a character beyond the first plane", "\xF0\x9F\x98\x80!", "?!"},
    {"a lone continuation byte", "1\x80" "2", "1?2"},
    {"a sequence cut short, then a letter", "\xE2\x82" "x", "??x"},
    {"a sequence cut short at the end", "ab\xE2\x82", "ab??"},
    {"an overlong slash", "\xC0\xAF", "??"},
    {"an overlong three-byte slash", "\xE0\x80\xAF", "???"},
    {"a surrogate", "\xED\xA0\x80", "???"},
    {"past the last character", "\xF4\x90\x80\x80", "????"},
    {"a byte that starts nothing", "\xFF" "z", "?z"},
    {"the empty text", "", ""},
};
// clang-format on

TEST(Cp1252FromUtf8Test, KeepsWhatTheCodePageHoldsAndMarksTheRest) {
    for (const Utf8Case& c : kUtf8Cases) {
        EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.cp1252) << c.what;
    }
}

TEST(Cp1252FromUtf8Test, EveryByteComesBackFromItsUtf8) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Cp1252FromUtf8(Windows1252ToUtf8(one)), one) << byte;
    }
}

TEST(Cp1252FromUtf8Test, EachCharacterGivesItsOwnByteOrAQuestionMark) {
    for (int byte = 1; byte < 256; ++byte) {
        const char32_t character = Windows1252ToCharacter(static_cast<unsigned char>(byte));
        EXPECT_EQ(ToCp1252Char(character), byte) << byte;
    }
    for (char32_t foreign : {char32_t{0x0100}, char32_t{0x0416}, char32_t{0x20AD}, char32_t{0x1F600}}) {
        EXPECT_EQ(ToCp1252Char(foreign), '?') << std::uint32_t(foreign);
    }
}

} // namespace
} // namespace ambrel::platform
