// Waiting for a window to have the keyboard focus, headless or under a window manager.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace ambrel::test_support {

// Asks for the focus and waits until the window itself has it. Under a window manager the
// focus comes some time after the request, and QTest::qWaitForWindowActive cannot tell: it
// counts a dialog as active while its owner still has the focus.
[[nodiscard]] inline bool ActivateAndWait(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace ambrel::test_support
