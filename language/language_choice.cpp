/*
 * Turns the user's locale settings into a preference list and picks from it the first language
 * that is available. PosixLanguagePreferences keeps the entries as written; ChooseLanguage
 * normalises each through LanguageCode before comparing, so codes in the available list must use
 * the underscore form.
 */
#include "language/language_choice.h"

#include <algorithm>

namespace ambrel {
namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "de-DE" -> "de_DE".
std::string LanguageCode(std::string_view preference) {
    preference = preference.substr(0, preference.find_first_of(".@"));
    std::string code(preference);
    std::replace(code.begin(), code.end(), '-', '_');
    return code;
}

bool MeansEnglish(std::string_view code) {
    return code == "C" || code == "POSIX" || code == "en" || code.starts_with("en_");
}

bool IsAvailable(const std::vector<std::string>& available, std::string_view code) {
    return std::find(available.begin(), available.end(), code) != available.end();
}

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

} // namespace

std::string ChooseLanguage(const std::vector<std::string>& preferences, const std::vector<std::string>& available) {
    for (const std::string& preference : preferences) {
        const std::string code = LanguageCode(preference);
        if (code.empty()) continue;
        // Tested before availability: with {"en_GB", "de"} the search ends here and German is not
        // tried.
        if (MeansEnglish(code)) return {};
        if (IsAvailable(available, code)) return code;
        // "pt_BR" falls back to "pt"; a code without an underscore stays whole.
        const std::string language = code.substr(0, code.find('_'));
        if (IsAvailable(available, language)) return language;
    }
    return {};
}

std::vector<std::string> PosixLanguagePreferences(const LocaleVariables& variables) {
    const char* locale = "C";
    for (const char* value : {variables.lcAll, variables.lcMessages, variables.lang}) {
        if (IsSet(value)) {
            locale = value;
            break;
        }
    }
    // Compared without its codeset, so "C.UTF-8" also counts as C and LANGUAGE is ignored.
    const std::string code = LanguageCode(locale);
    if (code == "C" || code == "POSIX" || !IsSet(variables.language)) return {locale};
    std::vector<std::string> preferences;
    std::string_view list = variables.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        // Empty entries are skipped: "de::fr" gives "de", then "fr". For the last entry colon is
        // npos, so substr takes the rest.
        if (colon != 0) preferences.emplace_back(list.substr(0, colon));
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return preferences;
}

} // namespace ambrel
