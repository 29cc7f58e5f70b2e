// The converter's main window: its dialog template, menu bar, accelerators and the input box's
// tool tip.
#pragma once

#include <string_view>

#include "platform/dialog_template.h"
#include "platform/resource_templates.h"

namespace ambrel::res {

extern const platform::DialogTemplate kConverterDialog; // IDD_CONVERTER
extern const platform::MenuTemplate kMainMenu;          // IDR_MAIN_MENU
extern const platform::AcceleratorTable kMainAccelerators; // IDR_MAINFRAME

// The input box's tool tip, Windows-1252.
extern const std::string_view kInputBoxTip;

} // namespace ambrel::res
