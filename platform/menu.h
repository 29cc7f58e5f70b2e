// A submenu of a window's menu bar that the window fills while it runs (the templates hold
// only fixed items). Its items send their commands to the window as the fixed ones do; before
// it opens, the window gets WM_INITMENUPOPUP with the submenu's command, so it can refill it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/message_map.h"

namespace ambrel::platform {

class CDialog;

inline constexpr UINT WM_INITMENUPOPUP = 0x0117;

// Text in UTF-8 as in the menu templates ("&" marks the mnemonic, "&&" is one '&', the
// keys after a tab are the item's shortcut); command 0 is a separator.
struct MenuItem {
    std::string text;
    int command = 0;
    bool enabled = true;
};

// Sets the items of the submenu `submenuText` of the menu bar's popup `popupText` (UTF-8, as
// in the template), adding the submenu at the popup's end the first time. A submenu without
// items is disabled. `refreshCommand` is the WPARAM of the WM_INITMENUPOPUP sent before it
// opens. Does nothing when the window has no such popup.
void SetSubmenu(CDialog& window, std::string_view popupText, std::string_view submenuText, int refreshCommand,
                const std::vector<MenuItem>& items);

} // namespace ambrel::platform
