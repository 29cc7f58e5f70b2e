// Menus and accelerator tables as data.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace ambrel::platform {

// command 0 marks a separator. Texts are UTF-8; "\t" puts the key name at the right edge,
// "&" marks the mnemonic.
struct MenuItemTemplate {
    std::string_view text;
    int command = 0;
};

struct MenuPopupTemplate {
    std::string_view text;
    std::vector<MenuItemTemplate> items;
};

struct MenuTemplate {
    int id;
    std::vector<MenuPopupTemplate> popups;
};

inline constexpr unsigned FALT = 0x10;
inline constexpr unsigned FCONTROL = 0x08;
inline constexpr unsigned FSHIFT = 0x04;

// A virtual-key accelerator: key is the virtual-key code ('C' for the C key).
struct AcceleratorEntry {
    UINT key;
    unsigned modifiers; // FALT | FCONTROL | FSHIFT
    int command;
};

struct AcceleratorTable {
    int id;
    std::vector<AcceleratorEntry> entries;
};

} // namespace ambrel::platform
