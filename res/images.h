// The program's pictures, by resource number. Which files back a number is the backend's
// business (the Qt backend's: resources.qrc).
#pragma once

#include "res/resource_ids.h"

namespace ambrel::res {

// The program's icon (icon 128, the number of the main window's accelerators).
inline constexpr int IDI_PROGRAM = IDR_MAINFRAME;
// The hand pointing from the input units to the output units.
inline constexpr int IDI_HAND_RIGHT = 149;
// The equals sign of the Custom page's unit line.
inline constexpr int IDI_EQUALS = 170;
// The pointing hand over the banners and the About window's link.
inline constexpr int IDCUR_HAND = 165;
// The banner of the main window and About.
inline constexpr int IDB_BANNER = 1082;

} // namespace ambrel::res
