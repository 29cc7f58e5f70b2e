#include "language/reading_direction.h"

#include <algorithm>
#include <array>

namespace ambrel {
namespace {

// The languages of the desktops' catalogues that are written in the Arabic, Hebrew or Thaana
// scripts: Arabic, Hebrew, Persian, Urdu, Pashto, Sindhi, Uyghur, Yiddish, Dhivehi, Sorani.
constexpr std::array<std::string_view, 10> kRightToLeftLanguages = {"ar", "he", "fa", "ur", "ps",
                                                                    "sd", "ug", "yi", "dv", "ckb"};

} // namespace

bool IsWrittenRightToLeft(std::string_view code) {
    const std::string_view language = code.substr(0, code.find_first_of("_-.@"));
    return std::find(kRightToLeftLanguages.begin(), kRightToLeftLanguages.end(), language) !=
           kRightToLeftLanguages.end();
}

} // namespace ambrel
