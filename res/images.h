// The program's pictures. Each names the files of one picture, separated by ';', every size it
// was drawn in (QIcon picks the one a screen needs).
#pragma once

#include <string_view>

namespace ambrel::res {

// The program's icon (icon 128).
inline constexpr std::string_view kAppIcon =
    ":/images/app-icon-16.png;:/images/app-icon-24.png;:/images/app-icon-32.png;:/images/app-icon-48.png;"
    ":/images/app-icon-64.png;:/images/app-icon-128.png;:/images/app-icon-256.png";
// The hand pointing from the input units to the output units (icon 149).
inline constexpr std::string_view kHandRightIcon = ":/images/hand-right-32.png;:/images/hand-right-64.png";
// The equals sign of the Custom page's unit line (icon 170).
inline constexpr std::string_view kEqualsIcon = ":/images/equals-32.png;:/images/equals-64.png";
// The pointing hand over the banners and the About window's link (cursor 165), and its hot spot.
inline constexpr std::string_view kHandCursor = ":/images/cursor-hand-32.png;:/images/cursor-hand-64.png";
inline constexpr int kHandCursorHotX = 5;
inline constexpr int kHandCursorHotY = 2;
// The banner of the main window and About (bitmap 1082); banner@2x.png is found by its name.
inline constexpr std::string_view kBannerBitmap = ":/images/banner.png";

} // namespace ambrel::res
