// The area that holds a window's or a page's controls, as assistive technology sees it: only
// the controls the user can see are in it. A hidden control (the main window's invisible
// default button) is not there for the user, so it is not there for a screen reader either.
#pragma once

#include <QAccessibleWidget>

namespace ambrel::platform {

class AccessibleClientArea : public QAccessibleWidget {
public:
    explicit AccessibleClientArea(QWidget* area);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> ShownControls() const;
};

// The interface for a plain container widget; nullptr for any other object, which keeps the
// toolkit's own.
QAccessibleInterface* ClientAreaInterface(QObject* object);

} // namespace ambrel::platform
