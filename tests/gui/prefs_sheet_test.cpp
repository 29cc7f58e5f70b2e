// The preferences sheet as a user drives it: tabs, lazy pages, exchange on leaving and
// returning, OK and Cancel, Enter and Escape.
#include <algorithm>
#include <set>
#include <string>

#include "tests/gui/prefs_fixture.h"
#include "tests/support/window_driver.h"
#include "res/resource_ids.h"
#include "platform/qt/handles.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

TEST_F(PrefsTest, OpensOnGeneralWithFourTabsOkAndCancelOnly) {
    CPropSheet& sheet = OpenSheet();
    EXPECT_EQ(platform::WidgetOf(sheet)->windowTitle(), "Preferences");
    QStringList tabs;
    for (int i = 0; i < Tabs()->count(); ++i) {
        tabs << Tabs()->tabText(i);
    }
    EXPECT_EQ(tabs, QStringList({"General", "Result Format", "Visible Categories", "Custom"}));
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    // The first control of the page in front has the focus and shows it from the start.
    EXPECT_EQ(QApplication::focusWidget(), platform::DlgItemWidget(sheet.m_general, IDC_ALWAYS_ON_TOP));
    EXPECT_TRUE(platform::WidgetOf(sheet)->testAttribute(Qt::WA_KeyboardFocusChange));

    QStringList buttons;
    for (QAbstractButton* button : platform::WidgetOf(sheet)->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !Tabs()->isAncestorOf(button)) {
            buttons << button->text();
        }
    }
    EXPECT_EQ(buttons, QStringList({"OK", "Cancel"}));

    // Only the page in front has a window.
    EXPECT_TRUE(sheet.m_general.WasCreated());
    EXPECT_FALSE(sheet.m_results.WasCreated());
    EXPECT_FALSE(sheet.m_visible.WasCreated());
    EXPECT_FALSE(sheet.m_custom.WasCreated());
}

TEST_F(PrefsTest, WithoutTheNoApplyFlagTheSheetHasADisabledApplyButton) {
    sheet = std::make_unique<CPropSheet>("Preferences", mainWindow.get(), 0, state);
    ASSERT_TRUE(sheet->Create());
    QAbstractButton* apply = SheetButton(CPropertySheet::ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(PrefsTest, APageIsCreatedWhenItsTabIsFirstBroughtUp) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(3);
    EXPECT_TRUE(sheet.m_custom.WasCreated());
    EXPECT_FALSE(sheet.m_results.WasCreated());
    EXPECT_FALSE(sheet.m_visible.WasCreated());
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_custom);
}

TEST_F(PrefsTest, LeavingAPageTakesItsControlsAndReturningShowsItsMembers) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_FIXED);
    EXPECT_EQ(sheet.m_results.m_format, 0); // clicks exchange nothing
    ClickTab(0);
    EXPECT_EQ(sheet.m_results.m_format, 2);

    sheet.m_results.m_format = 1;
    ClickTab(1);
    EXPECT_TRUE(page.IsChecked(IDC_SCIENTIFIC));
    EXPECT_FALSE(page.IsChecked(IDC_FIXED));
}

TEST_F(PrefsTest, OkRunsEveryBroughtUpPageInPageOrderAndEndsWithOk) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_FIXED);
    page.Pick(IDC_PRECISION, "2");
    WindowDriver(sheet).Click(IDOK);
    EXPECT_EQ(sheet.GetModalResult(), IDOK);
    EXPECT_EQ(Stored("Settings", "Precision"), "2");
    EXPECT_EQ(Stored("Settings", "Format"), "2");
    // "Precision" is written first, so it stands first in a new section.
    const QByteArray bytes = FileBytes();
    EXPECT_LT(bytes.indexOf("Precision="), bytes.indexOf("Format="));
}

TEST_F(PrefsTest, EnterInAPageConfirmsAndEscapeCancels) {
    struct Case {
        int tab;
        int control; // in the Custom page; 0 for the tabs
        int key;
        int result;
    };
    const Case cases[] = {
        {3, IDC_CATEGORY_NAME, Qt::Key_Return, IDOK},
        {0, 0, Qt::Key_Return, IDOK},
        {3, IDC_CATEGORY_NAME, Qt::Key_Escape, IDCANCEL},
        {0, 0, Qt::Key_Escape, IDCANCEL},
    };
    for (const Case& c : cases) {
        CPropSheet& sheet = OpenSheet();
        ClickTab(c.tab);
        QWidget* target = c.control ? platform::DlgItemWidget(sheet.m_custom, c.control) : Tabs()->tabBar();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(c.key));
        EXPECT_EQ(sheet.GetModalResult(), c.result) << c.tab << " " << c.key;
        EXPECT_FALSE(platform::WidgetOf(sheet)->isVisible());
    }
}

TEST_F(PrefsTest, EnterOnAFocusedPageButtonPressesThatButton) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(3);
    WindowDriver page(sheet.m_custom);
    page.Type(IDC_CATEGORY_NAME, "Ab");
    page.Press(IDC_ADD_CATEGORY, VK_RETURN);
    EXPECT_EQ(sheet.GetModalResult(), -1);
    EXPECT_EQ(state.catalogue.UnitNames[CustomRow(1)][0], "Ab");
}

// Tab from the tabs goes through the page's controls, then OK and Cancel, whichever page
// was brought up and whichever kind of control stands last in its template.
TEST_F(PrefsTest, TabGoesThroughThePageBeforeOkAndCancel) {
    struct Case {
        int tab;
        std::vector<int> order; // control numbers after the tabs, back to the tabs
    };
    const Case cases[] = {
        {0, {IDC_ALWAYS_ON_TOP, IDC_REMEMBER_LAST, IDOK, IDCANCEL}},
        {1, {IDC_AUTOFORMAT, IDOK, IDCANCEL}},
        {2, {IDC_VISIBLE_LIST, IDC_DISPLAY_ALL, IDOK, IDCANCEL}},
        {3, {IDC_ADD_CATEGORY_MODE, IDC_CATEGORY_NAME, IDC_ADD_CATEGORY, IDOK, IDCANCEL}},
    };
    for (const Case& c : cases) {
        OpenSheet();
        ClickTab(c.tab);
        QWidget* tabBar = Tabs()->tabBar();
        ASSERT_TRUE(tabBar->hasFocus()) << c.tab;
        std::vector<int> order;
        for (QWidget* focused = tabBar; order.size() <= c.order.size();) {
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
            if (focused == tabBar) {
                break;
            }
            order.push_back(ControlIdOf(focused));
        }
        EXPECT_EQ(order, c.order) << "tab " << c.tab;
        sheet->EndDialog(IDCANCEL);
    }
}

TEST_F(PrefsTest, CtrlTabOnTheSheetsButtonsTurnsThePages) {
    struct Case {
        int button;
        int startTab;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expectedTab;
    };
    // clang-format off
    const Case cases[] = {
        {IDOK, 0, Qt::Key_Tab, Qt::ControlModifier, 1},
        {IDCANCEL, 2, Qt::Key_Tab, Qt::ControlModifier, 3},
        {IDOK, 3, Qt::Key_Tab, Qt::ControlModifier, 0},
        {IDCANCEL, 0, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {IDOK, 2, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},  // as X sends it
    };
    // clang-format on
    for (const Case& c : cases) {
        CPropSheet& sheet = OpenSheet();
        ClickTab(c.startTab);
        QAbstractButton* button = SheetButton(c.button);
        button->setFocus();
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(Tabs()->currentIndex(), c.expectedTab) << c.button << " from " << c.startTab;
        EXPECT_EQ(sheet.GetActivePage(), sheet.GetPage(c.expectedTab));
        EXPECT_EQ(sheet.GetModalResult(), -1);
        sheet.EndDialog(IDCANCEL);
    }
}

// A page turned with Ctrl+Tab, from a page's control or a button, is worked in at once: the
// focus goes to its first control (the checked button of a radio group). On the tabs it stays.
TEST_F(PrefsTest, CtrlTabPutsTheFocusOnTheNewPagesFirstControl) {
    Write("Settings", "Format", "1");
    CPropSheet& sheet = OpenSheet();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), platform::DlgItemWidget(sheet.m_results, IDC_SCIENTIFIC));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(Item<QAbstractButton>(sheet.m_results, IDC_FIXED)->isChecked());

    SheetButton(IDCANCEL)->setFocus();
    QTest::keyClick(SheetButton(IDCANCEL), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), platform::DlgItemWidget(sheet.m_visible, IDC_VISIBLE_LIST));

    // Back to a page seen before: its first control again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), platform::DlgItemWidget(sheet.m_results, IDC_FIXED));

    ClickTab(3);
    QWidget* tabBar = Tabs()->tabBar();
    QTest::keyClick(tabBar, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_TRUE(tabBar->hasFocus());
}

// The sheet takes its page keys before any control of a page: a drop-down list, a list box or
// a list view would otherwise keep Ctrl+Tab or Ctrl+PgDn for itself.
TEST_F(PrefsTest, PageKeysTurnThePagesFromEveryControlOfEveryPage) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const Key keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1}, // as X sends it
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    CPropSheet& sheet = OpenSheet();
    // Scientific enables the list of decimals; "Existing category" the Custom page's lists.
    ClickTab(1);
    Click(Item<QAbstractButton>(sheet.m_results, IDC_SCIENTIFIC));
    ClickTab(3);
    Click(Item<QAbstractButton>(sheet.m_custom, IDC_EXISTING_CATEGORY_MODE));
    std::set<std::string> kinds;
    for (int tab = 0; tab < Tabs()->count(); ++tab) {
        ClickTab(tab);
        QList<QWidget*> controls = platform::WidgetOf(*sheet.GetPage(tab))->findChildren<QWidget*>();
        controls.removeIf([](const QWidget* control) {
            return control->focusPolicy() == Qt::NoFocus || !control->isEnabled() || !control->isVisible() ||
                   control->focusProxy();
        });
        for (QWidget* control : controls) {
            kinds.insert(control->metaObject()->className());
            for (const Key& key : keys) {
                ClickTab(tab);
                control->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), control);
                QTest::keyClick(control, key.key, key.modifiers);
                EXPECT_EQ(Tabs()->currentIndex(), (tab + key.step + Tabs()->count()) % Tabs()->count())
                    << "from " << control->metaObject()->className() << " " << ControlIdOf(control) << " on tab " << tab
                    << ", key " << key.key << " modifiers " << key.modifiers.toInt();
            }
        }
    }
    EXPECT_EQ(sheet.GetModalResult(), -1);
    const std::set<std::string> everyKind = {"QCheckBox",   "QRadioButton", "QComboBox",
                                             "QListWidget", "QLineEdit",    "QPushButton"};
    EXPECT_TRUE(std::includes(kinds.begin(), kinds.end(), everyKind.begin(), everyKind.end()))
        << "kinds tried: " << ::testing::PrintToString(kinds);
}

TEST_F(PrefsTest, CancelRunsNoPage) {
    Write("Settings", "Format", "1");
    Write("Settings", "Precision", "3");
    const QByteArray before = FileBytes();
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver(sheet.m_results).Click(IDC_FIXED);
    WindowDriver(sheet).Click(IDCANCEL);
    EXPECT_EQ(sheet.GetModalResult(), IDCANCEL);
    EXPECT_EQ(FileBytes(), before);
}

} // namespace
} // namespace ambrel::test_support
