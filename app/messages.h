// The message from the preferences to the main window.
#pragma once

#include "platform/win_types.h"

namespace ambrel {

// From the Custom page to the main window: wParam the category row, lParam the change
// (1 category added, -1 category being removed, 2 unit added, -2 unit removed).
inline constexpr platform::UINT WM_CATALOGUECHANGED = platform::WM_USER + 20;

} // namespace ambrel
