// The user's text size. The desktop sets the toolkit's general font (through its platform
// theme); where it is larger or smaller than the toolkit's own default, the windows' fonts
// follow by the same ratio.
#pragma once

namespace ambrel::platform {

// The desktop's general font size over the toolkit's default one: exactly 1 where the
// desktop sets no size of its own.
double DesktopTextScale();

// A font size in points or pixels, at the user's text size.
double ScaledToTextSize(double size);

} // namespace ambrel::platform
