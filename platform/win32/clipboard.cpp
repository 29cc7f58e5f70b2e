#include "platform/clipboard.h"

#include <cstring>
#include <string>

#include "platform/winapp.h"
#include "platform/wnd.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {

// As Unicode text, so every reader sees the characters the window shows, whatever the system's
// code page is; the system makes the other text formats from it.
void SetClipboardText(std::string_view utf8) {
    const std::wstring text = WideFromUtf8(utf8);
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) {
        return;
    }
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return;
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    // Opened for a window: with none, Windows (unlike Wine) keeps no owner and refuses the data.
    ::HWND owner = GetActiveWindow();
    if (!owner && AfxGetMainWnd()) {
        owner = reinterpret_cast<::HWND>(AfxGetMainWnd()->GetSafeHwnd());
    }
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    // Once set, the memory is the clipboard's.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) {
        GlobalFree(memory);
    }
    CloseClipboard();
}

} // namespace ambrel::platform
