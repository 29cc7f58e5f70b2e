// A radio button as assistive technology sees it, whatever groups it. The layer groups radio
// buttons itself rather than through the toolkit's automatic exclusivity, which the toolkit
// takes as the sign of a radio button: without this interface each would be reported as a
// check box.
#pragma once

#include <QAccessibleWidget>

namespace ambrel::platform {

class AccessibleRadioButton : public QAccessibleWidget {
public:
    explicit AccessibleRadioButton(QWidget* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;
};

// The interface for a radio button; nullptr for any other object.
QAccessibleInterface* RadioButtonInterface(QObject* object);

} // namespace ambrel::platform
