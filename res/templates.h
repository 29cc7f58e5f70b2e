// The converter's dialog templates, menu, accelerators and strings, by resource number.
#pragma once

#include <string_view>

#include "platform/dialog_template.h"
#include "platform/resource_templates.h"

namespace ambrel::res {

extern const platform::DialogTemplate kDialog100;  // About
extern const platform::DialogTemplate kDialog102;  // the converter's main window
extern const platform::DialogTemplate kDialog179;  // Help
extern const platform::MenuTemplate kMenu135;      // the main window's menu bar
extern const platform::AcceleratorTable kAccelerators128;

// The input box's tool tip (string 32785), Windows-1252.
extern const std::string_view kString32785;

} // namespace ambrel::res
