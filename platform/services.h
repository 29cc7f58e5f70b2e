// Message boxes, the system sound, starting programs and opening addresses.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/win_types.h"

namespace ambrel::platform {

// The caption of AfxMessageBox.
inline constexpr std::string_view kApplicationTitle = "Ambrel Unit Converter";

// A modal message box: text and caption in UTF-8 (tab characters and line breaks
// shown as such), MB_OK or MB_OKCANCEL, optionally MB_ICONINFORMATION or
// MB_ICONEXCLAMATION. Returns IDOK or IDCANCEL; Escape answers IDCANCEL, or IDOK when OK is
// the only button.
int MessageBox(std::string_view text, std::string_view caption, UINT type = MB_OK);
int AfxMessageBox(std::string_view text, UINT type = MB_OK);
// The system's sound for the kind of message (MB_ICONEXCLAMATION ...).
void MessageBeep(UINT type);

// Tests and benchmarks answer message boxes, count sounds and note addresses without a window
// or a browser: while a hook is in place it replaces the box (its result is the answer), the
// sound or the browser. Each guard puts its hook in place for its own lifetime and gives back
// the one before it when it ends.
struct MessageBoxRequest {
    CString text; // UTF-8, as the window gave them
    CString caption;
    UINT type;
};
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
using BeepHook = std::function<void(UINT)>;
using OpenAddressHook = std::function<void(const CString& address)>;

template <class Hook>
class ScopedHook {
public:
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

protected:
    ScopedHook(Hook& slot, Hook hook) : slot_(slot), previous_(std::exchange(slot, std::move(hook))) {}
    ~ScopedHook() { slot_ = std::move(previous_); }

private:
    Hook& slot_;
    Hook previous_;
};

class ScopedMessageBoxHook : ScopedHook<MessageBoxHook> {
public:
    explicit ScopedMessageBoxHook(MessageBoxHook hook);
};

class ScopedBeepHook : ScopedHook<BeepHook> {
public:
    explicit ScopedBeepHook(BeepHook hook);
};

class ScopedOpenAddressHook : ScopedHook<OpenAddressHook> {
public:
    explicit ScopedOpenAddressHook(OpenAddressHook hook);
};

// The program's full path (in the file system's encoding) when `name` is found on the search
// path.
std::optional<std::string> FindProgram(std::string_view name);
// Starts a program detached, without a shell, with no arguments; false when it failed.
bool StartProgram(const std::string& path);
// Hands an address to the desktop's default browser; failures are silent.
void OpenAddress(std::string_view address);

} // namespace ambrel::platform
