// A settings file as earlier versions write it on Windows: CR LF lines,
// Windows-1252 names, values written without quotes.
#include <gtest/gtest.h>

#include <string>

#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Two tests run a ProfileStore over one fixed text, each on its own copy in a temporary folder, so
// the writes of one never reach the other. The first looks up strings and numbers and compares
// them with what the file holds. The second makes four writes, applies the same edits to a copy of
// this text and compares the whole file byte for byte. Changing a line here can therefore break
// both the lookups and the replacements below.
const std::string kOriginalFile =
    "[Settings]\r\n"
    "Custom_1=Pferdest\xE4rke (ps)\r\n"
    "Custom_2=Centimeters/sec\xB2 \r\n"
    "Custom_3=Custom\r\n"
    "Format=2\r\n"
    "Precision=7\r\n"
    "RememberCategory=TRUE\r\n"
    "LastCategory=Volume (Dry)\r\n"
    "LastUnitTo=-1\r\n"
    "LastUnitFrom=3\r\n"
    "OnTop=true\r\n"
    "[Acceleration]\r\n"
    "Visibility=7\r\n"
    "[Distance]\r\n"
    "Visibility=0\r\n"
    "CustomUnits=1\r\n"
    "CustomUnit_1=Hand\r\n"
    "CustomValue_1=10.16000000000000\r\n"
    "[Pferdest\xE4rke (ps)]\r\n"
    "CustomUnits=1\r\n"
    "CustomUnit_1=Pferdest\xE4rke\r\n"
    "CustomValue_1=1\r\n"
    "[Centimeters/sec\xB2 ]\r\n"
    "CustomUnits=0\r\n";

struct Expectation {
    const char* section;
    const char* key;
    // The text the store hands back, which can differ from the file's bytes: the single byte E4
    // comes back as ä.
    const char* value;
};

TEST(OriginalFileTest, ReadsEveryKey) {
    TempFolder folder;
    WriteBytes(folder / "UnitConverter.INI", kOriginalFile);
    ProfileStore store(folder / "UnitConverter.INI");
    const Expectation expectations[] = {
        {"Settings", "Custom_1", "Pferdestärke (ps)"},
        {"Settings", "Custom_2", "Centimeters/sec²"}, // an earlier version's unquoted trailing blank is lost
        {"Settings", "Custom_3", "Custom"},
        {"Settings", "LastCategory", "Volume (Dry)"},
        {"Settings", "OnTop", "true"},
        {"distance", "customunit_1", "Hand"},
        {"Distance", "CustomValue_1", "10.16000000000000"},
        {"Pferdestärke (ps)", "CustomUnit_1", "Pferdestärke"},
    };
    for (const Expectation& e : expectations) {
        // The fallback occurs nowhere in the file, so a key that is not found shows up as a
        // mismatch.
        EXPECT_EQ(store.GetProfileString(e.section, e.key, "<missing>"), e.value) << e.section << "/" << e.key;
    }
    EXPECT_EQ(store.GetProfileInt("Settings", "Format", 0), 2);
    // The fallback differs from the stored 7, so getting 5 would mean the key was missed.
    EXPECT_EQ(store.GetProfileInt("Settings", "Precision", 5), 7);
    EXPECT_EQ(store.GetProfileInt("Settings", "LastUnitTo", 0), -1);
    EXPECT_EQ(store.GetProfileInt("Acceleration", "Visibility", 1), 7);
    EXPECT_EQ(store.GetProfileInt("Distance", "Visibility", 1), 0);
    // The section header's trailing blank is trimmed, and so is the caller's name.
    EXPECT_EQ(store.GetProfileInt("Centimeters/sec² ", "CustomUnits", 5), 0);
    // The file has no Area section, so here the fallback itself is the right answer.
    EXPECT_EQ(store.GetProfileInt("Area", "Visibility", 1), 1);
}

TEST(OriginalFileTest, WritesChangeOnlyTheirLines) {
    TempFolder folder;
    WriteBytes(folder / "UnitConverter.INI", kOriginalFile);
    ProfileStore store(folder / "UnitConverter.INI");
    // Names match whatever their case, and the line keeps its own spelling, Precision.
    ASSERT_TRUE(store.WriteProfileInt("SETTINGS", "precision", 3));
    ASSERT_TRUE(store.WriteProfileString("Distance", "CustomUnit_1", "Custom"));
    // Passing no value takes the key's whole line out.
    ASSERT_TRUE(store.WriteProfileString("Distance", "CustomValue_1", std::nullopt));
    // A new key goes at the end of its section, and its trailing blank makes the store quote the
    // value.
    ASSERT_TRUE(store.WriteProfileString("Pferdestärke (ps)", "CustomUnit_2", "Ps "));

    std::string expected = kOriginalFile;
    auto replace = [&expected](const std::string& from, const std::string& to) {
        std::size_t at = expected.find(from);
        // A failed assertion leaves only the lambda, before replace could throw on npos; the test
        // itself runs on.
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    replace("Precision=7\r\n", "Precision=3\r\n");
    replace("CustomUnit_1=Hand\r\nCustomValue_1=10.16000000000000\r\n", "CustomUnit_1=Custom\r\n");
    // The line break in the search text matters: without it, CustomValue_1=1 would also match the
    // start of a value such as 10.16.
    replace("CustomValue_1=1\r\n", "CustomValue_1=1\r\nCustomUnit_2=\"Ps \"\r\n");
    EXPECT_EQ(ReadBytes(folder / "UnitConverter.INI"), expected);
}

} // namespace
} // namespace ambrel
