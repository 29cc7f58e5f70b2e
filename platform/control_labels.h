// The names that assistive technology reads for a dialog's controls, taken from the
// template alone, so no window names its controls by hand.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/dialog_template.h"

namespace ambrel::platform {

struct ControlName {
    std::string text;                 // UTF-8; empty when the control has nothing to be called by
    std::optional<std::size_t> label; // the label control that gives the name, when one does
};

// A button, check box, radio button or group box is called by its caption; a label by its
// text. A control without a caption of its own (edit box, list, combo box) is called by the
// nearest label that precedes it as a reader goes: to its left on its line, or above it in
// its column, with no picture in between. Without one it takes the label after it on its
// line, then the caption of the group box around it, then the window's caption. Captions
// lose their mnemonic '&' and the blanks around them. Pictures have no name.
ControlName NameOfControl(const DialogTemplate& dialog, std::size_t index);

} // namespace ambrel::platform
