// Accelerator keys: a matching key press sends its command to the window.
#pragma once

#include "platform/message_map.h"
#include "platform/resource_templates.h"

namespace ambrel::platform {

class CWnd;

// TRUE when `msg` is a key press of the table; its command has then been sent to `window`, and
// the message is marked as one that ran a command (MSG::ranCommand).
BOOL TranslateAccelerator(CWnd& window, const AcceleratorTable& table, MSG* msg);

} // namespace ambrel::platform
