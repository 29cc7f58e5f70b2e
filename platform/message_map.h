// Messages and the declarative message map each window keeps: a table of
// (command | control notification | window message) -> handler, dispatched in order.
#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

#include "platform/win_types.h"

namespace ambrel::platform {

inline constexpr UINT WM_COMMAND = 0x0111; // menu commands, accelerators, control notifications

// One message as the windows see it. For WM_COMMAND, `id` is the command or control number
// and `code` the notification (0 for menus, accelerators and button clicks).
struct WindowMessage {
    UINT message = 0;
    int id = 0;
    int code = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// A keyboard message offered to PreTranslateMessage before it is dispatched.
// hwnd is the control it is addressed to; for WM_CHAR, wParam is the Unicode code point typed
// (on Windows a character beyond U+FFFF comes as its two UTF-16 surrogates, one message each);
// for WM_KEYDOWN and WM_SYSKEYDOWN (Alt held), the virtual-key code.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    unsigned modifiers = 0; // keys held: FALT | FCONTROL | FSHIFT (resource_templates.h)
    // Set by TranslateAccelerator when the key has sent its command: the backend then lets the
    // system see the key but types no character with it.
    bool ranCommand = false;
};

template <class Window>
struct MessageMapEntry {
    using Plain = void (Window::*)();
    using WithId = void (Window::*)(UINT);
    using WithParams = LRESULT (Window::*)(WPARAM, LPARAM);

    UINT message; // WM_COMMAND or a window message number
    int code;     // notification code (WM_COMMAND only)
    int first;    // command or control number range (WM_COMMAND only)
    int last;
    std::variant<Plain, WithId, WithParams> handler;
};

template <class Window>
class MessageMap {
public:
    MessageMap(std::initializer_list<MessageMapEntry<Window>> entries) : entries_(entries) {}

    // Runs the first matching handler; false when no entry matches.
    bool Dispatch(Window& window, const WindowMessage& message, LRESULT& result) const {
        for (const auto& entry : entries_) {
            if (entry.message != message.message) {
                continue;
            }
            if (message.message == WM_COMMAND &&
                (entry.code != message.code || message.id < entry.first || message.id > entry.last)) {
                continue;
            }
            result = 0;
            if (auto plain = std::get_if<typename MessageMapEntry<Window>::Plain>(&entry.handler)) {
                (window.**plain)();
            } else if (auto withId = std::get_if<typename MessageMapEntry<Window>::WithId>(&entry.handler)) {
                (window.**withId)(static_cast<UINT>(message.id));
            } else {
                result = (window.*std::get<typename MessageMapEntry<Window>::WithParams>(entry.handler))(
                    message.wParam, message.lParam);
            }
            return true;
        }
        return false;
    }

private:
    std::vector<MessageMapEntry<Window>> entries_;
};

// The entries, named after what they bind.
namespace map {

template <class Window>
MessageMapEntry<Window> OnCommand(int id, void (Window::*handler)()) {
    return {WM_COMMAND, 0, id, id, handler};
}
template <class Window>
MessageMapEntry<Window> OnCommandRange(int first, int last, void (Window::*handler)(UINT)) {
    return {WM_COMMAND, 0, first, last, handler};
}
template <class Window>
MessageMapEntry<Window> OnNotify(int code, int id, void (Window::*handler)()) {
    return {WM_COMMAND, code, id, id, handler};
}
template <class Window>
MessageMapEntry<Window> OnNotifyRange(int code, int first, int last, void (Window::*handler)(UINT)) {
    return {WM_COMMAND, code, first, last, handler};
}
template <class Window>
MessageMapEntry<Window> OnMessage(UINT message, LRESULT (Window::*handler)(WPARAM, LPARAM)) {
    return {message, 0, 0, 0, handler};
}

} // namespace map
} // namespace ambrel::platform
