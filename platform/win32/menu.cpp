// The window's submenus filled while it runs, on the system's menus: the submenu is an ordinary
// popup of the menu bar's popup, its items' clicks reach the dialog procedure as any menu
// command does, and the dialog procedure asks the window to refill it before it opens.
#include "platform/menu.h"

#include <string>

#include "platform/dialog.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {
namespace {

std::wstring ItemText(::HMENU menu, int position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return text;
}

// The position of the item `text` in `menu` that opens a popup, or -1.
int PopupPosition(::HMENU menu, const std::wstring& text) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (GetSubMenu(menu, position) && ItemText(menu, position) == text) {
            return position;
        }
    }
    return -1;
}

} // namespace

void SetSubmenu(CDialog& window, std::string_view popupText, std::string_view submenuText, int refreshCommand,
                const std::vector<MenuItem>& items) {
    const auto handle = reinterpret_cast<::HWND>(window.GetSafeHwnd());
    DialogWindow* dialog = DialogWindow::Of(handle);
    const ::HMENU bar = handle ? GetMenu(handle) : nullptr;
    const int popupPosition = bar ? PopupPosition(bar, WideFromUtf8(popupText)) : -1;
    if (!dialog || popupPosition < 0) {
        return;
    }
    const ::HMENU popup = GetSubMenu(bar, popupPosition);
    const std::wstring name = WideFromUtf8(submenuText);
    int position = PopupPosition(popup, name);
    if (position < 0) {
        AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), name.c_str());
        position = GetMenuItemCount(popup) - 1;
    }
    const ::HMENU submenu = GetSubMenu(popup, position);
    dialog->RefreshBeforeOpening(submenu, refreshCommand);
    // The old items go at once: a command reaches the window only after the menu has closed.
    while (GetMenuItemCount(submenu) > 0) {
        DeleteMenu(submenu, 0, MF_BYPOSITION);
    }
    for (const MenuItem& item : items) {
        if (item.command == 0) {
            AppendMenuW(submenu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(submenu, MF_STRING | (item.enabled ? 0u : MF_GRAYED), static_cast<UINT_PTR>(item.command),
                        WideFromUtf8(item.text).c_str());
        }
    }
    EnableMenuItem(popup, static_cast<UINT>(position), MF_BYPOSITION | (items.empty() ? MF_GRAYED : MF_ENABLED));
    // A window not shown yet draws its menu bar when it shows; redrawn before, it would lay out
    // its frame once more for nothing while it starts.
    if (IsWindowVisible(handle)) {
        DrawMenuBar(handle);
    }
}

} // namespace ambrel::platform
