// The answer on Linux: the environment names the locale; the system's own definition of it,
// when installed, says its radix character. Asked anew each time, and without setlocale, so
// that neither the toolkit's start nor this question changes how the core reads numbers.
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "text/decimal_comma_locale.h"

namespace ambrel {
namespace {
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}
} // namespace

bool UserLocaleWritesDecimalComma() {
    const std::string name(NumericLocaleName(Variable("LC_ALL"), Variable("LC_NUMERIC"), Variable("LANG")));
    if (name.empty() || name == "C" || name == "POSIX") return false;
    if (const locale_t installed = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t(0))) {
        const bool comma = std::string_view(nl_langinfo_l(RADIXCHAR, installed)) == ",";
        freelocale(installed);
        return comma;
    }
    return LocaleNameWritesDecimalComma(name);
}

} // namespace ambrel
