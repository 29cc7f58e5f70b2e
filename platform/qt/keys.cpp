/*
 * Turns a Qt key event into the two values the key router offers to a dialog: first the virtual
 * key, then, if that is not consumed, the character. Both functions depend on the event alone and
 * keep no state, so the same press gives the same answer each time.
 */
#include "platform/qt/keys.h"

namespace ambrel::platform {

UINT VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<UINT>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Counted from F1, so F5 gives 0x70 + 4 = 0x74.
        return 0x70 + static_cast<UINT>(key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Tested before Backspace and the letters, so Alt together with either types nothing.
    if (modifiers & Qt::AltModifier) {
        return std::nullopt; // a system key: menus and accelerators
    }
    const int key = event.key();
    if (key == Qt::Key_Backspace) {
        // Ctrl+Backspace types the delete character, not a backspace.
        return modifiers & Qt::ControlModifier ? char32_t{0x7F} : char32_t{VK_BACK};
    }
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            // Worked out from the key, not the event's text: Ctrl+A gives 1 and Ctrl+Z gives 26.
            return static_cast<char32_t>(key - Qt::Key_A + 1);
        }
        return std::nullopt;
    }
    // Settled by key before the text is read, since Qt can supply text for these, such as a
    // carriage return for Return.
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Converting to UCS-4 first joins a surrogate pair into one code point; only the first code
    // point counts.
    const char32_t character = text.toUcs4().value(0);
    if (character < 0x20 || character == 0x7F) {
        return std::nullopt; // a window system's text for a key that types nothing
    }
    return character;
}

} // namespace ambrel::platform
