// Accelerator keys: a matching key press sends its command to the window.
#pragma once

#include <optional>

#include "platform/message_map.h"
#include "platform/resource_templates.h"

namespace ambrel::platform {

class CWnd;

// The command of the table's entry for `msg`: a key press (WM_KEYDOWN, or WM_SYSKEYDOWN with Alt
// held) of the entry's key with exactly the entry's modifiers held. Nothing for any other message.
std::optional<int> AcceleratorCommand(const AcceleratorTable& table, const MSG& msg);

// TRUE when `msg` is a key press of the table; its command has then been sent to `window`, and
// the message is marked as one that ran a command (MSG::ranCommand).
BOOL TranslateAccelerator(CWnd& window, const AcceleratorTable& table, MSG* msg);

} // namespace ambrel::platform
