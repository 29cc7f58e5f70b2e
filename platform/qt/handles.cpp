#include "platform/qt/handles.h"

#include <QPointer>
#include <QVariant>
#include <unordered_map>

#include "platform/dialog_template.h"
#include "platform/qt/control_properties.h"
#include "platform/wnd.h"

namespace ambrel::platform {
namespace {

struct Handles {
    std::unordered_map<std::uintptr_t, QPointer<QWidget>> widgets;
    std::unordered_map<const QWidget*, std::uintptr_t> numbers;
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
    handles.widgets.emplace(number, widget);
    handles.numbers.emplace(widget, number);
    QObject::connect(widget, &QObject::destroyed, [number, widget] {
        TheHandles().widgets.erase(number);
        TheHandles().numbers.erase(widget);
    });
    return reinterpret_cast<HWND>(number);
}

QWidget* WidgetOf(HWND handle) {
    if (!handle) {
        return nullptr;
    }
    const Handles& handles = TheHandles();
    const auto found = handles.widgets.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == handles.widgets.end() ? nullptr : found->second.data();
}

QWidget* WidgetOf(const CWnd& window) { return WidgetOf(window.GetSafeHwnd()); }

int ControlIdOf(const QWidget* widget) {
    const QVariant id = widget ? widget->property(kControlIdProperty) : QVariant();
    return id.isValid() ? id.toInt() : kNoControlId;
}

} // namespace ambrel::platform
