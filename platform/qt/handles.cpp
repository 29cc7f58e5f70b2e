/*
 * Gives widgets numbered handles and finds them again. HandleOf enters a widget in two tables, one
 * for each direction, and the widget's destroyed signal takes it out of both; TargetOf and KindOf
 * read them. The tables have no lock, so calls belong on the GUI thread, where widgets live.
 */
#include "platform/qt/handles.h"

#include <QVariant>
#include <unordered_map>

#include "platform/dialog_template.h"
#include "platform/qt/control_properties.h"
#include "platform/wnd.h"

namespace ambrel::platform {
namespace {

struct Handles {
    std::unordered_map<std::uintptr_t, HandleTarget> widgets;
    std::unordered_map<const QWidget*, std::uintptr_t> numbers;
    // Raised before use, so the first handle is 1 and 0 stays the null handle.
    std::uintptr_t last = 0;
};

// Kept for the whole run: widgets may still go after static objects have.
Handles& TheHandles() {
    static auto* handles = new Handles;
    return *handles;
}

} // namespace

HWND HandleOf(QWidget* widget) {
    if (!widget) {
        return nullptr;
    }
    Handles& handles = TheHandles();
    if (const auto found = handles.numbers.find(widget); found != handles.numbers.end()) {
        return reinterpret_cast<HWND>(found->second);
    }
    const std::uintptr_t number = ++handles.last;
    handles.widgets.emplace(number, HandleTarget{widget, WidgetKind::Other});
    handles.numbers.emplace(widget, number);
    // The pointer serves only as a key here, since the widget is already being torn down. Its
    // entry has to go: a new widget allocated at the same address would otherwise inherit the dead
    // one's handle.
    QObject::connect(widget, &QObject::destroyed, [number, widget] {
        TheHandles().widgets.erase(number);
        TheHandles().numbers.erase(widget);
    });
    return reinterpret_cast<HWND>(number);
}

HWND HandleOfControl(QWidget* widget, WidgetKind kind) {
    const HWND handle = HandleOf(widget);
    if (handle) {
        // HandleOf has just made sure of the entry. A repeated call changes the kind and keeps the
        // handle.
        TheHandles().widgets[reinterpret_cast<std::uintptr_t>(handle)].kind = kind;
    }
    return handle;
}

HandleTarget TargetOf(HWND handle) {
    if (!handle) {
        return {};
    }
    const Handles& handles = TheHandles();
    const auto found = handles.widgets.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == handles.widgets.end() ? HandleTarget() : found->second;
}

WidgetKind KindOf(const QWidget* widget) {
    const Handles& handles = TheHandles();
    const auto number = handles.numbers.find(widget);
    // at() finds its entry because both tables are filled and emptied together.
    return number == handles.numbers.end() ? WidgetKind::Other : handles.widgets.at(number->second).kind;
}

QWidget* WidgetOf(HWND handle) { return TargetOf(handle).widget; }

QWidget* WidgetOf(const CWnd& window) { return WidgetOf(window.GetSafeHwnd()); }

WidgetKind WidgetKindOf(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return WidgetKind::Label;
    case ControlKind::GroupBox:
        return WidgetKind::GroupBox;
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return WidgetKind::Button;
    case ControlKind::Edit:
        return control.style & kMultiline ? WidgetKind::PlainTextEdit : WidgetKind::LineEdit;
    case ControlKind::ComboBox:
        return WidgetKind::ComboBox;
    case ControlKind::ListBox:
    case ControlKind::ListView:
        return WidgetKind::ListWidget;
    case ControlKind::RichEdit:
        return WidgetKind::RichEdit;
    }
    return WidgetKind::Other;
}

int ControlIdOf(const QWidget* widget) {
    // A null widget and an unset property both give an invalid QVariant, which keeps "no number"
    // apart from a stored 0.
    const QVariant id = widget ? widget->property(kControlIdProperty) : QVariant();
    return id.isValid() ? id.toInt() : kNoControlId;
}

} // namespace ambrel::platform
