#include "platform/accelerators.h"

#include "platform/wnd.h"

namespace ambrel::platform {

BOOL TranslateAccelerator(CWnd& window, const AcceleratorTable& table, MSG* msg) {
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) {
        return FALSE;
    }
    for (const AcceleratorEntry& entry : table.entries) {
        if (entry.key != msg->wParam || entry.modifiers != msg->modifiers) {
            continue;
        }
        msg->ranCommand = true;
        window.SendMessage(WM_COMMAND, WPARAM(entry.command));
        return TRUE;
    }
    return FALSE;
}

} // namespace ambrel::platform
