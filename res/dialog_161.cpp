#include "res/dialog_161.h"

#include "res/images.h"

namespace ambrel::res {

using namespace platform;

// The unit line reads as a sentence: 1 [new unit name] = [factor] [existing unit].
const DialogTemplate kDialog161{
    161, "Custom", 249, 162, "MS Sans Serif", 8, nullptr, false,
    {
        {1079, ControlKind::RadioButton, "Add category", 12, 18, 58, 10, kGroup | kTabStop | kNotify},
        {1080, ControlKind::RadioButton, "Existing category", 11, 69, 69, 10},
        {1078, ControlKind::ComboBox, "", 83, 68, 92, 87, kSorted | kVScroll | kTabStop},
        {1084, ControlKind::Edit, "", 81, 15, 82, 14, kBorder | kAutoHScroll | kTabStop},
        {1082, ControlKind::PushButton, "Add", 202, 15, 35, 14, kTabStop},
        {1083, ControlKind::PushButton, "Remove", 202, 67, 35, 14, kTabStop},
        {1087, ControlKind::Edit, "", 27, 103, 45, 14, kBorder | kAutoHScroll | kTabStop},
        {kNoControlId, ControlKind::Label, "1", 14, 105, 8, 8},
        {kNoControlId, ControlKind::Icon, "", 74, 98, 21, 20, kNone, kIcon170},
        {1086, ControlKind::Edit, "", 97, 103, 48, 12, kBorder | kAutoHScroll | kTabStop},
        {1085, ControlKind::ComboBox, "", 149, 103, 88, 52, kSorted | kVScroll | kTabStop},
        {kNoControlId, ControlKind::Label, "UNIT", 42, 91, 18, 8},
        {kNoControlId, ControlKind::Label, "UNIT", 180, 91, 18, 8},
        {kNoControlId, ControlKind::Label, "FACTOR", 107, 91, 30, 8},
        {1054, ControlKind::PushButton, "Add", 168, 135, 31, 14, kTabStop},
        {1089, ControlKind::PushButton, "Remove", 206, 135, 31, 14, kTabStop},
        {kNoControlId, ControlKind::GroupBox, "Add units in existing category    ", 7, 54, 235, 101},
        {kNoControlId, ControlKind::GroupBox, "Add new category    ", 7, 3, 235, 30},
    }};

} // namespace ambrel::res
