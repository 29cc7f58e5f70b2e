// What the Favorites submenu shows that only Qt's widgets tell: the items as screen readers
// hear them, and the pictures of the submenu and of Options. What a user does with the pairs
// on every desktop is tested in tests/behaviour/favorites_test.cpp.
#include <QAccessible>
#include <QMenu>

#include <array>
#include <initializer_list>
#include <string>

#include "main_window_fixture.h"
#include "screenshot.h"

namespace ambrel {
namespace {

using test_support::FavoritesText;
using test_support::MainWindowTest;
using test_support::SavePicture;

class FavoritesTest : public MainWindowTest {
protected:
    // The submenu, filled as it is when it opens.
    QMenu* OpenFavorites() const {
        QAction* submenu = MenuAction("&Options", "Favorites");
        if (!submenu || !submenu->menu()) return nullptr;
        emit submenu->menu()->aboutToShow();
        return submenu->menu();
    }
};

TEST_F(FavoritesTest, ScreenReadersHearThePairsAsShownWithTheirKeys) {
    WriteSettings(FavoritesText({{"Distance", "Miles", "Kilometers"}, {"Gone", "A", "B"}}));
    Start();
    QMenu* favorites = OpenFavorites();
    ASSERT_NE(favorites, nullptr);
    const struct {
        int item;
        const char* name;
        const char* keys;
        bool disabled;
    } expected[] = {{0, "Distance: Miles -> Kilometers", "Ctrl+1", false}, {1, "Gone: A -> B", "Ctrl+2", true}};
    for (const auto& e : expected) {
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(favorites->actions().at(e.item));
        ASSERT_NE(entry, nullptr) << e.name;
        EXPECT_EQ(entry->role(), QAccessible::MenuItem) << e.name;
        EXPECT_EQ(entry->text(QAccessible::Name), e.name);
        EXPECT_EQ(entry->text(QAccessible::Accelerator), e.keys) << e.name;
        EXPECT_EQ(entry->state().disabled, e.disabled) << e.name;
    }
}

TEST_F(FavoritesTest, TheSubmenuWithUsableAndUnusablePairsIsPicturedInsideOptions) {
    // Angle (Solid) is hidden by default; Gone is no category; Distance has no Leagues.
    WriteSettings(FavoritesText({{"Angle (Solid)", "Steradians", "Spats"},
                                 {"Gone", "A", "B"},
                                 {"Distance", "Leagues", "Meters"},
                                 {"Time", "Days", "Hours"}}));
    Start();
    QMenu* favorites = OpenFavorites();
    ASSERT_NE(favorites, nullptr);
    ASSERT_EQ(favorites->actions().size(), 6) << "four pairs, a separator and Remove Unavailable Pairs";
    favorites->adjustSize();
    SavePicture(favorites->grab(), "favorites-menu");
    auto* options = qobject_cast<QMenu*>(favorites->parentWidget());
    ASSERT_NE(options, nullptr) << "the submenu belongs to Options";
    options->adjustSize();
    SavePicture(options->grab(), "options-menu");
}

} // namespace
} // namespace ambrel
