// The Find Unit window: a text box and the ranked list of matching units.
#include "res/find_unit_window.h"

#include "res/resource_ids.h"

namespace ambrel::res {

using namespace platform;

// One control a line, as the templates are read and checked.
// clang-format off
const DialogTemplate kFindUnitDialog{
    IDD_FIND_UNIT, "Find Unit", 230, 171, "MS Sans Serif", 8, nullptr, false,
    {
        {kNoControlId, ControlKind::Label, "Unit name or symbol:", 7, 7, 180, 8},
        {IDC_FIND_TEXT, ControlKind::Edit, "", 7, 17, 216, 14, kAutoHScroll | kBorder | kGroup | kTabStop},
        {IDC_FIND_MATCHES_LABEL, ControlKind::Label, "Matching units:", 7, 36, 180, 8},
        {IDC_FIND_MATCHES, ControlKind::ListBox, "", 7, 46, 216, 88, kBorder | kVScroll | kTabStop},
        {kNoControlId, ControlKind::Label, "Enter: input unit     Shift+Enter: output unit", 7, 137, 216, 8},
        {IDOK, ControlKind::PushButton, "Input Unit", 65, 150, 50, 14, kDefault | kTabStop},
        {IDC_FIND_AS_OUTPUT, ControlKind::PushButton, "Output Unit", 119, 150, 50, 14, kTabStop},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 173, 150, 50, 14, kTabStop},
    }};
// clang-format on

const std::string_view kFindTextName = "Unit name or symbol";
const std::string_view kFindMatchesName = "Matching units";
const std::string_view kFindLineSeparator = " — ";
const std::string_view kFindHiddenMark = " (hidden)";
const std::string_view kFindMatchesLabel = "Matching units:";
const std::string_view kFindNoMatch = "No unit matches";

std::string HiddenCategoryNotice(std::string_view unit, std::string_view category) {
    const std::string name(category);
    return std::string(unit) + " belongs to " + name + ", which the category list does not show.\n\nTo use it, tick " +
           name + " in Options > Preferences > Visible Categories.";
}

} // namespace ambrel::res
