// The test driver's user actions on the Qt backend: QTest's synthetic keys and clicks on the
// control's widget.
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"
#include "platform/resource_templates.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {
namespace {

QWidget* ControlWidget(const platform::CDialog& window, int id) {
    QWidget* widget = platform::DlgItemWidget(window, id);
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
}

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
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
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

Qt::KeyboardModifiers QtModifiersOf(unsigned modifiers) {
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::AltModifier, (modifiers & platform::FALT) != 0);
    held.setFlag(Qt::ControlModifier, (modifiers & platform::FCONTROL) != 0);
    held.setFlag(Qt::ShiftModifier, (modifiers & platform::FSHIFT) != 0);
    return held;
}

QTabWidget* TabsOf(const platform::CPropertySheet& sheet) {
    return static_cast<QTabWidget*>(platform::WidgetOf(sheet.GetTabControl()));
}

} // namespace

struct Desktop::State {
    explicit State(int& argc, char** argv) : application(argc, argv) {}
    QApplication application;
};

Desktop::Desktop(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    state_ = std::make_unique<State>(argc, argv);
}

Desktop::~Desktop() = default;

bool ShowAndActivate(platform::CWnd& window) {
    QWidget* widget = platform::WidgetOf(window);
    if (!widget) {
        return false;
    }
    widget->show();
    widget->activateWindow();
    // Under a window manager the focus comes some time after the request, and
    // QTest::qWaitForWindowActive counts a dialog as active while its owner still has it.
    return QTest::qWaitFor([widget] { return QApplication::activeWindow() == widget; });
}

void ProcessEvents() { QApplication::processEvents(); }

void WindowDriver::Type(int id, std::string_view text) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        widget->setFocus();
        QTest::keyClicks(widget, platform::FromCp1252(text));
    }
}

void WindowDriver::Retype(int id, std::string_view text) {
    // Navigation keys pass every key filter; Ctrl+A would type a character some boxes drop.
    Press(id, VK_HOME);
    Press(id, VK_END, platform::FSHIFT);
    Press(id, platform::VK_DELETE);
    Type(id, text);
}

void WindowDriver::Click(int id) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        QTest::mouseClick(widget, Qt::LeftButton);
    }
}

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

void WindowDriver::PressOnFocus(platform::UINT key, unsigned modifiers) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "no control has the focus";
    QTest::keyClick(focused, QtKeyOf(key), QtModifiersOf(modifiers));
}

int WindowDriver::Focused() const {
    const QWidget* focused = QApplication::focusWidget();
    const QWidget* window = platform::WidgetOf(window_);
    return focused && window && window->isAncestorOf(focused) ? platform::ControlIdOf(focused) : platform::kNoControlId;
}

void SheetDriver::ClickTab(int index) {
    QTabBar* bar = TabsOf(sheet_)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void SheetDriver::PressOnTabs(platform::UINT key, unsigned modifiers) {
    QTabBar* bar = TabsOf(sheet_)->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, QtKeyOf(key), QtModifiersOf(modifiers));
}

std::vector<platform::CString> SheetDriver::Tabs() const {
    std::vector<platform::CString> captions;
    const QTabWidget* tabs = TabsOf(sheet_);
    for (int index = 0; index < tabs->count(); ++index) {
        captions.push_back(platform::ToCp1252(tabs->tabText(index)));
    }
    return captions;
}

int SheetDriver::CurrentTab() const { return TabsOf(sheet_)->currentIndex(); }

bool SheetDriver::TabsHaveFocus() const { return TabsOf(sheet_)->tabBar()->hasFocus(); }

} // namespace ambrel::test_support
