// What the Custom page says: its refusals, its removal questions and notices,
// and which typed characters the factor box accepts. Text is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "settings/custom_data.h"
#include "text/translation.h"

namespace ambrel {

inline constexpr std::string_view kCustomPageCaption = "Ambrel Unit Converter";
inline constexpr std::string_view kNoFreeRowCaption = Translatable("Operation failed");

struct PageMessage {
    std::string text;
    std::string caption;
};

// The message box shown for a refusal of an add (category or unit).
PageMessage RefusalMessage(CustomRefusal refusal);

// Removal notices and questions: a tab, the name, then the sentence.
std::string BuiltInCategoryNotice(std::string_view name);
std::string RemoveCategoryQuestion(std::string_view name);
std::string BuiltInUnitNotice(std::string_view name);
std::string RemoveUnitQuestion(std::string_view name);

// The factor box takes "+-0123456789Ee." and backspace, and the comma where it is the decimal
// mark (`decimalComma`); every other typed character, control characters (Ctrl+V and the like)
// included, is dropped.
bool IsFactorBoxCharacter(char32_t typed, bool decimalComma = false);

// The categories that can take custom units: built-in rows except the two formula
// categories (hidden ones too), then the custom rows in use, by their shown names
// (shown_names.h). Unsorted.
std::vector<std::string> CategoriesTakingUnits(const Catalogue& catalogue);

} // namespace ambrel
