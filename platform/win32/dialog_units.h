// Dialog units in pixels for a template's font, before any window of that font exists (the
// property sheet sizes its tabs for pages not yet built): x * average character width / 4,
// y * character height / 8, as the system's dialog manager computes them.
#pragma once

#include <string_view>

#include "platform/win32/windows_api.h"

namespace ambrel::platform {

SIZE DialogUnitsToPixels(std::string_view fontName, int pointSize, int cx, int cy);

} // namespace ambrel::platform
