// Which language a run speaks: the choice from a preference list, and the list a POSIX
// system's variables give, as gettext reads them.
#include "language/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrel {
namespace {

// Checks in three tables how language preferences become one catalogue code: the choice alone, the
// reading of the POSIX variables alone, and then the list from the second fed into the first.
// Preferences stand in order, most wanted first, and the answer is one of the available codes or
// an empty string for English. Each row of the first table is one of these structs.
struct ChoiceCase {
    std::vector<std::string> preferences;
    std::vector<std::string> available;
    std::string chosen; // "": English
};

TEST(LanguageChoiceTest, TheFirstPreferenceWithACatalogueWinsExactFormFirst) {
    const std::vector<std::string> all = {"de", "fr", "pt", "pt_BR", "ja"};
    // Each preference is tried whole and then by its language alone before the next one gets its
    // turn. With de and pt available, "pt_BR" finds no exact match, is cut to "pt" and wins, so
    // "de" is not chosen.
    const ChoiceCase cases[] = {
        {{"de"}, all, "de"},
        {{"pt_BR"}, all, "pt_BR"},
        {{"pt_BR"}, {"pt"}, "pt"},
        {{"pt_PT"}, all, "pt"},
        {{"pt-BR"}, all, "pt_BR"}, // Windows' form
        {{"de-DE"}, all, "de"},
        {{"ja-JP", "de-DE"}, all, "ja"},
        {{"de_DE.UTF-8@euro"}, all, "de"}, // codeset and modifier ignored
        {{"pt_BR.UTF-8"}, all, "pt_BR"},
        {{"fr@latin"}, all, "fr"},
        {{"it", "fr"}, all, "fr"}, // no catalogue: the next one
        {{"it_IT", "pt_BR"}, {"pt"}, "pt"},
        {{"pt_BR", "de"}, {"de", "pt"}, "pt"}, // the language before the next preference
        {{"en_GB", "de"}, all, ""},            // English is there without a catalogue
        {{"en"}, all, ""},
        {{"C"}, all, ""},
        {{"POSIX"}, all, ""},
        {{"C.UTF-8"}, all, ""},
        {{"", "fr"}, all, "fr"}, // an empty entry says nothing
        {{"it"}, all, ""},       // nothing fits: English
        {{"de"}, {}, ""},
        {{}, all, ""},
        {{"zh-Hans-CN"}, {"zh"}, "zh"},
    };
    for (const ChoiceCase& c : cases) {
        // Joins the preferences, as in "ja-JP:de-DE:", so that a failure names its row.
        std::string shown;
        for (const std::string& p : c.preferences) shown += p + ":";
        EXPECT_EQ(ChooseLanguage(c.preferences, c.available), c.chosen) << shown;
    }
}

struct VariablesCase {
    LocaleVariables variables;
    std::vector<std::string> preferences;
};

TEST(LanguageChoiceTest, PosixVariablesGiveTheListGettextReads) {
    // Rows give LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order, nullptr meaning unset. The
    // first non-empty one of the last three is the locale, or "C" if there is none; a non-empty
    // LANGUAGE then replaces it, unless the locale is C or POSIX. So LANGUAGE "ja:de" with LC_ALL
    // "C" gives just "C", whatever LANG says.
    const VariablesCase cases[] = {
        {{}, {"C"}},
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, {"de_DE.UTF-8"}},
        {{nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8"}, {"fr_FR.UTF-8"}},
        {{nullptr, "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"ru_RU.UTF-8"}},
        {{nullptr, "", "", "de_DE.UTF-8"}, {"de_DE.UTF-8"}},        // empty is not set
        {{"ja:de", nullptr, nullptr, "fr_FR.UTF-8"}, {"ja", "de"}}, // LANGUAGE first
        {{"ja::de:", nullptr, nullptr, "fr_FR.UTF-8"}, {"ja", "de"}},
        {{"", nullptr, nullptr, "fr_FR.UTF-8"}, {"fr_FR.UTF-8"}},
        {{"ja:de", nullptr, nullptr, nullptr}, {"C"}}, // LANGUAGE ignored in C
        {{"ja:de", "C", nullptr, "fr_FR.UTF-8"}, {"C"}},
        {{"ja:de", "POSIX", nullptr, nullptr}, {"POSIX"}},
        {{"ja:de", nullptr, "C.UTF-8", nullptr}, {"C.UTF-8"}},
        {{"ja", "en_US.UTF-8", nullptr, nullptr}, {"ja"}},
    };
    for (const VariablesCase& c : cases) {
        const LocaleVariables& v = c.variables;
        // Building a std::string from a null pointer is undefined, so an unset variable gets a
        // word of its own, which also tells it from an empty one.
        auto shown = [](const char* s) { return s ? std::string(s) : std::string("(unset)"); };
        EXPECT_EQ(PosixLanguagePreferences(v), c.preferences)
            << "LANGUAGE=" << shown(v.language) << " LC_ALL=" << shown(v.lcAll)
            << " LC_MESSAGES=" << shown(v.lcMessages) << " LANG=" << shown(v.lang);
    }
}

TEST(LanguageChoiceTest, TheVariablesAndTheChoiceTogether) {
    const std::vector<std::string> available = {"de", "fr", "ru", "ja"};
    // In the second row LANGUAGE replaces LANG: "it" has no catalogue, so "ru" is chosen and
    // German is not considered.
    const std::pair<LocaleVariables, std::string> cases[] = {
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, "de"},
        {{"it:ru", nullptr, nullptr, "de_DE.UTF-8"}, "ru"},
        {{"ru", nullptr, nullptr, "C"}, ""},
        {{nullptr, nullptr, nullptr, "C.UTF-8"}, ""},
        {{nullptr, "ja_JP.UTF-8", nullptr, "de_DE.UTF-8"}, "ja"},
        {{}, ""},
    };
    for (const auto& [variables, chosen] : cases) {
        EXPECT_EQ(ChooseLanguage(PosixLanguagePreferences(variables), available), chosen);
    }
}

} // namespace
} // namespace ambrel
