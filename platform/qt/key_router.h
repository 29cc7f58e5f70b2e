// The keys and clicks of a dialog's window on their way to the dialog: every key press addressed
// to its controls is offered to PreTranslateMessage first (WM_KEYDOWN, then WM_CHAR with the
// character's code point); Enter goes to the focused or the default button; the clicks and focus
// changes the templates ask for become notifications.
#pragma once

#include <QObject>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace ambrel::platform {

class DialogWindow;

// An event filter on the window and each of its controls.
class KeyRouter : public QObject {
public:
    explicit KeyRouter(DialogWindow& owner) : owner_(owner) {}

    void RouteEnter();
    // The window shows for the first time.
    void RouteFirstShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RouteKeyPress(QWidget* receiver, QKeyEvent* event);
    // Text an input method commits (dead keys, composed characters) is typed too: each
    // character is offered as WM_CHAR, and those PreTranslateMessage drops are left out.
    void RouteInputMethod(QWidget* receiver, QInputMethodEvent* event);

    DialogWindow& owner_;
    const QWidget* secondClickOf_ = nullptr;
};

} // namespace ambrel::platform
