// The catalogues built into a program (cmake/embed-catalogues.cmake): the fixture catalogues,
// embedded as the Windows programs embed theirs, are byte for byte the compiled files; on
// Windows the program's own shelf holds exactly the languages whose po/LANG.po the tree has.
#include "language/embedded_catalogues.h"

#include <gtest/gtest.h>

#include "language/catalogue_shelf.h"
#include "tests/support/temp_folder.h"
#include "text/translation.h"

namespace ambrel {

// Written by the build from the compiled fixture catalogues.
std::span<const EmbeddedCatalogue> FixtureCatalogues();

namespace {

using test_support::ReadBytes;

const std::filesystem::path kFixtures = AMBREL_FIXTURE_LOCALE;

TEST(EmbeddedCataloguesTest, TheEmbeddedBytesAreTheCompiledFiles) {
    std::vector<std::string> codes;
    for (const EmbeddedCatalogue& embedded : FixtureCatalogues()) {
        codes.emplace_back(embedded.code);
        const std::string file =
            ReadBytes(kFixtures / std::string(embedded.code) / "LC_MESSAGES" / "ambrel-unit-converter.mo");
        EXPECT_EQ(embedded.bytes, file) << embedded.code;
        const auto catalogue = MessageCatalogue::FromBytes(std::string(embedded.bytes));
        ASSERT_TRUE(catalogue) << embedded.code;
        EXPECT_TRUE(catalogue->Find("Language name", "English")) << embedded.code;
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "fr", "ru", "ja"}));
}

#ifdef _WIN32
TEST(EmbeddedCataloguesTest, TheProgramCarriesEveryTranslationTheTreeHas) {
    const CatalogueShelf shelf = ProgramCatalogues();
    for (const std::string& code : TranslationCodes()) {
        const bool written = std::filesystem::exists(std::filesystem::path(AMBREL_SOURCE_DIR) / "po" / (code + ".po"));
        const std::optional<std::string> bytes = shelf(code);
        EXPECT_EQ(bytes.has_value(), written) << code;
        if (bytes) {
            EXPECT_TRUE(MessageCatalogue::FromBytes(*bytes)) << code;
        }
    }
}
#endif

} // namespace
} // namespace ambrel
