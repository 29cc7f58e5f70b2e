// The lookup of a key press in an accelerator table, apart from the sending: it touches no
// window, so it links without a backend.
#include "platform/accelerators.h"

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

} // namespace ambrel::platform
