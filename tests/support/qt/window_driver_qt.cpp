// The test driver's user actions on the Qt backend: QTest's synthetic keys and clicks on the
// control's widget.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"
#include "platform/resource_templates.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {
namespace {

// Callers must check for null: EXPECT_NE records the failure but lets the test run on, as
// ASSERT_NE cannot be used in a function that returns a value.
QWidget* ControlWidget(const platform::CDialog& window, int id) {
    QWidget* widget = platform::DlgItemWidget(window, id);
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
}

// Qt gives letters and digits the codes of their upper-case ASCII characters, so 'A' (0x41) is
// Qt::Key_A and a cast is enough. The other keys have different numbers in Qt and need the table.
Qt::Key QtKeyOf(platform::UINT key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return static_cast<Qt::Key>(key);
    }
    switch (key) {
    case platform::VK_BACK:
        return Qt::Key_Backspace;
    case platform::VK_TAB:
        return Qt::Key_Tab;
    case platform::VK_RETURN:
        return Qt::Key_Return;
    case platform::VK_ESCAPE:
        return Qt::Key_Escape;
    case platform::VK_DELETE:
        return Qt::Key_Delete;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    default:
        ADD_FAILURE() << "the driver knows no key " << key;
        return Qt::Key_unknown;
    }
}

// Flags combine, so FCONTROL | FSHIFT holds both keys; 0 holds none.
Qt::KeyboardModifiers QtModifiersOf(unsigned modifiers) {
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::AltModifier, (modifiers & platform::FALT) != 0);
    held.setFlag(Qt::ControlModifier, (modifiers & platform::FCONTROL) != 0);
    held.setFlag(Qt::ShiftModifier, (modifiers & platform::FSHIFT) != 0);
    return held;
}

} // namespace

// The text is in code page 1252, so the byte B2 arrives as a superscript two. What the box already
// holds is not cleared; Retype does that.
void WindowDriver::Type(int id, std::string_view text) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        widget->setFocus();
        QTest::keyClicks(widget, platform::FromCp1252(text));
    }
}

void WindowDriver::Retype(int id, std::string_view text) {
    // Navigation keys pass every key filter; Ctrl+A would type a character some boxes drop.
    Press(id, VK_HOME);
    // The caret is at the start now, so this selects up to the end and Delete removes it all. An
    // empty text then leaves the box empty.
    Press(id, VK_END, platform::FSHIFT);
    Press(id, platform::VK_DELETE);
    Type(id, text);
}

// Without a position, QTest clicks the middle of the widget.
void WindowDriver::Click(int id) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        QTest::mouseClick(widget, Qt::LeftButton);
    }
}

// An unknown id returns false but also records a failure, so a check for no focus cannot pass
// through a mistyped id.
bool WindowDriver::HasFocus(int id) const {
    const QWidget* widget = ControlWidget(window_, id);
    return widget && widget->hasFocus();
}

void WindowDriver::Press(int id, platform::UINT key, unsigned modifiers) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        widget->setFocus();
        QTest::keyClick(widget, QtKeyOf(key), QtModifiersOf(modifiers));
    }
}

} // namespace ambrel::test_support
