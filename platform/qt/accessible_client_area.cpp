/*
 * Presents a plain container widget to assistive technology with only its shown child widgets. The
 * count, the lookup by index and the reverse lookup each filter the widget's children afresh, so
 * their indices agree as long as no child is added, removed, shown or hidden between the calls.
 */
#include "platform/qt/accessible_client_area.h"

#include <QWidget>

namespace ambrel::platform {

AccessibleClientArea::AccessibleClientArea(QWidget* area) : QAccessibleWidget(area) {}

QList<QWidget*> AccessibleClientArea::ShownControls() const {
    QList<QWidget*> shown;
    for (QObject* child : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // isHidden() looks at the control's own state: one that is invisible merely because its
        // parent is not shown yet still counts.
        if (control && !control->isWindow() && !control->isHidden()) {
            shown.append(control);
        }
    }
    return shown;
}

int AccessibleClientArea::childCount() const { return int(ShownControls().size()); }

QAccessibleInterface* AccessibleClientArea::child(int index) const {
    const QList<QWidget*> shown = ShownControls();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
}

int AccessibleClientArea::indexOfChild(const QAccessibleInterface* child) const {
    auto* control = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
    return control ? int(ShownControls().indexOf(control)) : -1;
}

QAccessibleInterface* ClientAreaInterface(QObject* object) {
    // Only widgets of no finer class: the areas the layer builds windows and pages in.
    if (!object || object->metaObject() != &QWidget::staticMetaObject) {
        return nullptr;
    }
    return new AccessibleClientArea(static_cast<QWidget*>(object));
}

} // namespace ambrel::platform
