// The file format: which lines are sections and keys, how values read, and how
// one write changes the file's bytes.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

using namespace std::string_literals;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Passed as the default of a read, so getting it back means the key was not found. An empty
// default could not tell a missing key from k= with nothing after it, which is found and reads as
// empty.
constexpr std::string_view kMissing = "<missing>";

// One lookup in a file given as raw bytes. The file, section and key are strings with their own
// length, so a case can hold a NUL byte; such a literal needs the s suffix, or it would end at the
// NUL.
struct ReadCase {
    const char* name;
    std::string file;
    std::string section;
    std::string key;
    std::string expected; // kMissing when the key must not be found
};

// The test list shows the case's name instead of a dump of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// The fixture has no state of its own; it only ties the test body to the table of cases, each of
// which runs as a separate test with its own folder.
class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

// File bytes are Windows-1252 while section, key and expected value are UTF-8. In the
// Windows1252BytesPass case the byte E4 in the file therefore has to match the two-byte ä of the
// lookup.
TEST_P(ProfileReadTest, ReadsTheValue) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    WriteBytes(folder / "a.INI", c.file);
    ProfileStore store(folder / "a.INI");
    // The lookup trims and folds the names it is given, so " A\t" with "\tk " finds k=v under [A].
    // It stops at the first section that matches: with [A] k=1 followed by [a] k=2 and j=3, asking
    // for j gives the default, because the second section is never merged into the first.
    EXPECT_EQ(store.GetProfileString(c.section, c.key, kMissing), c.expected);
}

// Longer than a read returns: the ValueCut case expects the first 4095 of these 5000 characters.
const std::string kLongValue(5000, 'x');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Format, ProfileReadTest,
    ::testing::Values(
        ReadCase{"CrLf", "[Settings]\r\nFormat=2\r\n", "Settings", "Format", "2"},
        ReadCase{"LfOnly", "[A]\nk=v\nj=w\n", "A", "j", "w"},
        ReadCase{"CrOnly", "[A]\rk=v\rj=w\r", "A", "j", "w"},
        ReadCase{"NoFinalLineEnd", "[A]\r\nk=v", "A", "k", "v"},
        ReadCase{"SectionBlanksAndTrailingText", "  [  Sec Name  ]  trailing\r\nk=v\r\n", "Sec Name", "k", "v"},
        ReadCase{"SectionCaseIgnored", "[Volume (Dry)]\r\nk=v\r\n", "VOLUME (dry)", "k", "v"},
        ReadCase{"SectionNameEndsAtLastBracket", "[a]b]\r\nk=v\r\n", "a]b", "k", "v"},
        ReadCase{"SectionNameIsNotTheFirstBracketPart", "[a]b]\r\nk=v\r\n", "a", "k", std::string(kMissing)},
        ReadCase{"CallerBlanksTrimmed", "[A]\r\nk=v\r\n", " A\t", "\tk ", "v"},
        ReadCase{"KeyTrimmedAndCaseIgnored", "[A]\r\n  KeY\t=  value \t\r\n", "a", "key", "value"},
        ReadCase{"SplitAtFirstEquals", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"EqualsInSectionLine", "[a=b]\r\nk=v\r\n", "a=b", "k", "v"},
        ReadCase{"CommentIsNoKey", "[A]\r\n;k=v\r\n", "A", ";k", std::string(kMissing)},
        ReadCase{"IndentedCommentIsNoKey", "[A]\r\n  ;k=v\r\n", "A", ";k", std::string(kMissing)},
        ReadCase{"LineWithoutEqualsIsNoKey", "[A]\r\nk\r\n", "A", "k", std::string(kMissing)},
        ReadCase{"NoInlineComments", "[A]\r\nk=v ; note\r\n", "A", "k", "v ; note"},
        ReadCase{"DoubleQuotesRemoved", "[A]\r\nk=\"v\"\r\n", "A", "k", "v"},
        ReadCase{"SingleQuotesRemoved", "[A]\r\nk= 'v w' \r\n", "A", "k", "v w"},
        ReadCase{"QuotesKeepBlanks", "[A]\r\nk=\" v \"\r\n", "A", "k", " v "},
        ReadCase{"OnlyOnePairRemoved", "[A]\r\nk=\"\"v\"\"\r\n", "A", "k", "\"v\""},
        ReadCase{"MismatchedQuotesStay", "[A]\r\nk=\"v'\r\n", "A", "k", "\"v'"},
        ReadCase{"LoneQuoteStays", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        ReadCase{"EmptyQuotes", "[A]\r\nk=\"\"\r\n", "A", "k", ""},
        ReadCase{"EmptyValue", "[A]\r\nk=\r\n", "A", "k", ""},
        ReadCase{"ValueCut", "[A]\r\nk=" + kLongValue + "\r\n", "A", "k", kLongValue.substr(0, 4095)},
        ReadCase{"FirstDuplicateKeyWins", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "1"},
        ReadCase{"FirstDuplicateSectionWins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "j", std::string(kMissing)},
        ReadCase{"KeyBeforeAnySectionBelongsToNone", "k=v\r\n[A]\r\n", "A", "k", std::string(kMissing)},
        ReadCase{"KeyOfTheNamedSection", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "B", "k", "2"},
        ReadCase{"UnclosedBracketOpensNoSection", "[A]\r\n[B\r\nj=2\r\n", "A", "j", "2"},
        ReadCase{"StrayLinesIgnored", "junk\r\n\r\n[A]\r\nstray text\r\n\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"Windows1252BytesPass", "[Pferdest\xE4rke (ps)]\r\nk=Centimeters/sec\xB2\r\n",
                 "Pferdestärke (ps)", "k", "Centimeters/sec²"},
        ReadCase{"OnlyAsciiLettersFoldCase", "[\xC4]\r\nk=v\r\n", "ä", "k", std::string(kMissing)},
        ReadCase{"NulBytesPass", "[A]\r\nk=v\0w\r\n"s, "A", "k", "v\0w"s}));
// clang-format on

struct WriteCase {
    const char* name;
    // An empty text here still creates a file, one of zero bytes; a path with no file at all is
    // covered by the reliability tests.
    std::string before;
    std::string section;
    std::string key;
    std::optional<std::string> value; // nothing deletes
    // The whole file and not just the changed line, so the case also pins line ends and the lines
    // that must survive. Writing x=3 to a file with bare line feeds turns each line end into CR
    // LF, while deleting a key that is not there leaves the line feeds as they were.
    std::string after;
};

// The test list shows the case's name instead of a dump of its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Holds no state, like the fixture for reads; each case starts from a new folder and a new store.
class ProfileWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteTest, ChangesExactlyOneKey) {
    const WriteCase& c = GetParam();
    TempFolder folder;
    WriteBytes(folder / "a.INI", c.before);
    ProfileStore store(folder / "a.INI");
    // Deleting something that is not there is a success too, so this holds for the cases that
    // leave the file alone.
    ASSERT_TRUE(store.WriteProfileString(c.section, c.key, c.value));
    // A replaced line is written anew as key=value with the file's spelling of the key: "  x  =
    // 1" becomes "x=2". A new key goes right after the section's last key, ahead of comments and
    // blank lines that follow it, or right after the header if the section has no keys.
    EXPECT_EQ(ReadBytes(folder / "a.INI"), c.after);
    // Every write is seen by the next read, in this store and in a fresh one.
    std::string expected = c.value.value_or(std::string(kMissing));
    // For a deletion the default is expected. That is why deleting x from a section holding x=1
    // and x=2 removes both lines: with only the first gone, the second would come to light as the
    // value. Replacing changes the first line alone, since that is the one a read finds.
    EXPECT_EQ(store.GetProfileString(c.section, c.key, kMissing), expected);
    // The fresh store knows nothing but the file, so this proves that the written form reads back
    // as the same value. A value "q" with its own quotes is stored inside a second pair; the read
    // removes one pair and returns it with its quotes intact.
    EXPECT_EQ(ProfileStore(folder / "a.INI").GetProfileString(c.section, c.key, kMissing), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Format, ProfileWriteTest,
    ::testing::Values(
        WriteCase{"NewFile", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        WriteCase{"ReplaceInPlaceKeepingSpelling", "[Settings]\r\nFormat=0\r\nPrecision=5\r\n", "SETTINGS", "format", "2",
                  "[Settings]\r\nFormat=2\r\nPrecision=5\r\n"},
        WriteCase{"ReplaceDropsBlanksAroundEquals", "[A]\r\n  x  =  1\r\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
        WriteCase{"NewKeyAfterLastKeyOfSection", "[A]\r\nx=1\r\n; note\r\n\r\n[B]\r\ny=2\r\n", "a", "z", "3",
                  "[A]\r\nx=1\r\nz=3\r\n; note\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"NewKeyInSectionWithoutKeys", "[A]\r\n; note\r\n[B]\r\n", "A", "k", "v",
                  "[A]\r\nk=v\r\n; note\r\n[B]\r\n"},
        WriteCase{"NewKeyInLastSection", "[A]\r\nx=1\r\n[B]\r\ny=2", "B", "z", "3",
                  "[A]\r\nx=1\r\n[B]\r\ny=2\r\nz=3\r\n"},
        WriteCase{"NewSectionAtEnd", "[A]\r\nx=1", "B", "k", "v", "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"NewSectionSpelledTrimmed", "", " New one ", " k ", "v", "[New one]\r\nk=v\r\n"},
        WriteCase{"LfFileWrittenWithCrLf", "[A]\nx=1\ny=2\n", "A", "x", "3", "[A]\r\nx=3\r\ny=2\r\n"},
        WriteCase{"CrFileWrittenWithCrLf", "[A]\rx=1\r", "A", "x", "3", "[A]\r\nx=3\r\n"},
        WriteCase{"UnderstoodOrNotLinesKept", "junk\r\n; comment\r\n\r\n[A]\r\n  stray\r\n[B\r\nx=1\r\n", "A", "x", "2",
                  "junk\r\n; comment\r\n\r\n[A]\r\n  stray\r\n[B\r\nx=2\r\n"},
        WriteCase{"KeysBeforeAnySectionUntouched", "x=1\r\n", "A", "x", "2", "x=1\r\n[A]\r\nx=2\r\n"},
        WriteCase{"Delete", "[A]\r\nx=1\r\ny=2\r\n", "A", "X", std::nullopt, "[A]\r\ny=2\r\n"},
        WriteCase{"DeleteLastKeyKeepsHeader", "[A]\r\nx=1\r\n[B]\r\n", "A", "x", std::nullopt, "[A]\r\n[B]\r\n"},
        WriteCase{"DeleteMissingKeyLeavesFileAlone", "[A]\ny=2\n", "A", "x", std::nullopt, "[A]\ny=2\n"},
        WriteCase{"DeleteInMissingSectionLeavesFileAlone", "[A]\ny=2\n", "B", "y", std::nullopt, "[A]\ny=2\n"},
        WriteCase{"ReplaceFirstDuplicateOnly", "[A]\r\nx=1\r\nx=2\r\n[a]\r\nx=3\r\n", "A", "X", "9",
                  "[A]\r\nx=9\r\nx=2\r\n[a]\r\nx=3\r\n"},
        WriteCase{"DeleteEveryDuplicateOfTheFirstSection", "[A]\r\nx=1\r\nx=2\r\n[a]\r\nx=3\r\n", "A", "x", std::nullopt,
                  "[A]\r\n[a]\r\nx=3\r\n"},
        WriteCase{"LeadingBlankQuoted", "", "A", "k", " padded", "[A]\r\nk=\" padded\"\r\n"},
        WriteCase{"TrailingBlankQuoted", "", "A", "k", "Centimeters/sec² ", "[A]\r\nk=\"Centimeters/sec\xB2 \"\r\n"},
        WriteCase{"EnclosingQuotesQuoted", "", "A", "k", "\"q\"", "[A]\r\nk=\"\"q\"\"\r\n"},
        WriteCase{"EnclosingSingleQuotesQuoted", "", "A", "k", "'q'", "[A]\r\nk=\"'q'\"\r\n"},
        WriteCase{"InnerQuotesPlain", "", "A", "k", "a\"b'", "[A]\r\nk=a\"b'\r\n"},
        WriteCase{"EmptyValue", "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
        WriteCase{"SectionNameWithBracketAndEquals", "", "Kilo]=pond", "k", "v", "[Kilo]=pond]\r\nk=v\r\n"},
        WriteCase{"Windows1252SectionName", "", "Pferdestärke (ps)", "Visibility", "1",
                  "[Pferdest\xE4rke (ps)]\r\nVisibility=1\r\n"}));
// clang-format on

struct RefusedWrite {
    // A write that must be turned down because its line would read back as something else, or as
    // no key at all. A key ";k" would become a comment, and an empty key could not be looked up.
    const char* name;
    std::string section;
    std::string key;
    // Not optional as in WriteCase, because no deletion is tried here.
    std::string value;
};

// The test list shows the case's name instead of a dump of its bytes.
void PrintTo(const RefusedWrite& c, std::ostream* os) { *os << c.name; }

// Stateless as well; the starting file is the same for each case and is set up in the test body.
class ProfileRefusedWriteTest : public ::testing::TestWithParam<RefusedWrite> {};

// Names and values the file cannot hold faithfully are refused and change nothing.
TEST_P(ProfileRefusedWriteTest, LeavesTheFileAsItWas) {
    const RefusedWrite& c = GetParam();
    TempFolder folder;
    // The file already holds the key k that the cases with a bad value aim at. The value "a\nk=2"
    // would, if let through, replace k=1 by two lines, k=a and k=2, and the comparison of bytes
    // would show it.
    const std::string before = "[A]\r\nk=1\r\n";
    WriteBytes(folder / "a.INI", before);
    ProfileStore store(folder / "a.INI");
    EXPECT_FALSE(store.WriteProfileString(c.section, c.key, c.value));
    EXPECT_EQ(ReadBytes(folder / "a.INI"), before);
    // The store that refused the write must not remember the value either; it still answers from
    // the unchanged file.
    EXPECT_EQ(store.GetProfileString("A", "k"), "1");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Format, ProfileRefusedWriteTest,
    ::testing::Values(RefusedWrite{"LineBreakInSection", "A\r\nk", "k", "v"},
                      RefusedWrite{"NulInSection", "A\0B"s, "k", "v"},
                      RefusedWrite{"EqualsInKey", "A", "k=j", "v"},
                      RefusedWrite{"CommentKey", "A", " ;k", "v"},
                      RefusedWrite{"BracketKey", "A", "[k]", "v"},
                      RefusedWrite{"EmptyKey", "A", " \t", "v"},
                      RefusedWrite{"LineFeedInValue", "A", "k", "a\nk=2"},
                      RefusedWrite{"CarriageReturnInValue", "A", "k", "a\rb"},
                      RefusedWrite{"NulInValue", "A", "k", "a\0b"s}));
// clang-format on

} // namespace
} // namespace ambrel
