#include "text/language_name.h"

namespace ambrel {

std::optional<std::string_view> OwnLanguageName(const MessageCatalogue& catalogue) {
    // TRANSLATORS: not a translation of the word "English": the name of your language in your
    // language ("Deutsch", "Français"), as the list of languages shows it.
    return catalogue.Find(TranslatableIn("Language name", "English"));
}

} // namespace ambrel
