// Where the program's compiled catalogues come from, and the languages they offer the user.
// The languages the build knows are po/LINGUAS's; a shelf may hold fewer (a translation not
// written yet, a file removed) and the program offers only those it holds.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel {

// The bytes of a language's compiled catalogue (a .mo file); nothing when there is none.
using CatalogueShelf = std::function<std::optional<std::string>(std::string_view code)>;

// The languages of po/LINGUAS, as the build read it.
const std::vector<std::string>& TranslationCodes();

// The catalogues as installed under each folder, the first that has one:
// FOLDER/LANG/LC_MESSAGES/ambrel-unit-converter.mo.
CatalogueShelf CataloguesInFolders(std::vector<std::filesystem::path> folders);

// The catalogues of a program in the build folder (PROGRAM's folder/locale/) or installed
// (PROGRAM's folder/../share/locale/, bin/ beside share/).
CatalogueShelf CataloguesBeside(const std::filesystem::path& program);

// This program's own: on Linux the folders beside the program (locale/ in the build folder,
// ../share/locale/ once installed); on Windows the catalogues built into the program.
CatalogueShelf ProgramCatalogues();

// A language the user may choose, by its own name.
struct LanguageOffer {
    std::string code; // "de"
    std::string name; // "Deutsch": the catalogue's "English" in the context "Language name"
};

// Each language whose catalogue the shelf holds and can read, sorted by its name in UTF-8 byte
// order; a catalogue that does not name its language is listed by its code. No shelf: none.
std::vector<LanguageOffer> OfferedLanguages(const CatalogueShelf& shelf);

} // namespace ambrel
