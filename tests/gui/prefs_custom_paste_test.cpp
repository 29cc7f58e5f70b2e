// The Custom page's factor box: the context menu's paste is not typing, so it is not filtered.
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "res/resource_ids.h"
#include "tests/behaviour/custom_page_steps.h"
#include "tests/gui/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;

// Sends an x to one box by two routes: typed, the x of 2E-x is dropped and leaves 2E-; pasted from
// the menu, x5 is appended whole.
TEST_F(PrefsTest, TheFactorBoxFiltersTypingOnlyNotTheContextMenusPaste) {
    OpenSheet();
    ClickTab(3);
    ExistingCategory(sheet->m_custom, "Distance");
    WindowDriver user(sheet->m_custom);
    user.Type(IDC_FACTOR, "2E-x");
    EXPECT_EQ(user.Text(IDC_FACTOR), "2E-");
    // The clipboard is filled before the menu is built, because QLineEdit decides then whether
    // Paste is enabled, and a disabled action ignores trigger().
    QApplication::clipboard()->setText("x5");
    QLineEdit* factor = Item<QLineEdit>(sheet->m_custom, IDC_FACTOR);
    std::unique_ptr<QMenu> menu(factor->createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
        // The label may hold a mnemonic's & and end with a shortcut.
        return action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste"));
    });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    EXPECT_EQ(user.Text(IDC_FACTOR), "2E-x5");
}

} // namespace
} // namespace ambrel::test_support
