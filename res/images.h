// The program's pictures by resource number. Each names the files of one picture,
// separated by ';', every size it was drawn in (QIcon picks the one a screen needs).
#pragma once

#include <string_view>

namespace ambrel::res {

inline constexpr std::string_view kIcon128 =
    ":/images/app-icon-16.png;:/images/app-icon-24.png;:/images/app-icon-32.png;:/images/app-icon-48.png;"
    ":/images/app-icon-64.png;:/images/app-icon-128.png;:/images/app-icon-256.png";
inline constexpr std::string_view kIcon149 = ":/images/hand-right-32.png;:/images/hand-right-64.png";
inline constexpr std::string_view kIcon170 = ":/images/equals-32.png;:/images/equals-64.png";
inline constexpr std::string_view kCursor165 = ":/images/cursor-hand-32.png;:/images/cursor-hand-64.png";
inline constexpr int kCursor165HotX = 5;
inline constexpr int kCursor165HotY = 2;
// banner@2x.png is found by its name.
inline constexpr std::string_view kBitmap1082 = ":/images/banner.png";

} // namespace ambrel::res
