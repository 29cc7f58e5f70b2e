#include "platform/services.h"
#include "platform/layout_direction.h"

#include "platform/system_services.h"
#include "platform/winapp.h"
#include "platform/wnd.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {
namespace {

// The box belongs to the window the user is in (a page's sheet, the main window).
::HWND BoxOwner() {
    if (const ::HWND active = GetActiveWindow()) {
        return active;
    }
    const CWnd* main = AfxGetMainWnd();
    return main ? reinterpret_cast<::HWND>(main->GetSafeHwnd()) : nullptr;
}

// The system's message box labels its buttons in the system's language, which need not be the
// program's (a German program on an English system): while one lives, the next message box
// of this thread gets the program's captions as it is activated, before it shows.
class ButtonCaptions {
public:
    explicit ButtonCaptions(const MessageBoxButtons& captions)
        : hook_(SetWindowsHookExW(WH_CBT, &ButtonCaptions::OnEvent, nullptr, GetCurrentThreadId())) {
        Pending() = {WideFromUtf8(captions.ok), WideFromUtf8(captions.cancel), hook_};
    }
    ~ButtonCaptions() {
        if (Pending().hook) {
            UnhookWindowsHookEx(hook_);
        }
        Pending() = {};
    }
    ButtonCaptions(const ButtonCaptions&) = delete;
    ButtonCaptions& operator=(const ButtonCaptions&) = delete;

private:
    struct Captions {
        std::wstring ok, cancel;
        HHOOK hook = nullptr; // until the box has its captions
    };
    static Captions& Pending() {
        thread_local Captions captions;
        return captions;
    }
    static LRESULT CALLBACK OnEvent(int code, WPARAM window, LPARAM data) {
        Captions& pending = Pending();
        const HHOOK hook = pending.hook;
        if (code == HCBT_ACTIVATE && hook) {
            const auto box = reinterpret_cast<::HWND>(window);
            SetDlgItemTextW(box, IDOK, pending.ok.c_str());
            SetDlgItemTextW(box, IDCANCEL, pending.cancel.c_str());
            // Once: a window the box's owner opens later keeps its own buttons.
            UnhookWindowsHookEx(hook);
            pending.hook = nullptr;
        }
        return CallNextHookEx(hook, code, window, data);
    }

    HHOOK hook_;
};

} // namespace

int ShowSystemMessageBox(std::string_view text, std::string_view caption, UINT type,
                         const MessageBoxButtons& captions) {
    const UINT buttons = (type & 0x0F) == MB_OKCANCEL ? MB_OKCANCEL : MB_OK;
    const ButtonCaptions renamed(captions);
    // In a right-to-left language the box is mirrored and its text reads and aligns so.
    const UINT direction = WindowLayoutDirection() == LayoutDirection::RightToLeft ? MB_RTLREADING | MB_RIGHT : 0u;
    const int answer = ::MessageBoxW(BoxOwner(), WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
                                     buttons | (type & 0xF0) | direction);
    return answer == IDCANCEL && buttons == MB_OKCANCEL ? IDCANCEL : IDOK;
}

void PlaySystemSound(UINT type) { ::MessageBeep(type); }

// Paths cross as UTF-8, the file-system encoding the rest of the program uses on Windows too.
std::optional<std::string> FindProgram(std::string_view name) {
    const std::wstring wide = WideFromUtf8(name);
    wchar_t found[MAX_PATH] = {};
    const DWORD length = SearchPathW(nullptr, wide.c_str(), L".exe", MAX_PATH, found, nullptr);
    // When the buffer is too small, SearchPathW returns the size it needs, so a length of MAX_PATH
    // or more means nothing usable was copied.
    if (length == 0 || length >= MAX_PATH) {
        return std::nullopt;
    }
    // The explicit length leaves the terminator out of the count, so the string holds exactly the
    // path.
    const int size = WideCharToMultiByte(CP_UTF8, 0, found, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string path(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, found, static_cast<int>(length), path.data(), size, nullptr, nullptr);
    return path;
}

bool StartProgram(const std::string& path) {
    const std::wstring program = WideFromUtf8(path);
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into the
    // command line, so it needs a buffer of its own.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &started)) {
        return false;
    }
    // Closing the handles does not end the program; it runs on by itself.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

void OpenInSystemBrowser(std::string_view address) {
    ShellExecuteW(nullptr, L"open", WideFromUtf8(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace ambrel::platform
