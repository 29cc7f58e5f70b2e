// What the main window does that only Qt's widgets tell: its place and flags, the focus shown
// in the application's modal run, the keys with the texts X gives them, keypad Enter, the
// context menu. What a user does with the window on every desktop is tested in
// tests/behaviour/main_window_test.cpp.
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "main_window_fixture.h"
#include "res/resource_ids.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using namespace res;
using test_support::MainWindowTest;
using test_support::VisibilityKeys;

// Drives the real main window with Qt events and checks what its widgets, the settings file and
// the application hold afterwards. Most tests call Start() and use the fixture's accessors. The
// two about the application's modal run build `state`, `profile` and `app` themselves and call
// InitInstance(), which blocks until the window ends, so they act on the window from a zero timer
// queued beforehand that fires inside that loop. Settings have to be written or removed before the
// start for a test to begin from them.
TEST_F(MainWindowTest, FirstStartCentresTheWindowAndKeepsItOffTop) {
    Start();
    EXPECT_FALSE(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Centred on the screen, frame included, once the window manager has framed it.
    const auto centred = [this] {
        const QPoint off = window()->frameGeometry().center() - window()->screen()->availableGeometry().center();
        // QRect::center() rounds to whole pixels (a width of 100 from 0 has its centre at 49), so
        // the two centres may differ by one.
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(centred))
        << "frame at " << window()->frameGeometry().x() << "," << window()->frameGeometry().y();
}

// In the application's modal run, also when the window showed itself on top while it started.
TEST_F(MainWindowTest, TheCategoryListHasTheFocusOnceShown) {
    for (const char* settings : {"", "[Settings]\r\nOnTop=TRUE\r\n"}) {
        SCOPED_TRACE(settings);
        WriteSettings(settings);
        state = SharedState();
        profile = std::make_unique<ProfileStore>(SettingsPath());
        app = std::make_unique<CConverterApp>(*profile, state);
        QTimer::singleShot(0, [&] {
            // This test fills no `dialog`, so the window is reached through the application and
            // not through the fixture's accessors.
            QWidget* window = platform::WidgetOf(*app->m_pMainWnd);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            EXPECT_EQ(QApplication::focusWidget(),
                      platform::DlgItemWidget(*static_cast<platform::CDialog*>(app->m_pMainWnd), IDC_CATEGORY));
            // No key has been pressed, yet the attribute Qt sets when the focus moves by keyboard
            // must be on: styles read it to decide whether to draw the focus frame.
            EXPECT_TRUE(platform::WidgetOf(*app->m_pMainWnd)->testAttribute(Qt::WA_KeyboardFocusChange));
            // Ends the modal run; without it InitInstance() below would not return.
            window->close();
        });
        app->InitInstance();
    }
}

TEST_F(MainWindowTest, ShiftTabAsXSendsItGoesBackThroughTheFiveControls) {
    Start();
    const std::vector<QWidget*> order = {category(), listFrom(), listTo(), input(), output()};
    category()->setFocus();
    // The focus starts at index 0, so the first Shift+Tab wraps round to the output box at index
    // 4, and the next ones walk down 3, 2, 1, 0.
    for (std::size_t step = order.size(); step-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[step]) << "Shift+Tab to " << step;
    }
}

// One key press and its outcome. The cases come in pairs that differ only in `text`, and both of a
// pair must end alike.
struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    const char* after; // the input box after the key, starting from "12" with the caret at the end
};

// The texts the offscreen platform and X give the keys that type no character of their own.
const KeyCase kKeyCases[] = {
    {"backspace", Qt::Key_Backspace, Qt::NoModifier, "", "1"},
    {"backspace X", Qt::Key_Backspace, Qt::NoModifier, "\b", "1"},
    {"ctrl+v offscreen", Qt::Key_V, Qt::ControlModifier, "v", "12"},
    {"ctrl+v X", Qt::Key_V, Qt::ControlModifier, "\x16", "12"},
    {"ctrl+backspace offscreen", Qt::Key_Backspace, Qt::ControlModifier, "", "12"},
    {"ctrl+backspace X", Qt::Key_Backspace, Qt::ControlModifier, "\x7f", "12"},
};

TEST_F(MainWindowTest, TheInputBoxFiltersTheKeysWhateverTextTheyCarry) {
    Start();
    // Gives Ctrl+V something to paste, so that an unchanged "12" shows the key was stopped and not
    // that the clipboard was empty.
    QGuiApplication::clipboard()->setText("345abc");
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        input()->setText("12");
        input()->setFocus();
        // Built by hand because QTest::keyClick() would choose the event's text itself.
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(input(), &event);
        EXPECT_EQ(input()->text(), c.after);
    }
    // Delete as X sends it deletes.
    input()->setText("123");
    // From the start, one step right puts the caret between 1 and 2, so Delete takes the 2 and
    // leaves "13".
    input()->setCursorPosition(0);
    QTest::keyClick(input(), Qt::Key_Right);
    QKeyEvent deleteX(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, "\x7f");
    QApplication::sendEvent(input(), &deleteX);
    EXPECT_EQ(input()->text(), "13");
}

TEST_F(MainWindowTest, ContextMenuPasteIsNotFilteredAndConverts) {
    Start();
    QGuiApplication::clipboard()->setText("2x");
    input()->selectAll();
    // The caller owns the menu Qt creates here.
    std::unique_ptr<QMenu> menu(input()->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // Only the start is compared, as Qt may append the shortcut to the caption after a tab.
        if (action->text().startsWith("&Paste")) {
            action->trigger();
        }
    }
    EXPECT_EQ(input()->text(), "2x");
    // The letter stays in the input box, yet the number before it is converted.
    EXPECT_EQ(output()->text(), "2");
}

TEST_F(MainWindowTest, KeypadEnterDoesNothingInAnyControl) {
    Start();
    for (QWidget* control :
         {static_cast<QWidget*>(category()), static_cast<QWidget*>(listFrom()), static_cast<QWidget*>(listTo()),
          static_cast<QWidget*>(input()), static_cast<QWidget*>(output())}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_TRUE(window()->isVisible());
    // -1 is the result of a window that has not ended. With no settings file either, Enter has
    // neither closed the window nor saved anything.
    EXPECT_EQ(dialog->GetModalResult(), -1);
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(MainWindowTest, OnTopPlacesTheWindowAt150AndKeepsItAbove) {
    WriteSettings("[Settings]\r\nOnTop=TRUE\r\n");
    Start();
    EXPECT_TRUE(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // pos() is the corner of the frame, not of the area inside it.
    EXPECT_EQ(window()->pos(), QPoint(150, 150));
}

// One way to end the window. `end` runs inside the modal loop; `settingsKeys` must stand in the
// file's order, because the whole list is compared, with the visibility keys after them.
struct ModalEndCase {
    const char* what;
    std::function<void(QWidget* window)> end;
    std::vector<std::string> settingsKeys; // the keys of section Settings written
    bool visibilityWritten;
};

TEST_F(MainWindowTest, TheApplicationRunsTheWindowUntilItEndsAndReturnsFalse) {
    // clang-format off
    const std::vector<ModalEndCase> cases = {
        {"File > Exit",
         [](QWidget* window) {
             for (QAction* top : window->findChild<QMenuBar*>()->actions()) {
                 if (top->text() == "&File") {
                     // Takes the File menu's first entry to be Exit; an entry placed before it
                     // would be triggered instead.
                     top->menu()->actions().first()->trigger();
                 }
             }
         },
         {"Settings/Format", "Settings/Precision", "Settings/Denominator"}, true},
        {"close request", [](QWidget* window) { window->close(); },
         {"Settings/Format", "Settings/Precision", "Settings/Denominator", "Settings/LastCategory", "Settings/LastUnitTo",
          "Settings/LastUnitFrom"},
         true},
        {"Escape", [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); }, {}, false},
    };
    // clang-format on
    for (const ModalEndCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the file of the previous case, the keys found at the end are the ones this case
        // wrote. Escape must leave none.
        std::filesystem::remove(SettingsPath());
        state = SharedState();
        profile = std::make_unique<ProfileStore>(SettingsPath());
        app = std::make_unique<CConverterApp>(*profile, state);
        // Tells a run that showed its window and was ended by `end` from an InitInstance() that
        // returned without either.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(app->m_pMainWnd, nullptr);
            QWidget* window = platform::WidgetOf(*app->m_pMainWnd);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            ran = true;
            c.end(window);
        });
        EXPECT_EQ(app->InitInstance(), platform::FALSE);
        EXPECT_TRUE(ran);
        // The pointer is cleared with the end of the run, so the window cannot be reached through
        // it afterwards.
        EXPECT_EQ(app->m_pMainWnd, nullptr);
        std::vector<std::string> expected = c.settingsKeys;
        if (c.visibilityWritten) {
            const std::vector<std::string> visibility = VisibilityKeys();
            expected.insert(expected.end(), visibility.begin(), visibility.end());
        }
        EXPECT_EQ(KeysInOrder(), expected);
    }
}

} // namespace
} // namespace ambrel
