// The Find Unit window: a text box and the ranked list of matching units.
#include "res/find_unit_window.h"

#include "res/resource_ids.h"
#include "text/placeholders.h"
#include "text/translation.h"

namespace ambrel::res {

using namespace platform;

// One control a line, as the templates are read and checked.
// clang-format off
const DialogTemplate kFindUnitDialog{
    IDD_FIND_UNIT, Translatable("Find Unit"), 230, 171, "MS Sans Serif", 8, nullptr, false,
    {
        {kNoControlId, ControlKind::Label, Translatable("Unit name or symbol:"), 7, 7, 180, 8},
        {IDC_FIND_TEXT, ControlKind::Edit, "", 7, 17, 216, 14, kAutoHScroll | kBorder | kGroup | kTabStop},
        {IDC_FIND_MATCHES_LABEL, ControlKind::Label, Translatable("Matching units:"), 7, 36, 180, 8},
        {IDC_FIND_MATCHES, ControlKind::ListBox, "", 7, 46, 216, 88, kBorder | kVScroll | kTabStop},
        {kNoControlId, ControlKind::Label, Translatable("Enter: input unit     Shift+Enter: output unit"), 7, 137, 216, 8},
        {IDOK, ControlKind::PushButton, Translatable("Input Unit"), 65, 150, 50, 14, kDefault | kTabStop},
        {IDC_FIND_AS_OUTPUT, ControlKind::PushButton, Translatable("Output Unit"), 119, 150, 50, 14, kTabStop},
        {IDCANCEL, ControlKind::PushButton, Translatable("Cancel"), 173, 150, 50, 14, kTabStop},
    }};
// clang-format on

const std::string_view kFindTextName = Translatable("Unit name or symbol");
const std::string_view kFindMatchesName = Translatable("Matching units");
const std::string_view kFindLineSeparator = " — ";
// TRANSLATORS: after a unit whose category the category list does not show.
const std::string_view kFindHiddenMark = Translatable(" (hidden)");
const std::string_view kFindMatchesLabel = Translatable("Matching units:");
const std::string_view kFindNoMatch = Translatable("No unit matches");

std::string HiddenCategoryNotice(std::string_view unit, std::string_view category) {
    // TRANSLATORS: {unit} is a unit's name, {category} its category's; the menu path names the
    // menu items and the page as they are translated.
    return WithPlaceholders(Translated("{unit} belongs to {category}, which the category list does not show.\n\nTo use "
                                       "it, tick {category} in Options > Preferences > Visible Categories."),
                            {{"{unit}", unit}, {"{category}", category}});
}

} // namespace ambrel::res
