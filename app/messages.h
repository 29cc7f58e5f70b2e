// Message and command numbers shared by the main window, its menu and the preferences.
#pragma once

#include "platform/win_types.h"

namespace ambrel {

// From the Custom page to the main window: wParam the category row, lParam the change
// (1 category added, -1 category being removed, 2 unit added, -2 unit removed).
inline constexpr platform::UINT WM_CATALOGUECHANGED = platform::WM_USER + 20;

// Menu commands.
inline constexpr int ID_FILE_EXIT = 32771;
inline constexpr int ID_HELP_ABOUT = 32774;
inline constexpr int ID_OPTIONS_COPYOUTPUT = 32775;
inline constexpr int ID_OPTIONS_CALCULATOR = 32776;
inline constexpr int ID_OPTIONS_PREFERENCES = 32782;
inline constexpr int ID_HELP_HELP = 32785;

} // namespace ambrel
