/*
 * Lays out the category list above its "Display all" check box.
 */
#include "res/dialog_160.h"

namespace ambrel::res {

using namespace platform;

// kSorted orders rows by text, whatever index they are inserted at.
const DialogTemplate kDialog160{
    160, "Visible Categories", 249, 164, "MS Sans Serif", 8, nullptr, false,
    {
        {1073, ControlKind::ListView, "List1", 7, 8, 235, 138, kSorted | kBorder | kTabStop},
        {1074, ControlKind::CheckBox, "Display all Categories", 7, 147, 83, 10, kTabStop},
    }};

} // namespace ambrel::res
