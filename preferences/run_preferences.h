// The Preferences command of the main window: runs the preferences sheet and, after OK,
// puts the chosen result format into effect, rebuilds the category list when the visible
// categories may have been edited, and converts again.
#pragma once

#include "app/shared_state.h"

namespace ambrel {

class CConverterDlg;

void RunPreferences(CConverterDlg& mainWindow, SharedState& state);

} // namespace ambrel
