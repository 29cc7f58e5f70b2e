// The converter's main window: its dialog template, menu bar, accelerators and texts.
#pragma once

#include <array>
#include <string_view>

#include "platform/dialog_template.h"
#include "platform/resource_templates.h"

namespace ambrel::res {

extern const platform::DialogTemplate kConverterDialog;    // IDD_CONVERTER
extern const platform::MenuTemplate kMainMenu;             // IDR_MAIN_MENU
extern const platform::AcceleratorTable kMainAccelerators; // IDR_MAINFRAME

// UTF-8 texts: the input box's tool tip (a line each, joined with "\r\n"); the tool tip
// and the name (for screen readers) of the picture between the unit lists, which swaps the units.
extern const std::array<std::string_view, 6> kInputBoxTip;
extern const std::string_view kSwapPictureTip;
extern const std::string_view kSwapPictureName;

} // namespace ambrel::res
