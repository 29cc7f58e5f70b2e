// The message the Custom page sends the main window when the catalogue changed: the tables and
// the settings file already hold the change (a removed category's row is free again).
#pragma once

#include "platform/win_types.h"

namespace ambrel {

// wParam: the category row; lParam: a CatalogueChange.
inline constexpr platform::UINT WM_CATALOGUECHANGED = platform::WM_USER + 20;

enum class CatalogueChange : platform::LPARAM {
    CategoryAdded = 1,
    CategoryRemoved = -1,
    UnitAdded = 2,
    UnitRemoved = -2,
};

} // namespace ambrel
