// Windows: the user's interface languages, and the catalogues built into the program, as no
// loose file goes with it.
#include <windows.h>

#include <cwchar>
#include <string>

#include "language/embedded_catalogues.h"
#include "language/user_language.h"
#include "settings/system_text.h"

namespace ambrel {

std::vector<std::string> SystemLanguagePreferences() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    // "de-DE\0en-US\0\0": one name after the other, an empty one at the end.
    std::vector<std::string> preferences;
    for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
        preferences.push_back(Utf8FromWide(name));
    }
    return preferences;
}

CatalogueShelf ProgramCatalogues() {
    return [](std::string_view code) -> std::optional<std::string> {
        for (const EmbeddedCatalogue& catalogue : EmbeddedCatalogues()) {
            if (catalogue.code == code) return std::string(catalogue.bytes);
        }
        return std::nullopt;
    };
}

} // namespace ambrel
