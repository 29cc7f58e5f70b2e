// What the preferences sheet does that only Qt's widgets tell: the focus shown from the start,
// the buttons it shows, the page keys from every kind of widget and as X sends them. What a
// user does with the sheet on every desktop is tested in tests/behaviour/prefs_sheet_test.cpp.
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

TEST_F(PrefsTest, TheSheetShowsTheFocusFromTheStartAndOnlyOkAndCancel) {
    CPropSheet& sheet = OpenSheet();
    EXPECT_EQ(QApplication::focusWidget(), platform::DlgItemWidget(sheet.m_general, IDC_ALWAYS_ON_TOP));
    EXPECT_TRUE(platform::WidgetOf(sheet)->testAttribute(Qt::WA_KeyboardFocusChange));
    QStringList buttons;
    for (QAbstractButton* button : platform::WidgetOf(sheet)->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !Tabs()->isAncestorOf(button)) {
            buttons << button->text();
        }
    }
    EXPECT_EQ(buttons, QStringList({"OK", "Cancel"}));
}

TEST_F(PrefsTest, CtrlShiftTabAsXSendsItTurnsBackFromTheSheetsButtons) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(2);
    QAbstractButton* button = SheetButton(IDOK);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(sheet.GetModalResult(), -1);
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

} // namespace
} // namespace ambrel::test_support
