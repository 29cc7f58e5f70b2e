/*
 * Lays out two independent check boxes inside one frame.
 */
#include "res/dialog_162.h"

namespace ambrel::res {

using namespace platform;

// The longer check box ends at 15 + 186 = 201, inside the frame's right edge at 7 + 235 = 242.
const DialogTemplate kDialog162{
    162, "General", 249, 162, "MS Sans Serif", 8, nullptr, false,
    {
        {1088, ControlKind::CheckBox, "Always on top", 15, 22, 60, 10, kTabStop},
        {kNoControlId, ControlKind::GroupBox, "General Options  ", 7, 4, 235, 150},
        {1090, ControlKind::CheckBox, "Remember last used category and units on startup", 15, 35, 186, 10,
         kTabStop},
    }};

} // namespace ambrel::res
