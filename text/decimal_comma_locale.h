// Whether the user's locale writes numbers with a decimal comma: the default of the windows'
// decimal mark (a setting overrides it). One question, one answer per system:
//   Linux: the first set of LC_ALL, LC_NUMERIC and LANG names the locale; an installed one
//          answers by its radix character, any other by the language and territory of its name.
//   Windows: the user's locale's decimal separator (which the user may have changed).
//   LocaleNameWritesDecimalComma("de_DE.UTF-8")   -> true
//   LocaleNameWritesDecimalComma("de_CH.UTF-8")   -> false  (Swiss German writes a point)
//   LocaleNameWritesDecimalComma("pt_BR")         -> true
//   LocaleNameWritesDecimalComma("en_US.UTF-8")   -> false
//   LocaleNameWritesDecimalComma("C")             -> false
#pragma once

#include <string_view>

namespace ambrel {

// The user's locale, as the system says.
bool UserLocaleWritesDecimalComma();

// The locale that governs numbers among the environment's settings, each empty when unset:
// the first non-empty of `lcAll`, `lcNumeric` and `lang`.
std::string_view NumericLocaleName(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang);

// What a locale named "language[_TERRITORY][.codeset][@modifier]" writes, by the program's own
// table of languages and territories; "C", "POSIX", empty and unknown names write a point.
bool LocaleNameWritesDecimalComma(std::string_view name);

} // namespace ambrel
