#include "platform/accelerators.h"

#include "platform/wnd.h"

namespace ambrel::platform {

std::optional<int> AcceleratorCommand(const AcceleratorTable& table, const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
        return std::nullopt;
    }
    for (const AcceleratorEntry& entry : table.entries) {
        if (entry.key == msg.wParam && entry.modifiers == msg.modifiers) {
            return entry.command;
        }
    }
    return std::nullopt;
}

BOOL TranslateAccelerator(CWnd& window, const AcceleratorTable& table, MSG* msg) {
    const std::optional<int> command = AcceleratorCommand(table, *msg);
    if (!command) {
        return FALSE;
    }
    msg->ranCommand = true;
    window.SendMessage(WM_COMMAND, WPARAM(*command));
    return TRUE;
}

} // namespace ambrel::platform
