/*
 * Supplies the Custom page with its translated messages, the filter for its factor box and the
 * entries of its category list. The functions keep no state of their own; the list is built from
 * the catalogue passed in. Refusals map to fixed texts, while notices and questions about one item
 * are put together around its name.
 */
#include "preferences/custom_texts.h"

#include "catalogue/shown_names.h"
#include "text/translation.h"

namespace ambrel {

PageMessage RefusalMessage(CustomRefusal refusal) {
    const std::string caption(kCustomPageCaption);
    switch (refusal) {
    case CustomRefusal::NameExists:
        return {std::string(Translated("This category name already exists.")), caption};
    case CustomRefusal::CategoryNameInvalid:
        return {std::string(Translated("Please Enter a valid name for the Category")), caption};
    case CustomRefusal::UnitNameInvalid:
        return {std::string(Translated("Please enter a valid name for the new unit.")), caption};
    case CustomRefusal::NameNotStorable:
        return {std::string(Translated("This name cannot be stored in the settings file: use only the letters and "
                                       "signs of Western European languages.")),
                caption};
    // The one refusal with a caption of its own; the others share the page's.
    case CustomRefusal::NoFreeRow:
        return {std::string(Translated("You have reached the maximum allowed custom categories")),
                std::string(Translated(kNoFreeRowCaption))};
    case CustomRefusal::LimitReached:
        return {std::string(Translated("You have reached maximum allowed custom unit for this category.")), caption};
    case CustomRefusal::NameInUse:
        return {std::string(Translated("The name you have chosen \nis already in use.")), caption};
    case CustomRefusal::FactorInvalid:
        return {std::string(Translated("Enter a valid conversion factor for the unit")), caption};
    // These two give an empty text, since their messages must name the item: the page asks about
    // removal first and shows BuiltInCategoryNotice or BuiltInUnitNotice instead.
    case CustomRefusal::BuiltInCategory:
    case CustomRefusal::BuiltInUnit:
        break;
    }
    return {std::string(), caption};
}

namespace {
// The name stands on a line of its own, so the sentence below it is translated whole.
std::string TabbedName(std::string_view name, std::string_view sentence) {
    // For the name "Speed" the result is a tab, "Speed", an empty line and the sentence. Only the
    // sentence is translated here, so the caller passes the name as it should appear.
    std::string text = "\t";
    text.append(name);
    text.append("\n\n");
    text.append(Translated(sentence));
    return text;
}
} // namespace

std::string BuiltInCategoryNotice(std::string_view name) {
    return TabbedName(name, Translatable("You may only remove previously added categories."));
}

std::string RemoveCategoryQuestion(std::string_view name) {
    return TabbedName(name, Translatable("Are you sure you want to remove the selected Category?"));
}

std::string BuiltInUnitNotice(std::string_view name) {
    return TabbedName(name, Translatable("You may only remove previously added units."));
}

std::string RemoveUnitQuestion(std::string_view name) {
    return TabbedName(name, Translatable("Are you sure you want to remove the selected unit?"));
}

bool IsFactorBoxCharacter(char32_t typed, bool decimalComma) {
    // Backspace reaches the box as a character too, so without \b it would stop working there.
    // Each character is judged alone: "1.5e-3" can be typed, but so can "e+-". The comma joins the
    // set only when decimalComma is on, and the point stays accepted then.
    constexpr std::u32string_view accepted = U"+-0123456789Ee.\b";
    return accepted.find(typed) != std::u32string_view::npos || (decimalComma && typed == U',');
}

// Lists built-in categories first, then custom ones. If row 0 does not convert by factors and row
// 1 does, row 1 stands at position 0, so callers must find the row by name.
std::vector<std::string> CategoriesTakingUnits(const Catalogue& catalogue) {
    std::vector<std::string> names;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (RuleOfCategory(catalogue.UnitNames[row][0]) == ConversionRule::Factors) {
            names.push_back(ShownCategoryName(catalogue, row));
        }
    }
    for (int row = kFirstCustomRow; row < kCategoryRows; ++row) {
        const std::string& name = catalogue.UnitNames[row][0];
        // A custom row not in use carries kFreeRowName and is skipped. The user's own names go in
        // as stored, without ShownCategoryName.
        if (name != kFreeRowName) names.push_back(name);
    }
    return names;
}

} // namespace ambrel
