#include "platform/qt/key_router.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <optional>
#include <utility>

#include "platform/qt/control_properties.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/handles.h"
#include "platform/qt/keys.h"

namespace ambrel::platform {

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return RouteKeyPress(widget, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        RouteInputMethod(widget, static_cast<QInputMethodEvent*>(event));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A label's second click of a double click is no click of its own: the system's
        // static controls report it as a double click, which no window handles. (A label
        // leaves its mouse events to its parent, which sees them after it.)
        if (KindOf(widget) == WidgetKind::Label) {
            secondClickOf_ = event->type() == QEvent::MouseButtonDblClick ? widget : nullptr;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()) &&
            KindOf(widget) == WidgetKind::Label && std::exchange(secondClickOf_, nullptr) != widget) {
            owner_.owner_.Notify(ControlIdOf(widget), STN_CLICKED);
        }
        return false;
    case QEvent::FocusIn:
        if (widget != owner_.window_) {
            owner_.lastFocused_ = widget;
        }
        if (KindOf(widget) == WidgetKind::ListWidget) {
            owner_.owner_.Notify(ControlIdOf(widget), NM_SETFOCUS);
        }
        return false;
    default:
        return false;
    }
}

bool KeyRouter::RouteKeyPress(QWidget* receiver, QKeyEvent* event) {
    if (receiver == owner_.window_.data() && owner_.window_->focusWidget()) {
        return false; // passed up from a control, which has been offered it already
    }
    const Qt::KeyboardModifiers held = event->modifiers();
    const unsigned modifiers = (held & Qt::AltModifier ? FALT : 0u) | (held & Qt::ControlModifier ? FCONTROL : 0u) |
                               (held & Qt::ShiftModifier ? FSHIFT : 0u);
    MSG msg{HandleOf(receiver), (held & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN, VirtualKeyOf(*event), 0,
            modifiers};
    // A key that ran a command types nothing: the toolkit has no key message of its own to hand
    // on without the character, so the key ends here.
    if (owner_.owner_.PreTranslateMessage(&msg) || msg.ranCommand) {
        return true;
    }
    if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !event->text().isEmpty()) {
        return true; // Alt with a character key is a system key: it never types into a control
    }
    if (const std::optional<char32_t> typed = TypedCharacter(*event)) {
        MSG character{HandleOf(receiver), WM_CHAR, *typed, 0, modifiers};
        return owner_.owner_.PreTranslateMessage(&character) != FALSE;
    }
    return false;
}

void KeyRouter::RouteInputMethod(QWidget* receiver, QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        return;
    }
    QString kept;
    for (const char32_t character : committed.toUcs4()) {
        MSG typed{HandleOf(receiver), WM_CHAR, character, 0, 0};
        if (!owner_.owner_.PreTranslateMessage(&typed)) {
            kept.append(QString::fromUcs4(&character, 1));
        }
    }
    if (kept != committed) {
        event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    }
}

void KeyRouter::RouteEnter() {
    auto* focused = qobject_cast<QPushButton*>(owner_.window_ ? owner_.window_->focusWidget() : nullptr);
    if (focused && focused->isEnabled() && focused->isVisible()) {
        focused->click();
        return;
    }
    for (QWidget* widget : owner_.controls_) {
        if (widget->property(kStyleProperty).toUInt() & kDefault) {
            // A disabled default button takes no Enter.
            if (widget->isEnabled()) {
                owner_.owner_.SendMessage(WM_COMMAND, WPARAM(ControlIdOf(widget)));
            }
            return;
        }
    }
}

void KeyRouter::RouteFirstShow() {
    // The focused control shows its focus from the first paint, not only after a key.
    owner_.window_->setAttribute(Qt::WA_KeyboardFocusChange);
    if (owner_.focusPending_) {
        owner_.focusPending_ = false;
        owner_.FocusFirstTabStop();
    }
}

} // namespace ambrel::platform
