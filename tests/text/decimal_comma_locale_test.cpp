// Which locale names write a decimal comma by the program's own table, and which of the
// environment's settings names the locale of numbers.
#include "text/decimal_comma_locale.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

TEST(DecimalCommaLocaleTest, TheTableAnswersByLanguageAndTerritory) {
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        {"de_DE.UTF-8", true}, {"de_AT", true}, {"de", true}, {"fr_FR.UTF-8@euro", true}, {"fr_CA.UTF-8", true},
        {"ru_RU.UTF-8", true}, {"es_ES.UTF-8", true}, {"es_AR", true}, {"it_IT", true}, {"pt_BR.UTF-8", true},
        {"pt_PT", true}, {"nl_NL", true}, {"pl_PL", true}, {"cs_CZ", true}, {"sv_SE", true}, {"da_DK", true},
        {"nb_NO", true}, {"fi_FI", true}, {"tr_TR", true}, {"uk_UA", true}, {"el_GR", true}, {"id_ID", true},
        {"vi_VN", true}, {"sr_RS@latin", true}, {"en_DK.UTF-8", true},
        // Territories that write a point where their language mostly writes a comma.
        {"de_CH.UTF-8", false}, {"de_LI", false}, {"fr_CH", false}, {"it_CH", false}, {"es_MX.UTF-8", false},
        {"es_US", false},
        {"en_US.UTF-8", false}, {"en_GB", false}, {"en", false}, {"ja_JP.UTF-8", false}, {"zh_CN.UTF-8", false},
        {"zh_TW", false}, {"ko_KR", false}, {"he_IL", false}, {"ar_EG", false}, {"th_TH", false}, {"hi_IN", false},
        {"C", false}, {"C.UTF-8", false}, {"POSIX", false}, {"", false}, {"xx_XX", false}, {"_DE", false},
        {"DE_de", false}, {"de_", true},
    };
    // clang-format on
    for (const auto& [name, comma] : cases) EXPECT_EQ(LocaleNameWritesDecimalComma(name), comma) << name;
}

TEST(DecimalCommaLocaleTest, TheFirstSetOfLcAllLcNumericAndLangNamesTheLocale) {
    const struct {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* named;
    } cases[] = {
        {"", "", "", ""},
        {"", "", "de_DE.UTF-8", "de_DE.UTF-8"},
        {"", "C", "de_DE.UTF-8", "C"},
        {"fr_FR", "C", "de_DE.UTF-8", "fr_FR"},
        {"", "ru_RU", "", "ru_RU"},
        {"ja_JP", "", "", "ja_JP"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumericLocaleName(c.lcAll, c.lcNumeric, c.lang), c.named) << c.named;
}

} // namespace
} // namespace ambrel
