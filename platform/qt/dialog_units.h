// Template fonts and their dialog units on Qt.
#pragma once

#include <QFont>
#include <QRect>
#include <string_view>

#include "platform/dialog_units.h"

namespace ambrel::platform {

// The named font where it is installed, else the nearest sans face, at the template's size
// scaled to the user's text size.
QFont ResolveTemplateFont(std::string_view family, int pointSize);

// The dialog units of `font`, measured.
DialogUnits UnitsOf(const QFont& font);
// A rectangle in dialog units as pixels.
QRect PixelRect(const DialogUnits& units, int x, int y, int cx, int cy);

} // namespace ambrel::platform
