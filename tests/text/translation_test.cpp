/*
 * Builds compiled gettext catalogues in memory and checks what is read from them: texts by
 * context, the language named in the header, and the refusal of damaged bytes. FromBytes gives an
 * empty optional for a refused catalogue, so the tests assert the result before they dereference
 * it. UseCatalogue sets shared state that Translated, TranslatedIn and TranslationLanguage read,
 * so a test that sets a catalogue ends by passing std::nullopt.
 */
#include "text/translation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/compiled_catalogue.h"

namespace ambrel {
namespace {

using test_support::MoBytes;

// The empty original carries the catalogue's header. It must stay without a Language field, since
// the test of the header's language uses it as the unnamed case.
const std::vector<std::pair<std::string, std::string>> kGerman = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"&Exit", "&Beenden"},
    {"Angle\x04Minutes", "Bogenminuten"},
    {"Time\x04Minutes", "Minuten"},
    {"Untranslated", ""},
};

TEST(TranslationTest, FindsTextsByContextAndLeavesTheRestEnglish) {
    for (const bool bigEndian : {false, true}) {
        const auto catalogue = MessageCatalogue::FromBytes(MoBytes(kGerman, bigEndian));
        ASSERT_TRUE(catalogue) << bigEndian;
        EXPECT_EQ(catalogue->Find("", "&Exit"), "&Beenden");
        EXPECT_EQ(catalogue->Find("Angle", "Minutes"), "Bogenminuten");
        EXPECT_EQ(catalogue->Find("Time", "Minutes"), "Minuten");
        EXPECT_FALSE(catalogue->Find("", "Minutes")) << "a text with a context is not the one without";
        EXPECT_FALSE(catalogue->Find("", "Untranslated")) << "an empty translation means none";
        EXPECT_FALSE(catalogue->Find("", "")) << "the header is no text's translation";
    }
}

TEST(TranslationTest, TheCatalogueInUseTranslatesAndNoneGivesEnglish) {
    UseCatalogue(MessageCatalogue::FromBytes(MoBytes(kGerman)));
    EXPECT_EQ(Translated("&Exit"), "&Beenden");
    EXPECT_EQ(TranslatedIn("Angle", "Minutes"), "Bogenminuten");
    EXPECT_EQ(Translated("Untranslated"), "Untranslated");
    UseCatalogue(std::nullopt);
    EXPECT_EQ(Translated("&Exit"), "&Exit");
}

TEST(TranslationTest, TheHeaderNamesTheCataloguesLanguage) {
    // The spaces round pt_BR are deliberate: two before it and one after must be trimmed from the
    // field's value.
    const auto named = MessageCatalogue::FromBytes(MoBytes(
        {{"", "Project-Id-Version: x\nLanguage:  pt_BR \nContent-Type: text/plain; charset=UTF-8\n"}, {"a", "b"}}));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Language(), "pt_BR");
    const auto unnamed = MessageCatalogue::FromBytes(MoBytes(kGerman));
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->Language(), "") << "no Language field";
    const auto headless = MessageCatalogue::FromBytes(MoBytes({{"Language: de", "Sprache: de"}}));
    ASSERT_TRUE(headless);
    EXPECT_EQ(headless->Language(), "") << "a text that reads like the field is no header";

    UseCatalogue(named);
    EXPECT_EQ(TranslationLanguage(), "pt_BR");
    UseCatalogue(std::nullopt);
    EXPECT_EQ(TranslationLanguage(), "") << "English";
}

TEST(TranslationTest, RefusesDamagedCatalogues) {
    const std::string good = MoBytes(kGerman);
    std::string wrongMagic = good;
    wrongMagic[0] = 'X';
    std::string tableOutside = good;
    tableOutside[12] = char(0xF0); // the originals' table far past the end
    std::string textOutside = good;
    // The header takes 28 bytes and a row 8, a length and then an offset, so the second row's
    // offset starts at 28 + 8 + 4 = 40.
    textOutside[28 + 8 + 4] = char(0xFF); // the second original's offset past the end
    std::string unclosed = good;
    // The last byte is the NUL that ends a text, so overwriting it leaves that text unterminated.
    unclosed.back() = 'x';
    const std::string outOfOrder = [&] {
        std::string bytes = MoBytes({{"b", "B"}, {"a", "A"}});
        // Swap the two rows of the originals' table: the order msgfmt guarantees is gone.
        std::swap_ranges(bytes.begin() + 28, bytes.begin() + 36, bytes.begin() + 36);
        return bytes;
    }();
    // The empty string and the 20-byte prefix both end inside the 28-byte header.
    for (const std::string& bytes :
         {std::string(), good.substr(0, 20), wrongMagic, tableOutside, textOutside, unclosed, outOfOrder}) {
        EXPECT_FALSE(MessageCatalogue::FromBytes(bytes)) << bytes.size();
    }
}

} // namespace
} // namespace ambrel
