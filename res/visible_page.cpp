#include "res/visible_page.h"

#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel::res {

using namespace platform;

// One control a line, as the templates are read and checked.
// clang-format off
const DialogTemplate kVisiblePage{
    IDD_VISIBLE_CATEGORIES, Translatable("Visible Categories"), 249, 164, "MS Sans Serif", 8, nullptr, false,
    {
        {IDC_VISIBLE_LIST, ControlKind::ListView, "List1", 7, 8, 235, 138, kSorted | kBorder | kTabStop},
        {IDC_DISPLAY_ALL, ControlKind::CheckBox, Translatable("Display all Categories"), 7, 147, 83, 10, kTabStop},
    }};
// clang-format on

} // namespace ambrel::res
