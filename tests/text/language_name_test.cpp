/*
 * Checks that the name a compiled catalogue gives its own language is read from one entry, told
 * apart by its context.
 */
#include "text/language_name.h"

#include <gtest/gtest.h>

#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel {
namespace {

TEST(LanguageNameTest, IsTheCatalogueOwnNameOfItsLanguage) {
    // The byte \x04 parts an entry's context from its text. The literal is split after it because
    // E is a hex digit: unsplit, the escape would read as \x04E.
    const auto german = MessageCatalogue::FromBytes(test_support::MoBytes({{"Language name\x04"
                                                                            "English",
                                                                            "Deutsch"},
                                                                           {"English", "Englisch"}}));
    ASSERT_TRUE(german);
    EXPECT_EQ(OwnLanguageName(*german), "Deutsch");
    // The word "English" as another text of the catalogue is not the language's name.
    const auto nameless = MessageCatalogue::FromBytes(test_support::MoBytes({{"English", "Englisch"}}));
    ASSERT_TRUE(nameless);
    EXPECT_EQ(OwnLanguageName(*nameless), std::nullopt);
}

} // namespace
} // namespace ambrel
