// The main window's unit commands that only Qt's widgets tell: the Find Unit window's names
// for screen readers, its layout and the keypad's Enter in it, and what the picture between the
// unit lists says of a click. Find Unit and Swap Units as a user drives them on every desktop
// are tested in tests/behaviour/find_unit_test.cpp and swap_units_test.cpp.
#include <QPushButton>

#include <functional>

#include "main_window_fixture.h"
#include "res/resource_ids.h"
#include "screenshot.h"
#include "platform/qt/handles.h"
#include "tests/behaviour/modal_window.h"

namespace ambrel {
namespace {

using test_support::DriveModal;
using test_support::MainWindowTest;
using test_support::SavePicture;
using test_support::WindowDriver;

class UnitCommandsTest : public MainWindowTest {
protected:
    QWidget* picture() const { return platform::DlgItemWidget(*dialog, res::IDC_SWAP_PICTURE); }
    // Opens Find Unit with Ctrl+F and runs `drive` on its window from inside its modal run.
    void RunFind(const std::function<void(platform::CDialog&)>& drive) {
        EXPECT_TRUE(
            DriveModal<platform::CDialog>([this] { User().Press(res::IDC_INPUT, 'F', platform::FCONTROL); }, drive));
    }
};

TEST_F(UnitCommandsTest, ThePictureSaysWhatAClickDoes) {
    Start();
    EXPECT_EQ(picture()->toolTip(), "Click to swap the input and output units (Alt+S)");
    EXPECT_EQ(picture()->accessibleName(), "Swap Units");
    EXPECT_EQ(picture()->cursor().hotSpot(), QPoint(5, 2));
    EXPECT_EQ(picture()->focusPolicy(), Qt::NoFocus) << "the picture joined the tab order";
}

struct KeypadCase {
    const char* what;
    const char* typed;
    Qt::KeyboardModifiers modifiers;
    const char* from;
    const char* to;
};

// The keypad's Enter, as X sends it, chooses as the main keyboard's does.
TEST_F(UnitCommandsTest, TheKeypadEnterInTheFindWindowChoosesTheUnit) {
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n");
    Start();
    const KeypadCase cases[] = {
        {"Shift+Enter: the output unit", "mi", Qt::KeypadModifier | Qt::ShiftModifier, "Angstrom", "Miles"},
        {"Enter: the input unit", "km", Qt::KeypadModifier, "Kilometers", "Miles"},
    };
    for (const KeypadCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunFind([&c](platform::CDialog& find) {
            WindowDriver(find).Type(res::IDC_FIND_TEXT, c.typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, c.modifiers);
        });
        EXPECT_EQ(User().Text(res::IDC_UNITS_FROM), c.from);
        EXPECT_EQ(User().Text(res::IDC_UNITS_TO), c.to);
    }
}

TEST_F(UnitCommandsTest, TheFindWindowNamesItsControlsAndPlacesThemApart) {
    Start();
    RunFind([](platform::CDialog& find) {
        QWidget* window = platform::WidgetOf(find);
        auto* text = static_cast<QLineEdit*>(platform::DlgItemWidget(find, res::IDC_FIND_TEXT));
        EXPECT_EQ(text->accessibleName(), "Unit name or symbol");
        EXPECT_EQ(platform::DlgItemWidget(find, res::IDC_FIND_MATCHES)->accessibleName(), "Matching units");
        // With nothing matching, as with lines: every control stands inside the window, and no two overlap.
        for (const char* typed : {"zzz", "pferde"}) {
            SCOPED_TRACE(typed);
            WindowDriver(find).Retype(res::IDC_FIND_TEXT, typed);
            std::vector<QRect> placed;
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!qobject_cast<QLabel*>(control) && !qobject_cast<QLineEdit*>(control) &&
                    !qobject_cast<QListWidget*>(control) && !qobject_cast<QPushButton*>(control)) {
                    continue;
                }
                const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
                EXPECT_TRUE(window->rect().contains(area));
                for (const QRect& other : placed) EXPECT_FALSE(other.intersects(area));
                placed.push_back(area);
            }
        }
        SavePicture(window->grab(), "find-unit");
        WindowDriver(find).PressOnFocus(platform::VK_ESCAPE);
    });
}

} // namespace
} // namespace ambrel
