#include "language/user_language.h"

#include "language/language_choice.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "text/translation.h"

namespace ambrel {

std::string UseUserLanguage(const ProfileStore& settings, const std::vector<std::string>& systemPreferences,
                            const CatalogueShelf& shelf) {
    const std::string stored = ReadLanguage(settings);
    const std::vector<std::string> preferences = stored.empty() ? systemPreferences : std::vector{stored};
    // Only the chosen catalogue is read (an English start reads none); one the shelf lacks gives
    // way to the next preference.
    std::vector<std::string> available = TranslationCodes();
    for (std::string code; !(code = ChooseLanguage(preferences, available)).empty();) {
        std::optional<std::string> bytes = shelf(code);
        if (!bytes) {
            std::erase(available, code);
            continue;
        }
        std::optional<MessageCatalogue> catalogue = MessageCatalogue::FromBytes(std::move(*bytes));
        if (!catalogue) return {}; // damaged: English, as without one
        UseCatalogue(std::move(catalogue));
        return code;
    }
    return {};
}

std::string UseUserLanguage(const ProfileStore& settings) {
    return UseUserLanguage(settings, SystemLanguagePreferences(), ProgramCatalogues());
}

} // namespace ambrel
