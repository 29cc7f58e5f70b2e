#include "text/language_name.h"

#include "text/translation.h"

namespace ambrel {

std::string_view OwnLanguageName() {
    // TRANSLATORS: not a translation of the word "English": the name of your language in your
    // language ("Deutsch", "Français"), as the list of languages shows it.
    return TranslatedIn("Language name", "English");
}

} // namespace ambrel
