#include "language/user_language.h"

#include "language/language_choice.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "text/translation.h"

namespace ambrel {

std::string UseUserLanguage(const ProfileStore& settings, const std::vector<std::string>& systemPreferences,
                            const CatalogueShelf& shelf) {
    const std::string chosen = ReadLanguage(settings);
    const std::vector<std::string> preferences = chosen.empty() ? systemPreferences : std::vector{chosen};
    std::vector<std::string> available;
    std::vector<std::string> catalogues;
    for (const std::string& code : TranslationCodes()) {
        if (std::optional<std::string> bytes = shelf(code)) {
            available.push_back(code);
            catalogues.push_back(std::move(*bytes));
        }
    }
    const std::string code = ChooseLanguage(preferences, available);
    for (std::size_t i = 0; i < available.size(); ++i) {
        if (available[i] != code) continue;
        std::optional<MessageCatalogue> catalogue = MessageCatalogue::FromBytes(std::move(catalogues[i]));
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
