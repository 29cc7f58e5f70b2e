// The direction every window of the program is laid out in: right to left in a language written
// so, mirrored as each desktop mirrors its windows (the controls' places, the menus, the tab
// order's course across the window), left to right otherwise. The program sets it once at its
// start, before the first window; each backend builds its windows and message boxes in it.
#pragma once

namespace ambrel::platform {

enum class LayoutDirection { LeftToRight, RightToLeft };

void SetLayoutDirection(LayoutDirection direction);
LayoutDirection WindowLayoutDirection();

} // namespace ambrel::platform
