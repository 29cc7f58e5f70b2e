// A click on a list view takes the input focus, on its items' check boxes too: under Wine a
// press on an item's check box toggles it and leaves the focus where it was, where the system's
// list view takes it (and says so with NM_SETFOCUS, which a page may count as the list used).
#pragma once

#include "platform/win32/windows_api.h"

namespace ambrel::platform {

// From now until it is destroyed, `listView` takes the focus when a left mouse button is pressed
// on it.
void TakeFocusOnClick(::HWND listView);

} // namespace ambrel::platform
