// The two addresses the windows open, fixed when the program is built.
#pragma once

#include <string_view>

namespace ambrel {

inline constexpr std::string_view kMakerSiteAddress = AMBREL_MAKER_SITE;    // the banners
inline constexpr std::string_view kProductPageAddress = AMBREL_PRODUCT_PAGE;  // About's link

} // namespace ambrel
