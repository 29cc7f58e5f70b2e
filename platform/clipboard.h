// The clipboard as the windows fill it with a text of their own (not an edit box's selection).
#pragma once

#include <string_view>

namespace ambrel::platform {

// Puts the UTF-8 text on the clipboard as plain text.
void SetClipboardText(std::string_view utf8);

} // namespace ambrel::platform
