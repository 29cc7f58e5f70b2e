// The preferences sheet as the main window's Preferences command runs it: modally over
// `owner`. After OK it puts the chosen result format into `state` (when the Result Format page
// was brought up) and returns true; the caller then shows the confirmed preferences. After
// Cancel it returns false: what the General and Custom pages did stays.
#pragma once

#include "platform/wnd.h"
#include "shared/shared_state.h"

namespace ambrel {

bool RunPreferences(platform::CWnd& owner, SharedState& state);

} // namespace ambrel
