// The Qt backend's handles: an HWND names one widget. Handles are numbers given out once and
// never again, so a handle whose widget is gone names nothing and every call on it does nothing.
#pragma once

#include <QWidget>

#include "platform/win_types.h"

namespace ambrel::platform {

class CDialog;
class CWnd;

// The widget's handle, given at the first call for it; nullptr for nullptr.
HWND HandleOf(QWidget* widget);
// The widget a handle names; nullptr once it is gone, and for nullptr.
QWidget* WidgetOf(HWND handle);
QWidget* WidgetOf(const CWnd& window);

// The widget of the dialog's control `id`; nullptr without one.
QWidget* DlgItemWidget(const CDialog& dialog, int id);

// The widget's control number as the template gave it; kNoControlId when it has none.
int ControlIdOf(const QWidget* widget);

} // namespace ambrel::platform
