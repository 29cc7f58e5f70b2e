#include "res/general_page.h"

#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel::res {

using namespace platform;

// One control a line, as the templates are read and checked.
// clang-format off
const DialogTemplate kGeneralPage{
    IDD_GENERAL, Translatable("General"), 249, 162, "MS Sans Serif", 8, nullptr, false,
    {
        {IDC_ALWAYS_ON_TOP, ControlKind::CheckBox, Translatable("Always on top"), 15, 22, 60, 10, kTabStop},
        {kNoControlId, ControlKind::GroupBox, Translatable("General Options  "), 7, 4, 235, 150},
        {IDC_REMEMBER_LAST, ControlKind::CheckBox, Translatable("Remember last used category and units on startup"), 15, 35, 186, 10,
         kTabStop},
        {IDC_DECIMAL_COMMA, ControlKind::CheckBox, Translatable("Decimal comma"), 15, 48, 186, 10, kTabStop},
        {kNoControlId, ControlKind::Label, Translatable("Language:"), 15, 66, 50, 8},
        {IDC_LANGUAGE, ControlKind::ComboBox, "", 70, 64, 120, 100, kVScroll | kTabStop},
        {kNoControlId, ControlKind::Label, Translatable("Takes effect at the next start."), 70, 80, 160, 8},
    },
    // The usual words for "Always on top" have no shorter good form in these languages: the
    // check box grows into its free row.
    {{"pl", IDC_ALWAYS_ON_TOP, 15, 80}, {"uk", IDC_ALWAYS_ON_TOP, 15, 80}}};
// clang-format on

} // namespace ambrel::res
