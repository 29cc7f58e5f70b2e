/*
 * Lays out the result format choices as a constant table, measured in dialog units.
 */
#include "res/dialog_155.h"

namespace ambrel::res {

using namespace platform;

// kGroup on 1036 opens the radio group and kGroup on the precision label ends it, so 1036 to 1038
// exclude each other. The combo box sorts by text: "10" would land before "2".
const DialogTemplate kDialog155{
    155, "Result Format", 249, 162, "MS Sans Serif", 8, nullptr, false,
    {
        {kNoControlId, ControlKind::GroupBox, "Select the format of the results     ", 7, 7, 235, 148},
        {1036, ControlKind::RadioButton, "AutoFormat", 17, 28, 52, 10, kGroup | kTabStop},
        {1037, ControlKind::RadioButton, "Scientific", 17, 42, 45, 10, kTabStop},
        {1038, ControlKind::RadioButton, "Fixed", 17, 56, 33, 10, kTabStop},
        {kNoControlId, ControlKind::Label, "Set decimal precision ", 135, 57, 70, 8, kGroup},
        {1049, ControlKind::ComboBox, "", 209, 55, 22, 91, kSorted | kVScroll | kTabStop},
        {kNoControlId, ControlKind::GroupBox, " Preview ", 17, 77, 213, 70},
        {1050, ControlKind::Label, "Static", 64, 110, 141, 8},
    }};

} // namespace ambrel::res
