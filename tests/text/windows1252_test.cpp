// UTF-8 names to Windows-1252 bytes and back.
#include "text/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace ambrel {
namespace {

TEST(Windows1252Test, EveryByteRoundTripsThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(byte)), byte) << b;
    }
}

TEST(Windows1252Test, CharactersOfTheUpperHalf) {
    // clang-format off
    const struct {
        std::string utf8, bytes;
    } cases[] = {
        {"Pferdest\xC3\xA4rke (ps)", "Pferdest\xE4rke (ps)"},
        {"Centimeters/sec\xC2\xB2 ", "Centimeters/sec\xB2 "},
        {"BTU (39 \xC2\xBA F)", "BTU (39 \xBA F)"},
        {"\xE2\x82\xAC", "\x80"},     // euro sign
        {"\xC5\x92", "\x8C"},         // OE ligature
        {"\xC5\xB8", "\x9F"},         // Y with diaeresis
        {"\xE2\x84\xA2", "\x99"},     // trade mark sign
        {"\xC2\x81", "\x81"},         // an undefined byte keeps its control character
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Windows1252Test, TextItCannotHoldIsNoName) {
    for (const std::string utf8 : {
             "\xE2\x9C\x93",     // check mark: no Windows-1252 byte
             "\xC2\x80",         // U+0080: byte 0x80 is the euro sign
             "\xF0\x9F\x98\x80", // beyond the basic plane
             "\xFF",             // never in UTF-8
             "\x80",             // stray continuation byte
             "\xC3",             // cut short
             "\xE2\x82",         // cut short
             "\xC0\x80",         // overlong NUL
             "\xE0\x80\xAF",     // overlong slash
             "\xED\xA0\x80",     // surrogate
             "\xF4\x90\x80\x80", // above U+10FFFF
         }) {
        EXPECT_EQ(Utf8ToWindows1252("ab" + utf8), std::nullopt) << utf8;
    }
}

TEST(Windows1252Test, MessagesShowBadBytesAndControlCharactersByNumber) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"Pferdest\xC3\xA4rke \xE2\x9C\x93", "Pferdest\xC3\xA4rke \xE2\x9C\x93"}, // valid UTF-8 stays
        {"Miles\xFF", "Miles\\xFF"},
        {"\xC3(", "\\xC3("}, // cut short: the next byte is shown as itself
        {"\xE2\x82", "\\xE2\\x82"},
        {"\xC0\x80", "\\xC0\\x80"},          // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // surrogate
        {"a\tb\nc\rd\x7F", "a\\x09b\\x0Ac\\x0Dd\\x7F"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\xC2\x85", "\\xC2\\x85"}, // a C1 control character
    };
    for (const auto& c : cases) EXPECT_EQ(ShownInMessage(c.text), c.shown) << c.shown;
}

} // namespace
} // namespace ambrel
