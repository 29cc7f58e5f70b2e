/*
 * Judges a locale by its name alone, without asking the system. One function picks the name from
 * three settings in order of precedence; the other splits it into language and territory and looks
 * these up in two constant tables, exceptions first.
 */
#include "text/decimal_comma_locale.h"

#include <algorithm>
#include <array>

namespace ambrel {
namespace {

// The languages whose locales write a decimal comma in every territory but those below.
// clang-format off
constexpr std::array<std::string_view, 60> kCommaLanguages = {
    "ast", "az", "be", "bg", "br", "bs", "ca", "cs", "cv", "da", "de", "el", "es", "et", "eu", "fi",
    "fo", "fr", "fy", "gl", "hr", "hu", "ia", "id", "is", "it", "ka", "kk", "kl", "ky", "lb", "lt",
    "lv", "mk", "mn", "nb", "nl", "nn", "no", "oc", "os", "pl", "pt", "ro", "ru", "rw", "sc", "se",
    "sk", "sl", "sq", "sr", "sv", "tg", "tr", "tt", "uk", "vi", "wa", "wo",
};
// clang-format on

struct Exception {
    std::string_view language;
    std::string_view territory;
    bool comma;
};
// Where a territory writes otherwise than its language mostly does.
constexpr std::array<Exception, 15> kTerritoryExceptions = {{
    {"de", "CH", false},
    {"de", "LI", false},
    {"fr", "CH", false},
    {"it", "CH", false},
    {"es", "DO", false},
    {"es", "GT", false},
    {"es", "HN", false},
    {"es", "MX", false},
    {"es", "NI", false},
    {"es", "PA", false},
    {"es", "PR", false},
    {"es", "SV", false},
    {"es", "US", false},
    {"az", "IR", false},
    {"en", "DK", true},
}};

} // namespace

// The result views the chosen argument's characters, so that text must outlive it.
std::string_view NumericLocaleName(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang) {
    for (std::string_view name : {lcAll, lcNumeric, lang}) {
        if (!name.empty()) return name;
    }
    return {};
}

bool LocaleNameWritesDecimalComma(std::string_view name) {
    // Codeset and modifier go first: "de_CH.UTF-8" becomes "de_CH", then "de" and "CH".
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    // Without an underscore, npos + 1 would wrap to 0 and make the whole name the territory.
    const std::string_view territory = underscore == std::string_view::npos ? "" : name.substr(underscore + 1);
    // Must come before the language list: "de" is in it, yet "de_CH" is false; "en" is not, yet
    // "en_DK" is true. Matching is exact, including letter case.
    for (const Exception& exception : kTerritoryExceptions) {
        if (exception.language == language && exception.territory == territory) return exception.comma;
    }
    return std::find(kCommaLanguages.begin(), kCommaLanguages.end(), language) != kCommaLanguages.end();
}

} // namespace ambrel
