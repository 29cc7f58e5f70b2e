// The Linux answer: the environment as a user sets it, with the locales the tests' locale
// folder has installed (LOCPATH): de_DE.UTF-8, and xx_XX.UTF-8, German numbers under a name
// the table does not know, so that the installed definition is seen to decide.
#include <locale.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scoped_env.h"
#include "text/decimal_comma_locale.h"

namespace ambrel {
namespace {

using test_support::ScopedEnv;

bool Installed(const char* name) {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t(0));
    if (locale == locale_t(0)) return false;
    freelocale(locale);
    return true;
}

struct Environment {
    std::optional<std::string> lcAll, lcNumeric, lang;
    bool comma;
};

TEST(UserLocaleDecimalCommaTest, TheEnvironmentNamesTheLocale) {
    ASSERT_FALSE(Installed("fr_FR.UTF-8")) << "the table's answer needs a locale that is not installed";
    // clang-format off
    const Environment cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, false},
        {std::nullopt, std::nullopt, "fr_FR.UTF-8", true},     // not installed: the table
        {std::nullopt, std::nullopt, "ja_JP.UTF-8", false},
        {std::nullopt, std::nullopt, "de_CH.UTF-8", false},
        {std::nullopt, "C", "fr_FR.UTF-8", false},             // LC_NUMERIC before LANG
        {"fr_FR.UTF-8", "C", "en_US.UTF-8", true},             // LC_ALL before both
        {"", "ru_RU.UTF-8", "en_US.UTF-8", true},              // an empty variable is no setting
        {"", "", "POSIX", false},
        {"C", std::nullopt, "fr_FR.UTF-8", false},
        {std::nullopt, std::nullopt, "C.UTF-8", false},
    };
    // clang-format on
    for (const Environment& c : cases) {
        const ScopedEnv lcAll("LC_ALL", c.lcAll);
        const ScopedEnv lcNumeric("LC_NUMERIC", c.lcNumeric);
        const ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(UserLocaleWritesDecimalComma(), c.comma)
            << c.lcAll.value_or("-") << " " << c.lcNumeric.value_or("-") << " " << c.lang.value_or("-");
    }
}

TEST(UserLocaleDecimalCommaTest, AnInstalledLocaleAnswersByItsRadixCharacter) {
    if (!Installed("xx_XX.UTF-8") || !Installed("de_DE.UTF-8")) GTEST_SKIP() << "localedef made no test locales";
    const ScopedEnv lcAll("LC_ALL", std::nullopt);
    const ScopedEnv lcNumeric("LC_NUMERIC", std::nullopt);
    for (const char* name : {"xx_XX.UTF-8", "de_DE.UTF-8"}) {
        const ScopedEnv lang("LANG", name);
        EXPECT_FALSE(LocaleNameWritesDecimalComma("xx_XX.UTF-8"));
        EXPECT_TRUE(UserLocaleWritesDecimalComma()) << name;
    }
}

} // namespace
} // namespace ambrel
