/*
 * Pins down the order that CollatesBefore gives and the keys that PrimaryCollationKey builds. The
 * order is checked by sorting lists and by comparing pairs both ways, the keys by exact code
 * points. Texts with equal primary keys may still be ordered by their accents, but not by letter
 * case.
 */
#include "text/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ambrel {
namespace {

// The stable sort leaves texts that compare equal in their input order, which the tests below use
// to tell a tie from a real order.
std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::ranges::stable_sort(texts, [](const std::string& a, const std::string& b) { return CollatesBefore(a, b); });
    return texts;
}

struct OrderCase {
    const char* what;
    std::vector<std::string> expected; // already in the order the rule gives
};

TEST(CollationTest, SortsEachScriptAsItsReadersExpect) {
    // Neighbours in a row must differ in more than letter case, since a tie would stay in its
    // reversed order and fail. "Metre" and "Métre" share a primary key, so the accent decides
    // between them, yet "Metres" still follows both because its extra letter outranks the accent.
    const OrderCase cases[] = {
        {"letter case does not count", {"acre", "Bar", "cubit", "Dram"}},
        {"an accent sorts beside its plain letter", {"Pferdestarke", "Pferdestärke (ps)", "Pferdestb"}},
        {"plain before accented when that is all that differs", {"Metre", "Métre", "Metres"}},
        {"ligatures and the sharp s spelt out", {"Aeon", "Æther", "Afar", "Strasse", "Straße", "Strasset"}},
        {"superscripts as their digits", {"Meter2", "Meter²", "Meter3", "Meter³", "Meter4"}},
        {"the micro sign among the Greek letters, after the Latin ones", {"zeta", "µm", "ω"}},
        {"Cyrillic in alphabet order", {"Акр", "Бар", "Вольт", "Дюйм", "Ярд"}},
        {"ё beside е, not after я", {"Ель", "Ёмкость", "Есть", "Жидкость", "Яма"}},
        {"й its own letter after и", {"Изба", "Июнь", "Йота", "Кило"}},
        {"Greek without its accents", {"Άλφα", "βήτα", "Γάμμα", "ωμέγα"}},
        {"the final sigma as sigma", {"λαρ", "λας", "λατ"}},
        {"Japanese by code point: hiragana, katakana, then kanji",
         {"えーかー", "キロ", "グラム", "トン", "メートル", "長さ"}},
    };
    for (const OrderCase& c : cases) {
        // Starting from the reverse makes the sort move the texts, so a comparison that always
        // answers false cannot pass.
        std::vector<std::string> reversed(c.expected.rbegin(), c.expected.rend());
        EXPECT_EQ(Sorted(reversed), c.expected) << c.what;
    }
}

TEST(CollationTest, TextsThatDifferOnlyInCaseAreEqualAndKeepTheirOrder) {
    // False both ways round is what makes two texts equal to the sort.
    EXPECT_FALSE(CollatesBefore("Meters", "meters"));
    EXPECT_FALSE(CollatesBefore("meters", "Meters"));
    EXPECT_FALSE(CollatesBefore("ЁМКОСТЬ", "ёмкость"));
    EXPECT_EQ(Sorted({"meters", "Meters", "METERS"}), (std::vector<std::string>{"meters", "Meters", "METERS"}));
}

TEST(CollationTest, PrimaryKeysDropCaseAndAccents) {
    EXPECT_EQ(PrimaryCollationKey("Pferdestärke"), U"pferdestarke");
    EXPECT_EQ(PrimaryCollationKey("Ёмкость"), U"емкость");
    EXPECT_EQ(PrimaryCollationKey("ŒUVRE Škoda Ÿ"), U"oeuvre skoda y");
    EXPECT_EQ(PrimaryCollationKey("Ώρα"), U"ωρα");
    // The escape takes exactly four hex digits, so the expected key is 1, U+2044 (fraction slash),
    // 2. Spaces stay in the key.
    EXPECT_EQ(PrimaryCollationKey("½ ™ …"), U"1\u20442 tm ...");
}

TEST(CollationTest, ABytePastValidUtf8CountsAsItsWindows1252Character) {
    // "Pferdest\xE4rke" is the Windows-1252 spelling: it sorts as the UTF-8 one does, and no
    // truncated or stray byte stops a text from sorting.
    EXPECT_EQ(PrimaryCollationKey("Pferdest\xE4rke"), U"pferdestarke");
    // A UTF-8 lead byte with nothing after it is read as Ã, which drops to a.
    EXPECT_EQ(PrimaryCollationKey("\xC3"), U"a");
    // Two bytes of a three-byte sequence are read one by one: E2 is â and gives a, 82 is the low
    // quotation mark U+201A and stays.
    EXPECT_EQ(PrimaryCollationKey("\xE2\x82"), U"a\u201A");
    // C0 is À and gives a; AF is the macron, which leaves a space once its mark is dropped.
    EXPECT_EQ(PrimaryCollationKey("\xC0\xAF"), U"a ") << "an overlong form is two bytes of Windows-1252";
    // The primary keys are equal here, so the stray byte must also count as an accent when the tie
    // is broken.
    EXPECT_TRUE(CollatesBefore("Pferdestarke", "Pferdest\xE4rke"));
}

} // namespace
} // namespace ambrel
