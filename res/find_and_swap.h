// The main window's two unit commands, Find Unit and Swap Units: their numbers, the Find
// Unit window's template (dialog 180) and their texts.
#pragma once

#include <string_view>

#include "platform/dialog_template.h"

namespace ambrel::res {

// Commands at the end of the Options menu, with accelerators in table 128.
inline constexpr int ID_OPTIONS_FINDUNIT = 32786;  // Ctrl+F
inline constexpr int ID_OPTIONS_SWAPUNITS = 32787; // Alt+S

// The picture between the two unit lists of dialog 102: a click swaps the units.
inline constexpr int IDC_SWAP_PICTURE = 1030;

// Dialog 180, Find Unit. "Input Unit" is the default button, IDOK.
inline constexpr int IDC_FIND_TEXT = 1107;
inline constexpr int IDC_FIND_MATCHES = 1108;
inline constexpr int IDC_FIND_AS_OUTPUT = 1109;
extern const platform::DialogTemplate kDialog180;

// Windows-1252 texts.
extern const std::string_view kSwapPictureTip;
extern const std::string_view kSwapPictureName;  // for screen readers
extern const std::string_view kFindTextName;     // for screen readers
extern const std::string_view kFindMatchesName;  // for screen readers
extern const std::string_view kFindLineSeparator; // between unit and category in a match line

} // namespace ambrel::res
