/*
 * Runs the command that a key press has in an accelerator table.
 */
#include "platform/accelerators.h"

#include "platform/wnd.h"

namespace ambrel::platform {

BOOL TranslateAccelerator(CWnd& window, const AcceleratorTable& table, MSG* msg) {
    const std::optional<int> command = AcceleratorCommand(table, *msg);
    if (!command) {
        return FALSE;
    }
    // Marked before the send, so the flag is already set while the handler runs.
    msg->ranCommand = true;
    window.SendMessage(WM_COMMAND, WPARAM(*command));
    return TRUE;
}

} // namespace ambrel::platform
