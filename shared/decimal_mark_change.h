// The message the General page sends the main window when the user switched the decimal mark:
// the shared state and the settings file already hold the new choice.
#pragma once

#include "platform/win_types.h"

namespace ambrel {

// No parameters.
inline constexpr platform::UINT WM_DECIMALMARKCHANGED = platform::WM_USER + 21;

} // namespace ambrel
