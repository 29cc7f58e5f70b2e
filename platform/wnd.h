// CWnd: a window or control as the windows' code addresses it. It wraps the handle of a window
// the layer built from a template; the wrapper never owns it, and a handle whose window is
// gone makes every call do nothing.
#pragma once

#include <string_view>

#include "platform/message_map.h"
#include "platform/win_types.h"

namespace ambrel::platform {

class CFont;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The insert-after markers of SetWindowPos.
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // Binds the wrapper to a window (DDX_Control does this).
    void Attach(HWND window) { m_hWnd = window; }
    HWND GetSafeHwnd() const;
    int GetDlgCtrlID() const;

    // Text in UTF-8: the caption, a label's or button's text, an edit box's contents,
    // a combo box's selected entry.
    void SetWindowText(std::string_view text);
    CString GetWindowText() const;
    int GetWindowTextLength() const;

    void EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void ShowWindow(int command);
    BOOL IsWindowVisible() const;
    void SetFocus();
    // The window's icon in its title bar and the task bar.
    void SetIcon(HICON icon, BOOL bigIcon);
    // The font the control draws its text in; `font` must outlive the control.
    void SetFont(CFont* font);
    // The screen's pixels per logical inch, vertically, where the window stands.
    int GetLogPixelsY() const;

    // Topmost band and placement: insertAfter is &wndTopMost, &wndNoTopMost or nullptr.
    void SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);

    // A synchronous call into this window's message map.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Ends a top-level window (a dialog ends its modal run); a control is hidden.
    virtual void DestroyWindow();

    // The message map: true when a handler took the message. Windows with a map override
    // this, try their own table, then the base class's.
    virtual bool OnWndMsg(const WindowMessage& message, LRESULT& result);

protected:
    HWND m_hWnd = nullptr;
};

} // namespace ambrel::platform
