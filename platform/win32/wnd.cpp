/*
 * Carries CWnd calls to the Win32 window behind m_hWnd, converting text between the program's
 * UTF-8 and the system's UTF-16. The handle is checked through GetSafeHwnd first, so an unattached
 * wrapper or a destroyed window gives an empty or zero result. GetLogPixelsY alone goes on without
 * a window, using the screen.
 */
#include "platform/wnd.h"

#include "platform/graphics.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {
namespace {

::HWND Handle(HWND window) { return reinterpret_cast<::HWND>(window); }

} // namespace

// Both markers stay unattached: SetWindowPos compares their addresses and never reads a handle
// from them.
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

HWND CWnd::GetSafeHwnd() const { return m_hWnd && IsWindow(Handle(m_hWnd)) ? m_hWnd : nullptr; }

int CWnd::GetDlgCtrlID() const {
    const int id = GetSafeHwnd() ? ::GetDlgCtrlID(Handle(m_hWnd)) : 0;
    // An id of -1 kept in 16 bits comes back as 0xFFFF, so it is turned into -1 again.
    return id == 0xFFFF ? -1 : id;
}

void CWnd::SetWindowText(std::string_view text) {
    if (GetSafeHwnd()) {
        SetWindowTextW(Handle(m_hWnd), WideFromUtf8(text).c_str());
    }
}

CString CWnd::GetWindowText() const {
    if (!GetSafeHwnd()) {
        return {};
    }
    // The size given to GetWindowTextW counts the closing zero, so a text of 4 units needs 5; the
    // count it returns leaves the zero out, and resize cuts it off.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle(m_hWnd))) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(m_hWnd), text.data(), static_cast<int>(text.size()))));
    return Utf8FromWide(text);
}

void CWnd::EnableWindow(BOOL enable) {
    if (GetSafeHwnd()) {
        ::EnableWindow(Handle(m_hWnd), enable);
    }
}

BOOL CWnd::IsWindowEnabled() const { return GetSafeHwnd() && ::IsWindowEnabled(Handle(m_hWnd)) ? TRUE : FALSE; }

void CWnd::ShowWindow(int command) {
    if (GetSafeHwnd()) {
        ::ShowWindow(Handle(m_hWnd), command == SW_HIDE ? SW_HIDE : SW_SHOW);
    }
}

BOOL CWnd::IsWindowVisible() const { return GetSafeHwnd() && ::IsWindowVisible(Handle(m_hWnd)) ? TRUE : FALSE; }

void CWnd::SetFocus() {
    if (GetSafeHwnd()) {
        ::SetFocus(Handle(m_hWnd));
    }
}

void CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    if (GetSafeHwnd()) {
        ::SendMessageW(Handle(m_hWnd), WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
}

void CWnd::SetFont(CFont* font) {
    if (GetSafeHwnd() && font && font->GetSafeHandle()) {
        ::SendMessageW(Handle(m_hWnd), WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), TRUE);
    }
}

int CWnd::GetLogPixelsY() const {
    const HDC screen = GetDC(GetSafeHwnd() ? Handle(m_hWnd) : nullptr);
    const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(GetSafeHwnd() ? Handle(m_hWnd) : nullptr, screen);
    return pixels > 0 ? pixels : 96;
}

void CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!GetSafeHwnd()) {
        return;
    }
    ::HWND band = nullptr;
    UINT systemFlags = flags;
    if (insertAfter == &wndTopMost) {
        band = kTopMostBand;
    } else if (insertAfter == &wndNoTopMost) {
        band = kNoTopMostBand;
    } else {
        // Any other pointer, null included, keeps the stacking order; without this flag the null
        // band would mean HWND_TOP and raise the window.
        systemFlags |= SWP_NOZORDER;
    }
    ::SetWindowPos(Handle(m_hWnd), band, x, y, cx, cy, systemFlags | SWP_NOACTIVATE);
}

// Hides the window without destroying it, so GetSafeHwnd still returns the handle afterwards.
void CWnd::DestroyWindow() {
    if (GetSafeHwnd()) {
        ::ShowWindow(Handle(m_hWnd), SW_HIDE);
    }
}

} // namespace ambrel::platform
