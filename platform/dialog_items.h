// The wrappers a built dialog's GetDlgItem hands out: one CWnd for each numbered control, kept
// by the backend's window for as long as the window lives, so a pointer a window holds stays
// valid while it runs.
#pragma once

#include <map>
#include <memory>

#include "platform/wnd.h"

namespace ambrel::platform {

class DialogItems {
public:
    // A control numbered kNoControlId is addressed by nobody and gets no wrapper.
    void Add(int id, HWND control);
    // nullptr for a number the window has no control of.
    CWnd* Item(int id) const;

private:
    std::map<int, std::unique_ptr<CWnd>> items_;
};

} // namespace ambrel::platform
