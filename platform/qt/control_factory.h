// Real widgets for the controls of a template.
#pragma once

#include <QRect>

#include "platform/dialog_template.h"

class QWidget;

namespace ambrel::platform {

// A widget of the control's kind inside `parent` at `rect` (pixels), with the template's
// text, image and style; it carries its control number and style as properties.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent, const QRect& rect);

} // namespace ambrel::platform
