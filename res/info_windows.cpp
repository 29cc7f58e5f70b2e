// Dialogs 100 (About) and 179 (Help).
#include "res/images.h"
#include "res/templates.h"

namespace ambrel::res {

using namespace platform;

const DialogTemplate kDialog100{
    100, "About Ambrel Unit Converter", 316, 181, "MS Sans Serif", 8, nullptr, false,
    {
        {149, ControlKind::Icon, "", 22, 33, 21, 20, kCenterImage, kIcon128},
        {kNoControlId, ControlKind::Label, "Ambrel Unit Converter Version 5.1", 64, 30, 142, 8, kNoPrefix},
        {kNoControlId, ControlKind::Label, "Copyright \xC2\xA9 2026 Ambrel", 64, 45, 119, 8},
        {1, ControlKind::PushButton, "OK", 262, 7, 50, 14, kDefault | kGroup | kTabStop},
        {kNoControlId, ControlKind::Label, "Ambrel team", 64, 17, 46, 8},
        {1092, ControlKind::Bitmap, "", 7, 66, 305, 41, kNotify | kCenterImage, kBitmap1082},
        {kNoControlId, ControlKind::Label, "For more information and complete terms of use visit :", 7, 155, 167, 8},
        {1103, ControlKind::Label, AMBREL_PRODUCT_PAGE, 7, 164, 168, 8, kNotify | kNoPrefix},
        {1104, ControlKind::Edit, "", 7, 113, 305, 33, kMultiline | kReadOnly | kAutoVScroll | kTabStop},
    }};

const DialogTemplate kDialog179{
    179, "Help", 325, 175, "MS Sans Serif", 8, nullptr, false,
    {
        {1, ControlKind::PushButton, "OK", 268, 154, 50, 14, kDefault | kTabStop},
        {1106, ControlKind::RichEdit, "", 7, 7, 311, 141, kMultiline | kReadOnly | kBorder | kVScroll | kTabStop},
    }};

} // namespace ambrel::res
