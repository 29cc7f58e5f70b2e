#include "platform/win32/list_view_focus.h"

namespace ambrel::platform {
namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK FocusOnPress(::HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Before the list handles the press, as the system's list does: the focus notification
        // comes first, then the change the click makes.
        if (GetFocus() != window) {
            SetFocus(window);
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, FocusOnPress, kSubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

void TakeFocusOnClick(::HWND listView) { SetWindowSubclass(listView, FocusOnPress, kSubclassId, 0); }

} // namespace ambrel::platform
