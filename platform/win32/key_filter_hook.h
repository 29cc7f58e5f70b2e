// Every key press in a modal loop of the layer's dialogs reaches PreTranslateMessage before
// the dialog manager sees it: a WH_MSGFILTER hook over the system's own modal loops (dialog
// boxes run a loop of their own, which no message loop of the program's sees). The window's
// accelerators and the input filter work through it, in every nested modal loop.
#pragma once

namespace ambrel::platform {

// Installs the hook while at least one lives.
class KeyFilterHook {
public:
    KeyFilterHook();
    ~KeyFilterHook();
    KeyFilterHook(const KeyFilterHook&) = delete;
    KeyFilterHook& operator=(const KeyFilterHook&) = delete;
};

} // namespace ambrel::platform
