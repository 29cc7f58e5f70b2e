// What the Win32 backend keeps of a dialog's window: the handle, the template's bytes while
// the system builds it, the controls in template order and the wrappers GetDlgItem hands out.
// The system's dialog procedure of every window the layer builds reaches its DialogWindow
// through a window property.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_items.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {

class DialogWindow {
public:
    DialogWindow(CDialog& owner, bool modal) : owner_(owner), modal_(modal) {}
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // The dialog a window of the layer belongs to; nullptr for any other window.
    static DialogWindow* Of(::HWND window);
    static INT_PTR CALLBACK Procedure(::HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void AddControl(const ControlTemplate& control, ::HWND controlWindow);
    CWnd* Item(int id) const { return items_.Item(id); }
    // The radio buttons of the group that starts at `firstId`, in template order.
    std::vector<::HWND> RadioGroup(int firstId) const;
    void FocusFirstTabStop() const;
    void End(int result);
    // Before `submenu` opens, the window gets the layer's WM_INITMENUPOPUP with `command`.
    void RefreshBeforeOpening(::HMENU submenu, int command) { refreshCommands_[submenu] = command; }

    CDialog& owner_;
    ::HWND window_ = nullptr;
    bool modal_;
    // The window's own handling of its controls' WM_NOTIFY (the property sheet's tabs).
    std::function<void(const NMHDR&)> onNotify_;

private:
    BOOL Initialise(::HWND window);
    void BuildMenu(const MenuTemplate& menu);
    bool Command(WPARAM wParam, LPARAM lParam);
    bool HasEnabledDefault() const;
    bool RaisesNotification(::HWND control, int code) const;

    // Where the focus was put before the window showed, until the window first has the focus.
    ::HWND focusOnActivation_ = nullptr;
    std::vector<::HWND> controls_; // the template's controls in order, then those added
    std::vector<const ControlTemplate*> templates_;
    DialogItems items_;
    std::map<::HMENU, int> refreshCommands_;
};

// The program's module, its common controls and the rich-text box, made ready once.
void PrepareSystemControls();

} // namespace ambrel::platform
