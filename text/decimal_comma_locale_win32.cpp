// The answer on Windows: the user's locale's decimal separator, as the user may have set it
// in the system's regional settings.
#include <windows.h>

#include <string_view>

#include "text/decimal_comma_locale.h"

namespace ambrel {

bool UserLocaleWritesDecimalComma() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0) return false;
    return std::wstring_view(separator) == L",";
}

} // namespace ambrel
