#include "platform/win32/key_filter_hook.h"

#include "platform/dialog.h"
#include "platform/message_map.h"
#include "platform/resource_templates.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {
namespace {

HHOOK gHook = nullptr;
int gUsers = 0;

unsigned HeldModifiers() {
    const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    return (down(VK_MENU) ? FALT : 0u) | (down(VK_CONTROL) ? FCONTROL : 0u) | (down(VK_SHIFT) ? FSHIFT : 0u);
}

// The message as PreTranslateMessage sees it; false for one it is not offered.
bool LayerMessage(const ::MSG& system, MSG& layer) {
    layer.hwnd = reinterpret_cast<HWND>(system.hwnd);
    layer.modifiers = HeldModifiers();
    layer.lParam = system.lParam;
    switch (system.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        layer.message = system.message;
        layer.wParam = system.wParam;
        return true;
    case WM_CHAR:
        // The typed UTF-16 unit: the character's code point, or one half of a surrogate pair.
        layer.message = WM_CHAR;
        layer.wParam = system.wParam;
        return true;
    default:
        return false;
    }
}

// From the control the key is addressed to out to its top-level window, each dialog of the
// layer is offered the key: a page before its sheet, as the windows expect.
LRESULT CALLBACK FilterKey(int code, WPARAM wParam, LPARAM lParam) {
    const auto* system = reinterpret_cast<const ::MSG*>(lParam);
    MSG layer;
    if (code == MSGF_DIALOGBOX && system && LayerMessage(*system, layer)) {
        for (::HWND window = system->hwnd; window; window = GetAncestor(window, GA_PARENT)) {
            if (DialogWindow* dialog = DialogWindow::Of(window); dialog && dialog->owner_.PreTranslateMessage(&layer)) {
                return TRUE;
            }
            if (layer.ranCommand) {
                // The dialog manager would translate the key and dispatch it (it steers by no
                // accelerator key). Dispatched only, the control and the system's keyboard
                // handling see it (under Wine, Alt was then not pressed alone: its release arms
                // no menu), and it types no character after its command.
                DispatchMessageW(system);
                return TRUE;
            }
            if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
                break;
            }
        }
    }
    return CallNextHookEx(gHook, code, wParam, lParam);
}

} // namespace

KeyFilterHook::KeyFilterHook() {
    if (gUsers++ == 0) {
        gHook = SetWindowsHookExW(WH_MSGFILTER, FilterKey, nullptr, GetCurrentThreadId());
    }
}

KeyFilterHook::~KeyFilterHook() {
    if (--gUsers == 0 && gHook) {
        UnhookWindowsHookEx(gHook);
        gHook = nullptr;
    }
}

} // namespace ambrel::platform
