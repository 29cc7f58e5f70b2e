// Radio buttons as a dialog's keyboard treats them: a group is one tab stop, Tab into it
// lands on the checked button, and the arrow keys move the focus and the check together
// within the group, so every arrow press is a click.
#pragma once

#include <QRadioButton>

class QButtonGroup;

namespace ambrel::platform {

class DialogRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Keeps the group's only tab stop on its checked button (the first one while none is).
void KeepTabStopOnCheckedButton(QButtonGroup* group);

} // namespace ambrel::platform
