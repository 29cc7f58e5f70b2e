// The language a run speaks, chosen once at its start, before any text is shown: the settings
// file's Language, else the system's list of user interface languages; English when neither
// names a language the shelf holds, or when its catalogue cannot be read.
#pragma once

#include <string>
#include <vector>

#include "language/catalogue_shelf.h"

namespace ambrel {

class ProfileStore;

// The system's list, most preferred first: Linux LANGUAGE, LC_ALL, LC_MESSAGES, LANG as gettext
// reads them; Windows GetUserPreferredUILanguages ("de-DE").
std::vector<std::string> SystemLanguagePreferences();

// Puts the chosen language's catalogue in use (text/translation.h) and returns its code; empty
// for English, which puts none in use.
std::string UseUserLanguage(const ProfileStore& settings, const std::vector<std::string>& systemPreferences,
                            const CatalogueShelf& shelf);

// What every entry file calls: the system's list and this program's own catalogues.
std::string UseUserLanguage(const ProfileStore& settings);

} // namespace ambrel
