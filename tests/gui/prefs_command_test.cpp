// The Preferences command on the real main window: the sheet runs modally and is driven
// from inside its loop; afterwards the output box and the category list are checked.
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "platform/services.h"
#include "tests/gui/main_window_fixture.h"
#include "res/resource_ids.h"
#include "tests/gui/window_focus.h"
#include "platform/qt/handles.h"

namespace ambrel::test_support {
namespace {

using namespace res;
// The cases start the main window, open the real sheet through the menu and compare state, boxes
// and the settings file after the sheet has closed. RunSheet has to queue its steps before it
// opens the sheet, because opening blocks until the sheet is gone. The static helpers act on the
// sheet with mouse and key events, so a control's page must be brought up with ClickTab before
// Control can find it.
class PreferencesCommandTest : public MainWindowTest {
protected:
    // Opens Options > Preferences and runs `steps` on the sheet while it is up.
    void RunSheet(const std::function<void(QWidget* sheet)>& steps) {
        // Queued first: the zero timer fires once an event loop runs, here the sheet's own modal
        // loop. The lambda copies `steps`.
        QTimer::singleShot(0, window(), [steps] {
            QWidget* sheet = QApplication::activeModalWidget();
            ASSERT_NE(sheet, nullptr);
            ASSERT_TRUE(ActivateAndWait(sheet));
            steps(sheet);
        });
        // The trigger returns when the sheet closes, so the steps must end with a click on IDOK or
        // IDCANCEL.
        MenuAction("&Options", "Preferences              ")->trigger();
    }
    static QWidget* Control(QWidget* sheet, int id) {
        for (QWidget* widget : sheet->findChildren<QWidget*>()) {
            // Widgets on a page that isn't showing count as invisible and are skipped, so the
            // result is null until the right tab is up.
            if (platform::ControlIdOf(widget) == id && widget->isVisible()) return widget;
        }
        return nullptr;
    }
    static void ClickTab(QWidget* sheet, int index) {
        // The index counts from 0, and tabRect is in the bar's own coordinates, which is what
        // mouseClick expects.
        QTabBar* bar = sheet->findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    static void Click(QWidget* sheet, int id) { QTest::mouseClick(Control(sheet, id), Qt::LeftButton); }
    static void Choose(QComboBox* combo, const QString& text) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        // Starts at the first entry after Home and steps down. A text that isn't in the list ends
        // on the last entry, and an empty list (index -1, count 0) ends at once, so callers that
        // depend on the choice check currentText.
        while (combo->currentText() != text && combo->currentIndex() + 1 < combo->count()) {
            QTest::keyClick(combo, Qt::Key_Down);
        }
    }
    static void Type(QWidget* edit, const QString& text) {
        static_cast<QLineEdit*>(edit)->clear();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(PreferencesCommandTest, OkOnGeneralKeepsScientificThree) {
    WriteSettings("[Settings]\r\nFormat=1\r\nPrecision=3\r\n");
    Start();
    const QString shown = output()->text();
    RunSheet([](QWidget* sheet) { Click(sheet, platform::IDOK); });
    EXPECT_EQ(state.resultStyle.format, 1);
    EXPECT_EQ(state.resultStyle.precision, 3);
    EXPECT_EQ(output()->text(), shown);
    // Format 1 with precision 3 gives three decimals and a three-digit exponent.
    EXPECT_EQ(output()->text(), "1.000e+000");
}

TEST_F(PreferencesCommandTest, FixedTwoShowsAtOnceAfterOk) {
    Start();
    RunSheet([](QWidget* sheet) {
        ClickTab(sheet, 1);
        Click(sheet, IDC_FIXED);
        Choose(static_cast<QComboBox*>(Control(sheet, IDC_PRECISION)), "2");
        Click(sheet, platform::IDOK);
    });
    EXPECT_EQ(output()->text(), "1.00");
    EXPECT_EQ(state.resultStyle.format, 2);
    EXPECT_EQ(state.resultStyle.precision, 2);
}

TEST_F(PreferencesCommandTest, FractionInEighthsShowsAtOnceAfterOkAndAfterARestart) {
    // The remembered category makes the window open on Distance, whose unit lists the next lines
    // search.
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n");
    Start();
    listFrom()->setCurrentItem(listFrom()->findItems("Centimeters", Qt::MatchExactly).first());
    listTo()->setCurrentItem(listTo()->findItems("Inches", Qt::MatchExactly).first());
    dialog->DoConversion();
    // With the old text selected, typing 14 replaces it instead of adding to it.
    input()->selectAll();
    TypeInput("14");
    RunSheet([](QWidget* sheet) {
        ClickTab(sheet, 1);
        Click(sheet, IDC_FRACTION);
        Choose(static_cast<QComboBox*>(Control(sheet, IDC_DENOMINATOR)), "8");
        Click(sheet, platform::IDOK);
    });
    // 14 cm is 5.5118 inches, or 44.09 eighths. That rounds to 44/8, which is 5 and 4/8, reduced
    // to 1/2.
    EXPECT_EQ(output()->text(), "~5+1/2");
    EXPECT_EQ(state.resultStyle.format, 3);
    EXPECT_EQ(state.resultStyle.denominator, 8);
    // Typed behind the 14, so the input becomes 140. In eighths the result is 440.94, rounded to
    // 441/8.
    TypeInput("0");
    EXPECT_EQ(output()->text(), "~55+1/8"); // 140 cm: 55.118 inches
    window()->close();
    // The line breaks in the patterns make them match whole lines. Precision wasn't changed on the
    // sheet, yet its value is written along with the other two.
    for (const char* key : {"\nFormat=3\r\n", "\nPrecision=5\r\n", "\nDenominator=8\r\n"}) {
        EXPECT_NE(ReadSettings().find(key), std::string::npos) << ReadSettings();
    }
    // Clears the values held in memory, so format 3 and denominator 8 can come back through the
    // file alone.
    state = SharedState();
    Start();
    EXPECT_EQ(state.resultStyle.format, 3);
    EXPECT_EQ(state.resultStyle.denominator, 8);
}

TEST_F(PreferencesCommandTest, CancelLeavesTheFileAndTheOutputBox) {
    Start();
    TypeInput("5");
    const QString shown = output()->text();
    // Taken after the typing, so a difference later can come from nothing but the cancelled sheet.
    const std::string before = ReadSettings();
    RunSheet([](QWidget* sheet) {
        ClickTab(sheet, 1);
        Click(sheet, IDC_SCIENTIFIC);
        Click(sheet, platform::IDCANCEL);
    });
    EXPECT_EQ(ReadSettings(), before);
    EXPECT_EQ(output()->text(), shown);
}

TEST_F(PreferencesCommandTest, OnceTheListHadTheFocusEveryLaterOkRebuildsTheCategories) {
    Start();
    const auto chooseDistance = [this] {
        category()->setFocus();
        Choose(category(), "Distance");
        ASSERT_EQ(category()->currentText(), "Distance");
    };
    chooseDistance();
    RunSheet([](QWidget* sheet) { Click(sheet, platform::IDOK); });
    EXPECT_EQ(category()->currentText(), "Distance") << "untouched visibility keeps the selection";

    RunSheet([](QWidget* sheet) {
        ClickTab(sheet, 2);
        // Tab moves the focus from the tab bar into the page, which is enough to set
        // VisibilityTouched. Cancel doesn't reset it.
        QTest::keyClick(sheet->findChild<QTabWidget*>()->tabBar(), Qt::Key_Tab);
        Click(sheet, platform::IDCANCEL);
    });
    EXPECT_EQ(state.VisibilityTouched, 1);
    EXPECT_EQ(category()->currentText(), "Distance");

    // This sheet doesn't visit the visibility page. The flag left by the cancelled one makes OK
    // rebuild the list, which drops Distance for the first entry.
    RunSheet([](QWidget* sheet) { Click(sheet, platform::IDOK); });
    EXPECT_EQ(category()->currentIndex(), 0);
    EXPECT_EQ(category()->currentText(), "Acceleration");
}

TEST_F(PreferencesCommandTest, CustomChangesReachTheMainWindowAtOnce) {
    Start();
    // Answers the removal question further down with OK; a real box would wait for a user.
    const platform::ScopedMessageBoxHook confirm([](const platform::MessageBoxRequest&) { return platform::IDOK; });
    const platform::ScopedBeepHook silence([](platform::UINT) {});
    // A category added and the sheet cancelled: it stays listed.
    RunSheet([](QWidget* sheet) {
        ClickTab(sheet, 3);
        Type(Control(sheet, IDC_CATEGORY_NAME), "my units");
        Click(sheet, IDC_ADD_CATEGORY);
        Click(sheet, platform::IDCANCEL);
    });
    EXPECT_GE(category()->findText("My units"), 0);
    EXPECT_EQ(category()->currentText(), "Acceleration");

    // A unit added to another category leaves the main window on its own.
    RunSheet([](QWidget* sheet) {
        ClickTab(sheet, 3);
        Click(sheet, IDC_EXISTING_CATEGORY_MODE);
        Choose(static_cast<QComboBox*>(Control(sheet, IDC_CUSTOM_CATEGORY)), "Distance");
        Choose(static_cast<QComboBox*>(Control(sheet, IDC_REFERENCE_UNIT)), "Inches");
        Type(Control(sheet, IDC_UNIT_NAME), "hand");
        Type(Control(sheet, IDC_FACTOR), "4");
        Click(sheet, IDC_ADD_UNIT);
        Click(sheet, platform::IDOK);
    });
    EXPECT_EQ(category()->currentText(), "Acceleration");
    EXPECT_EQ(listFrom()->currentRow(), 0);

    // Removing the category on show leaves the main window without a selection.
    Choose(category(), "My units");
    ASSERT_EQ(category()->currentText(), "My units");
    RunSheet([](QWidget* sheet) {
        ClickTab(sheet, 3);
        Click(sheet, IDC_EXISTING_CATEGORY_MODE);
        Choose(static_cast<QComboBox*>(Control(sheet, IDC_CUSTOM_CATEGORY)), "My units");
        Click(sheet, IDC_REMOVE_CATEGORY);
        Click(sheet, platform::IDOK);
    });
    EXPECT_EQ(category()->findText("My units"), -1);
    // The index stays at -1: the window doesn't fall back to another category.
    EXPECT_EQ(category()->currentIndex(), -1);
}

} // namespace
} // namespace ambrel::test_support
