#include "preferences/custom_texts.h"

#include "catalogue/shown_names.h"

namespace ambrel {

PageMessage RefusalMessage(CustomRefusal refusal) {
    const std::string caption(kCustomPageCaption);
    switch (refusal) {
    case CustomRefusal::NameExists:
        return {"This category name already exists.", caption};
    case CustomRefusal::CategoryNameInvalid:
        return {"Please Enter a valid name for the Category", caption};
    case CustomRefusal::UnitNameInvalid:
        return {"Please enter a valid name for the new unit.", caption};
    case CustomRefusal::NoFreeRow:
        return {"You have reached the maximum allowed custom categories", std::string(kNoFreeRowCaption)};
    case CustomRefusal::LimitReached:
        return {"You have reached maximum allowed custom unit for this category.", caption};
    case CustomRefusal::NameInUse:
        return {"The name you have chosen \nis already in use.", caption};
    case CustomRefusal::FactorInvalid:
        return {"Enter a valid conversion factor for the unit", caption};
    case CustomRefusal::BuiltInCategory:
    case CustomRefusal::BuiltInUnit:
        break;
    }
    return {std::string(), caption};
}

namespace {
std::string TabbedName(std::string_view name, std::string_view sentence) {
    std::string text = "\t";
    text.append(name);
    text.append(sentence);
    return text;
}
} // namespace

std::string BuiltInCategoryNotice(std::string_view name) {
    return TabbedName(name, "\n\nYou may only remove previously added categories.");
}

std::string RemoveCategoryQuestion(std::string_view name) {
    return TabbedName(name, "\n\nAre you sure you want to remove the selected Category?");
}

std::string BuiltInUnitNotice(std::string_view name) {
    return TabbedName(name, "\n\nYou may only remove previously added units.");
}

std::string RemoveUnitQuestion(std::string_view name) {
    return TabbedName(name, "\n\nAre you sure you want to remove the selected unit?");
}

bool IsFactorBoxCharacter(char32_t typed, bool decimalComma) {
    constexpr std::u32string_view accepted = U"+-0123456789Ee.\b";
    return accepted.find(typed) != std::u32string_view::npos || (decimalComma && typed == U',');
}

std::vector<std::string> CategoriesTakingUnits(const Catalogue& catalogue) {
    std::vector<std::string> names;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (RuleOfCategory(catalogue.UnitNames[row][0]) == ConversionRule::Factors) {
            names.push_back(ShownCategoryName(catalogue, row));
        }
    }
    for (int row = kFirstCustomRow; row < kCategoryRows; ++row) {
        const std::string& name = catalogue.UnitNames[row][0];
        if (name != kFreeRowName) names.push_back(name);
    }
    return names;
}

} // namespace ambrel
