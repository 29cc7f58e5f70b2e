/*
 * Stores the UTF-8 name on the control's widget for assistive technology; without a widget,
 * nothing happens.
 */
#include "platform/accessible_name.h"

#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"
#include "platform/wnd.h"

namespace ambrel::platform {

void SetAccessibleName(CWnd& control, std::string_view name) {
    if (QWidget* widget = WidgetOf(control)) {
        widget->setAccessibleName(QStringOf(name));
    }
}

} // namespace ambrel::platform
