// The Qt backend's handles: an HWND names one widget. Handles are numbers given out once and
// never again, so a handle whose widget is gone names nothing and every call on it does nothing.
#pragma once

#include <QWidget>

#include "platform/dialog_template.h"
#include "platform/win_types.h"

namespace ambrel::platform {

class CDialog;
class CWnd;

// What a control's widget is, decided once from its template when it is built, so that every
// operation on it dispatches once: QLabel, QGroupBox, QAbstractButton, QLineEdit,
// QPlainTextEdit, QComboBox, QListWidget, QTextEdit. Windows and other widgets are Other.
enum class WidgetKind { Other, Label, GroupBox, Button, LineEdit, PlainTextEdit, ComboBox, ListWidget, RichEdit };
WidgetKind WidgetKindOf(const ControlTemplate& control);

// The widget's handle, given at the first call for it; nullptr for nullptr.
HWND HandleOf(QWidget* widget);
// The handle of a control's widget, which keeps `kind` with it.
HWND HandleOfControl(QWidget* widget, WidgetKind kind);
// The widget a handle names; nullptr once it is gone, and for nullptr.
QWidget* WidgetOf(HWND handle);
QWidget* WidgetOf(const CWnd& window);

// A handle's widget with its kind; no widget once it is gone.
struct HandleTarget {
    QWidget* widget = nullptr;
    WidgetKind kind = WidgetKind::Other;
};
HandleTarget TargetOf(HWND handle);
// The kind of a widget that has a handle; Other for any other widget.
WidgetKind KindOf(const QWidget* widget);

// The widget of the dialog's control `id`; nullptr without one.
QWidget* DlgItemWidget(const CDialog& dialog, int id);

// The widget's control number as the template gave it; kNoControlId when it has none.
int ControlIdOf(const QWidget* widget);

// The dialog whose top-level window `window` is; nullptr for any other widget.
CDialog* DialogOfWindow(const QWidget* window);

// After a modal run: `window` (when it shows) is activated again with the keyboard focus on the
// control of its dialog that had it last, as the system's dialog manager restores it, even where
// the menu bar had taken the keys meanwhile.
void GiveFocusBack(QWidget* window);

} // namespace ambrel::platform
