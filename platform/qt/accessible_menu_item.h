// A menu item as assistive technology sees it: called by its text alone, with the keys that
// the menu shows after the text's tab given as its shortcut. The menu itself still shows the
// text exactly as it is.
#pragma once

#include <QAccessibleObject>
#include <QPointer>

class QAction;
class QMenu;

namespace ambrel::platform {

class AccessibleMenuItem : public QAccessibleObject, public QAccessibleActionInterface {
public:
    AccessibleMenuItem(QMenu* menu, QAction* action);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The interface for a command of a popup menu; nullptr for any other object, which keeps
// the toolkit's own.
QAccessibleInterface* MenuItemInterface(QObject* object);

} // namespace ambrel::platform
