// What every window does the same way on every backend: a message sent to it goes straight to
// its message map, and a text's length is that of its UTF-8 bytes.
#include "platform/wnd.h"

namespace ambrel::platform {

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    WindowMessage sent{message, 0, 0, wParam, lParam};
    if (message == WM_COMMAND) {
        // The low word is the command, the high word the notification.
        sent.id = static_cast<int>(wParam & 0xFFFF);
        sent.code = static_cast<int>(static_cast<short>((wParam >> 16) & 0xFFFF));
    }
    LRESULT result = 0;
    OnWndMsg(sent, result);
    return result;
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

bool CWnd::OnWndMsg(const WindowMessage&, LRESULT&) { return false; }

} // namespace ambrel::platform
