// The services' test hooks, the same on every backend: while a hook is in place it stands in
// for what the backend would do (platform/system_services.h).
#include "platform/services.h"

#include "platform/system_services.h"
#include "text/translation.h"

namespace ambrel::platform {
namespace {

template <class Hook>
Hook& SlotOf() {
    static Hook hook;
    return hook;
}

} // namespace

int MessageBox(std::string_view text, std::string_view caption, UINT type) {
    if (const auto& hook = SlotOf<MessageBoxHook>()) {
        return hook(MessageBoxRequest{CString(text), CString(caption), type});
    }
    return ShowSystemMessageBox(text, caption, type, {Translated("OK"), Translated("Cancel")});
}

int AfxMessageBox(std::string_view text, UINT type) { return MessageBox(text, kApplicationTitle, type); }

void MessageBeep(UINT type) {
    if (const auto& hook = SlotOf<BeepHook>()) {
        hook(type);
        return;
    }
    PlaySystemSound(type);
}

void OpenAddress(std::string_view address) {
    if (const auto& hook = SlotOf<OpenAddressHook>()) {
        hook(CString(address));
        return;
    }
    OpenInSystemBrowser(address);
}

ScopedMessageBoxHook::ScopedMessageBoxHook(MessageBoxHook hook)
    : ScopedHook(SlotOf<MessageBoxHook>(), std::move(hook)) {}

ScopedBeepHook::ScopedBeepHook(BeepHook hook) : ScopedHook(SlotOf<BeepHook>(), std::move(hook)) {}

ScopedOpenAddressHook::ScopedOpenAddressHook(OpenAddressHook hook)
    : ScopedHook(SlotOf<OpenAddressHook>(), std::move(hook)) {}

} // namespace ambrel::platform
