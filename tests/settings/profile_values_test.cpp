// Integers and texts through the store: how they read, and that whatever a
// caller may write reads back byte for byte.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

using test_support::Numbered;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

struct IntCase {
    const char* name;
    std::optional<std::string> stored; // the text after "=", or no key at all
    int expected;                      // with fallback 77
};

// The test list shows the case's name instead of a dump of its bytes.
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class ProfileIntReadTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ProfileIntReadTest, ReadsTheLeadingNumber) {
    const IntCase& c = GetParam();
    TempFolder folder;
    std::string file = "[A]\r\n";
    if (c.stored) file.append("n=").append(*c.stored).append("\r\n");
    WriteBytes(folder / "a.INI", file);
    EXPECT_EQ(ProfileStore(folder / "a.INI").GetProfileInt("A", "n", 77), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileIntReadTest,
    ::testing::Values(IntCase{"Plain", "12", 12}, IntCase{"Negative", "-7", -7}, IntCase{"PlusSign", "+5", 5},
                      IntCase{"TrailingText", "12abc", 12}, IntCase{"Decimal", "1.5", 1},
                      IntCase{"NoNumber", "abc", 0}, IntCase{"SignOnly", "-", 0}, IntCase{"Hex", "0x10", 0},
                      IntCase{"BlankAfterSign", "- 3", 0}, IntCase{"Quoted", "\" 42\"", 42},
                      IntCase{"Empty", "", 77}, IntCase{"OnlyBlanks", " \t ", 77}, IntCase{"Missing", std::nullopt, 77},
                      IntCase{"Largest", "2147483647", INT_MAX}, IntCase{"Smallest", "-2147483648", INT_MIN},
                      IntCase{"JustAboveLargest", "2147483648", INT_MAX},
                      IntCase{"JustBelowSmallest", "-2147483649", INT_MIN},
                      IntCase{"ManyDigits", std::string(300, '9'), INT_MAX},
                      IntCase{"ManyNegativeDigits", std::string("-").append(300, '9').append("x"), INT_MIN},
                      IntCase{"LeadingZeros", "0000000000000000000000042", 42}));
// clang-format on

TEST(ProfileIntWriteTest, WritesDecimalText) {
    TempFolder folder;
    ProfileStore store(folder / "a.INI");
    for (int value : {0, 7, -1, INT_MAX, INT_MIN}) {
        ASSERT_TRUE(store.WriteProfileInt("Settings", "Format", value));
        EXPECT_EQ(ReadBytes(folder / "a.INI"), Numbered("[Settings]\r\nFormat=", value, "\r\n"));
        EXPECT_EQ(store.GetProfileInt("Settings", "Format", 3), value);
    }
}

// Values a caller may write: unit names ending in a blank, quotes, syntax characters, long texts.
const std::vector<std::string> kValues = {
    "",
    "plain",
    " leading",
    "trailing ",
    "\tboth\t",
    "\"quoted\"",
    "'quoted'",
    "\"",
    "'",
    "\"'",
    "\" \"",
    "a=b",
    "; not a comment",
    "[not a section]",
    "Centimeters/sec² ",
    "€\u0081þÿ", // U+0081 stands for the undefined byte 0x81
    std::string(4095, 'x'),
};

TEST(ProfileRoundTripTest, EveryValueReadsBackByteForByte) {
    TempFolder folder;
    ProfileStore writer(folder / "a.INI");
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        ASSERT_TRUE(writer.WriteProfileString("Values", Numbered("v", i), kValues[i])) << i;
    }
    ProfileStore reader(folder / "a.INI");
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        EXPECT_EQ(writer.GetProfileString("Values", Numbered("v", i), "<missing>"), kValues[i]) << i;
        EXPECT_EQ(reader.GetProfileString("Values", Numbered("v", i), "<missing>"), kValues[i]) << i;
    }
}

// Category names become section names: every name that differs from the others
// (other than in ASCII letter case or surrounding blanks) must keep its own section.
TEST(ProfileRoundTripTest, SectionNamesWithSyntaxCharactersStayApart) {
    const std::vector<std::string> names = {
        "A", "A]", "[A", "[A]", "]A[", "A=B", "A]=B", ";A", "A;", "\"A\"", "'A'", "A ]", "]", "=", "\"", "Ä", "ä",
    };
    TempFolder folder;
    ProfileStore writer(folder / "a.INI");
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(writer.WriteProfileString(names[i], "CustomUnit_1", "unit of " + names[i]));
        ASSERT_TRUE(writer.WriteProfileString("Settings", Numbered("Custom_", i), names[i]));
    }
    ProfileStore reader(folder / "a.INI");
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(reader.GetProfileString(names[i], "CustomUnit_1"), "unit of " + names[i]) << names[i];
        EXPECT_EQ(reader.GetProfileString("Settings", Numbered("Custom_", i)), names[i]);
    }
}

} // namespace
} // namespace ambrel
