#include "platform/qt/radio_group.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace ambrel::platform {
namespace {

// The button `step` places away from `from` in template order, wrapping round the group and
// passing over buttons that cannot take the focus.
QAbstractButton* Neighbour(const QButtonGroup& group, const QAbstractButton* from, int step) {
    const QList<QAbstractButton*> buttons = group.buttons();
    const qsizetype count = buttons.size();
    const qsizetype start = buttons.indexOf(const_cast<QAbstractButton*>(from));
    for (qsizetype offset = 1; start >= 0 && offset < count; ++offset) {
        QAbstractButton* candidate = buttons[(start + step * offset + count) % count];
        if (candidate->isEnabled() && candidate->isVisibleTo(candidate->window())) {
            return candidate;
        }
    }
    return nullptr;
}

void UpdateTabStop(const QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    const QAbstractButton* stop = group.checkedButton();
    if (!stop && !buttons.isEmpty()) {
        stop = buttons.first();
    }
    for (QAbstractButton* button : buttons) {
        // A click still focuses any button; only Tab is kept to the one stop.
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void DialogRadioButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        break;
    }
    const QButtonGroup* buttons = group();
    if (step == 0 || !buttons || (event->modifiers() & ~Qt::KeypadModifier)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (QAbstractButton* next = Neighbour(*buttons, this, step)) {
        next->setFocus(Qt::OtherFocusReason);
        next->click();
    }
}

void KeepTabStopOnCheckedButton(QButtonGroup* group) {
    UpdateTabStop(*group);
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group] { UpdateTabStop(*group); });
}

} // namespace ambrel::platform
