// The About and Help windows.
#include "res/info_windows.h"

#include "program_identity.h"
#include "res/images.h"
#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel::res {

using namespace platform;

// One control a line, as the templates are read and checked.
// clang-format off
const DialogTemplate kAboutDialog{
    IDD_ABOUTBOX, Translatable("About Ambrel Unit Converter"), 316, 181, "MS Sans Serif", 8, nullptr, false,
    {
        {IDC_ABOUT_ICON, ControlKind::Icon, "", 22, 33, 21, 20, kCenterImage, IDI_PROGRAM},
        // TRANSLATORS: the product name stays as it is; "Version" is translated.
        {kNoControlId, ControlKind::Label, Translatable("Ambrel Unit Converter Version 5.1"), 64, 30, 142, 8, kNoPrefix},
        {kNoControlId, ControlKind::Label, "Copyright \xC2\xA9 2026 Ambrel", 64, 45, 119, 8},
        {IDOK, ControlKind::PushButton, Translatable("OK"), 262, 7, 50, 14, kDefault | kGroup | kTabStop},
        {kNoControlId, ControlKind::Label, Translatable("Ambrel team"), 64, 17, 46, 8},
        {IDC_BANNER, ControlKind::Bitmap, "", 7, 66, 305, 41, kNotify | kCenterImage, IDB_BANNER},
        {kNoControlId, ControlKind::Label, Translatable("For more information and complete terms of use visit :"), 7, 155, 167, 8},
        {IDC_PRODUCT_LINK, ControlKind::Label, kProductPageAddress, 7, 164, 168, 8, kNotify | kNoPrefix},
        {IDC_TERMS, ControlKind::Edit, "", 7, 113, 305, 33, kMultiline | kReadOnly | kAutoVScroll | kTabStop},
    }};

// IDC_HELP_TEXT starts empty: the headings and paragraphs are separate constants in
// info_windows.h, and the window joins them and puts them in. The text can outgrow the box in any
// language, so kVScroll has to stay, while kReadOnly keeps the user from changing it. Sizes leave
// a margin of 7 on each side: the box ends at 7 + 311 = 318 of 325, and OK at 268 + 50 = 318 too.
// The box's lower edge is 7 + 141 = 148, so making it taller by more than 6 runs it into OK at
// 154.
const DialogTemplate kHelpDialog{
    IDD_HELP, Translatable("Help"), 325, 175, "MS Sans Serif", 8, nullptr, false,
    {
        {IDOK, ControlKind::PushButton, Translatable("OK"), 268, 154, 50, 14, kDefault | kTabStop},
        {IDC_HELP_TEXT, ControlKind::RichEdit, "", 7, 7, 311, 141, kMultiline | kReadOnly | kBorder | kVScroll | kTabStop},
    }};
// clang-format on

} // namespace ambrel::res
