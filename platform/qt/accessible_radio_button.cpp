#include "platform/qt/accessible_radio_button.h"

#include <QKeySequence>
#include <QRadioButton>

namespace ambrel::platform {
namespace {

QRadioButton* Button(QObject* object) { return qobject_cast<QRadioButton*>(object); }

} // namespace

AccessibleRadioButton::AccessibleRadioButton(QWidget* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

QString AccessibleRadioButton::text(QAccessible::Text kind) const {
    const QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
        return QString(Button(object())->text()).remove(QLatin1Char('&')).trimmed();
    }
    if (kind == QAccessible::Accelerator && text.isEmpty()) {
        return QKeySequence::mnemonic(Button(object())->text()).toString();
    }
    return text;
}

QAccessible::State AccessibleRadioButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button(object())->isChecked();
    return state;
}

QStringList AccessibleRadioButton::actionNames() const {
    QStringList names;
    if (widget()->isEnabled()) {
        names << pressAction();
    }
    return names << QAccessibleWidget::actionNames();
}

void AccessibleRadioButton::doAction(const QString& name) {
    if (name == pressAction() && widget()->isEnabled()) {
        // A click, as the user's: the button is checked and its window told.
        Button(widget())->click();
        return;
    }
    QAccessibleWidget::doAction(name);
}

QStringList AccessibleRadioButton::keyBindingsForAction(const QString& name) const {
    const QString mnemonic = text(QAccessible::Accelerator);
    if (name == pressAction() && !mnemonic.isEmpty()) {
        return {mnemonic};
    }
    return QAccessibleWidget::keyBindingsForAction(name);
}

QAccessibleInterface* RadioButtonInterface(QObject* object) {
    // Asked while the button is still being built (its caption is set in the constructor), when
    // it is a radio button of the toolkit's and not yet one of the layer's.
    auto* button = qobject_cast<QRadioButton*>(object);
    return button ? new AccessibleRadioButton(button) : nullptr;
}

} // namespace ambrel::platform
