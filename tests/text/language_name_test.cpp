#include "text/language_name.h"

#include <gtest/gtest.h>

#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel {
namespace {

TEST(LanguageNameTest, IsTheCatalogueOwnNameOfItsLanguageAndEnglishWithout) {
    EXPECT_EQ(OwnLanguageName(), "English");
    // The word "English" as another text of the catalogue is not the language's name.
    UseCatalogue(MessageCatalogue::FromBytes(test_support::MoBytes({{"Language name\x04"
                                                                     "English",
                                                                     "Deutsch"},
                                                                    {"English", "Englisch"}})));
    EXPECT_EQ(OwnLanguageName(), "Deutsch");
    UseCatalogue(std::nullopt);
    EXPECT_EQ(OwnLanguageName(), "English");
}

} // namespace
} // namespace ambrel
