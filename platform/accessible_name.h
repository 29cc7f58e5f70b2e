// The name a screen reader announces for a control that shows no text of its own: an edit
// box, a list, a picture.
#pragma once

#include <string_view>

namespace ambrel::platform {

class CWnd;

// `name` is UTF-8.
void SetAccessibleName(CWnd& control, std::string_view name);

} // namespace ambrel::platform
