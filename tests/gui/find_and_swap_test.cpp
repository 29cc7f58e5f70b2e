// The main window's unit commands that only Qt's widgets tell: Find Unit (Ctrl+F) and its
// window, run modally, and what the picture between the unit lists says of a click. Swap Units
// as a user does it on every desktop is tested in tests/behaviour/swap_units_test.cpp.
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "main_window_fixture.h"
#include "res/resource_ids.h"
#include "screenshot.h"
#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"

namespace ambrel {
namespace {

using test_support::MainWindowTest;
using test_support::SavePicture;

class UnitCommandsTest : public MainWindowTest {
protected:
    QWidget* picture() const { return platform::DlgItemWidget(*dialog, res::IDC_SWAP_PICTURE); }
    void PressIn(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        control->setFocus();
        QTest::keyClick(control, key, modifiers);
    }
    // Every unit, custom ones included, of the categories the main window lists.
    int UnitsOfListedCategories() const {
        int units = 0;
        for (int entry = 0; entry < category()->count(); ++entry) {
            const auto row = FindCategoryByName(state.catalogue, platform::ToCp1252(category()->itemText(entry)));
            units += row ? UnitCount(state.catalogue, *row) : 0;
        }
        return units;
    }
};

TEST_F(UnitCommandsTest, ThePictureSaysWhatAClickDoes) {
    Start();
    EXPECT_EQ(picture()->toolTip(), "Click to swap the input and output units (Alt+S)");
    EXPECT_EQ(picture()->accessibleName(), "Swap Units");
    EXPECT_EQ(picture()->cursor().hotSpot(), QPoint(5, 2));
    EXPECT_EQ(picture()->focusPolicy(), Qt::NoFocus) << "the picture joined the tab order";
}

// Runs `drive` on the Find Unit window from inside its modal run; `ran` tells that it did.
void WhenFindOpens(std::function<void(QWidget*, QLineEdit*, QListWidget*)> drive, bool& ran) {
    QTimer::singleShot(0, [drive = std::move(drive), &ran] {
        QWidget* find = QApplication::activeModalWidget();
        ASSERT_NE(find, nullptr);
        ran = true;
        EXPECT_EQ(find->windowTitle(), "Find Unit");
        auto* text = find->findChild<QLineEdit*>();
        auto* matches = find->findChild<QListWidget*>();
        ASSERT_TRUE(text && matches);
        EXPECT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }, 2000)) << "the text box has no focus";
        drive(find, text, matches);
    });
}

QPushButton* Button(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

struct FindStep {
    const char* name;
    std::function<void()> open;
    const char* typed; // UTF-8
    std::function<void(QWidget*, QLineEdit*, QListWidget*)> finish;
    const char* category;
    const char* from;
    const char* to;
};

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// One run of the window after another: each starts from what the one before left.
TEST_F(UnitCommandsTest, FindUnitChoosesTheInputOrOutputUnitByKeys) {
    Start();
    const auto fromInputBox = [this] { PressIn(input(), Qt::Key_F, Qt::ControlModifier); };
    const auto fromCategory = [this] { PressIn(category(), Qt::Key_F, Qt::ControlModifier); };
    const auto fromOutputList = [this] { PressIn(listTo(), Qt::Key_F, Qt::ControlModifier); };
    const auto fromMenu = [this] { MenuAction("&Options", "Find Unit...\tCtrl+F")->trigger(); };
    // clang-format off
    const FindStep steps[] = {
        {"Enter takes the input unit and its category", fromInputBox, "pferdestarke",
         [](QWidget*, QLineEdit*, QListWidget*) { Press(Qt::Key_Return); }, "Power", "Pferdestärke (ps)",
         "Attojoule/second"},
        {"Shift+Enter in the same category keeps the input unit", fromOutputList, "BTU/h",
         [](QWidget*, QLineEdit*, QListWidget*) { Press(Qt::Key_Return, Qt::ShiftModifier); }, "Power",
         "Pferdestärke (ps)", "BTU/hour (international)"},
        {"Up and Down move through the lines", fromCategory, "mi",
         [](QWidget*, QLineEdit*, QListWidget* matches) {
             Press(Qt::Key_Down);
             Press(Qt::Key_Down);
             EXPECT_EQ(matches->currentRow(), 2);
             Press(Qt::Key_Up);
             Press(Qt::Key_Up);
             Press(Qt::Key_Up);
             EXPECT_EQ(matches->currentRow(), 0);
             Press(Qt::Key_Enter, Qt::ShiftModifier);
         },
         "Distance", "Angstrom", "Miles"},
        {"Escape changes nothing", fromMenu, "kg",
         [](QWidget*, QLineEdit*, QListWidget*) { Press(Qt::Key_Escape); }, "Distance", "Angstrom", "Miles"},
        {"the Output Unit button", fromInputBox, "\xC2\xB0" "F",
         [](QWidget* find, QLineEdit*, QListWidget*) { QTest::mouseClick(Button(find, "Output Unit"), Qt::LeftButton); },
         "Temperature", "Celsius", "Fahrenheit"},
        {"the Input Unit button", fromInputBox, "K",
         [](QWidget* find, QLineEdit*, QListWidget*) { QTest::mouseClick(Button(find, "Input Unit"), Qt::LeftButton); },
         "Temperature", "Kelvin", "Fahrenheit"},
    };
    // clang-format on
    for (const FindStep& step : steps) {
        SCOPED_TRACE(step.name);
        bool ran = false;
        WhenFindOpens(
            [&](QWidget* find, QLineEdit* text, QListWidget* matches) {
                QTest::keyClicks(text, QString::fromUtf8(step.typed));
                step.finish(find, text, matches);
            },
            ran);
        step.open();
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window is still open";
        EXPECT_EQ(category()->currentText(), QString::fromUtf8(step.category));
        EXPECT_EQ(SelectedText(listFrom()), QString::fromUtf8(step.from));
        EXPECT_EQ(SelectedText(listTo()), QString::fromUtf8(step.to));
        EXPECT_EQ(labelFrom(), QString::fromUtf8(step.from));
        EXPECT_EQ(labelTo(), QString::fromUtf8(step.to));
        EXPECT_EQ(input()->text(), "1");
    }
    EXPECT_EQ(output()->text(), "-457.87");
}

TEST_F(UnitCommandsTest, TheFindWindowSearchesTheListedCategoriesAndNamesItsControls) {
    WriteSettings(
        "[Settings]\r\nCustom_1=Fruit\r\n[Fruit]\r\nCustomUnits=1\r\nCustomUnit_1=Pferdeapfel\r\n"
        "CustomValue_1=1\r\n");
    Start();
    bool ran = false;
    const int listedUnits = UnitsOfListedCategories();
    WhenFindOpens(
        [listedUnits](QWidget* find, QLineEdit* text, QListWidget* matches) {
            EXPECT_EQ(text->accessibleName(), "Unit name or symbol");
            EXPECT_EQ(matches->accessibleName(), "Matching units");
            EXPECT_EQ(matches->count(), listedUnits) << "every unit of the listed categories, before any typing";
            QTest::keyClicks(text, "pferde");
            ASSERT_EQ(matches->count(), 2);
            EXPECT_EQ(matches->item(0)->text(), QString::fromUtf8("Pferdeapfel — Fruit"));
            EXPECT_EQ(matches->item(1)->text(), QString::fromUtf8("Pferdestärke (ps) — Power"));
            EXPECT_EQ(matches->currentRow(), 0);
            // Flow is hidden by default: its units are not offered, and Enter then does nothing.
            text->selectAll();
            QTest::keyClicks(text, "cfm");
            EXPECT_EQ(matches->count(), 0);
            Press(Qt::Key_Return);
            EXPECT_TRUE(find->isVisible());
            // Every control stands inside the window, and no two overlap.
            std::vector<QRect> placed;
            for (QWidget* control : find->findChildren<QWidget*>()) {
                if (!qobject_cast<QLabel*>(control) && !qobject_cast<QLineEdit*>(control) &&
                    !qobject_cast<QListWidget*>(control) && !qobject_cast<QPushButton*>(control)) {
                    continue;
                }
                const QRect area(control->mapTo(find, QPoint(0, 0)), control->size());
                EXPECT_TRUE(find->rect().contains(area));
                for (const QRect& other : placed) EXPECT_FALSE(other.intersects(area));
                placed.push_back(area);
            }
            text->selectAll();
            QTest::keyClicks(text, "pferde");
            SavePicture(find->grab(), "find-unit");
            Press(Qt::Key_Escape);
        },
        ran);
    PressIn(input(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(ran);
    EXPECT_EQ(category()->currentText(), "Acceleration");
    EXPECT_EQ(input()->text(), "1") << "Ctrl+F typed into the input box";
}

} // namespace
} // namespace ambrel
