// The layer's 8-bit colours as the toolkit's and back: the palette's colours go through the
// layer's readable-colour search (platform/contrast.h) and come back to the widgets.
#pragma once

#include <QColor>

#include "platform/win_types.h"

namespace ambrel::platform {

inline QColor QColorOf(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }
inline COLORREF ColorRefOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace ambrel::platform
