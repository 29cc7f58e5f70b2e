// Driving a modal window from inside its modal run, so that a failed check cannot leave the
// test waiting on a window nobody ends.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/dialog.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {

// Runs `act` on the modal window of kind `Window` that `open` brings up, from inside its modal
// run; false when none came. Should `act` leave the window running (a fatal check returned
// early), the test fails and the window is ended, so that `open` returns.
template <class Window>
bool DriveModal(const std::function<void()>& open, const std::function<void(Window&)>& act) {
    bool ran = false;
    WhenModalOpens([&](platform::CDialog& window) {
        ran = true;
        if (auto* typed = dynamic_cast<Window*>(&window)) {
            act(*typed);
        } else {
            ADD_FAILURE() << "another kind of window opened: \"" << window.GetWindowText() << "\"";
        }
        if (window.GetModalResult() == -1) {
            ADD_FAILURE() << "the window still runs";
            window.EndDialog(platform::IDCANCEL);
        }
    });
    open();
    return ran;
}

} // namespace ambrel::test_support
