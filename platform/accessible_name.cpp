/*
 * Hands a control's name to its Qt widget as Unicode text; without a widget nothing happens.
 */
#include "platform/accessible_name.h"

#include "platform/cp1252.h"
#include "platform/wnd.h"

namespace ambrel::platform {

void SetAccessibleName(CWnd& control, std::string_view name) {
    if (QWidget* widget = control.GetSafeHwnd()) {
        widget->setAccessibleName(FromCp1252(name));
    }
}

} // namespace ambrel::platform
