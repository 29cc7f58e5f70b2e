// Linux: the language variables, and the catalogues in the build folder or the installed tree.
#include <cstdlib>
#include <system_error>

#include "language/language_choice.h"
#include "language/user_language.h"

namespace ambrel {

std::vector<std::string> SystemLanguagePreferences() {
    return PosixLanguagePreferences(
        {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

CatalogueShelf ProgramCatalogues() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return CataloguesInFolders({});
    return CataloguesBeside(program);
}

} // namespace ambrel
