// Copy with Units and the favourite pairs, driven as a user does: the keys, the menu, the
// clipboard, and what the settings file holds after each step and after a restart.
#include <QAccessible>
#include <QClipboard>
#include <QMenu>

#include <functional>

#include "main_window_fixture.h"
#include "res/resource_ids.h"
#include "screenshot.h"
#include "settings/custom_data.h"

namespace ambrel {
namespace {

using test_support::MainWindowTest;
using test_support::SavePicture;

constexpr const char* kNoPair = "";

class FavoritesTest : public MainWindowTest {
protected:
    // A click on the unit named `text` in `list`, as the user picks it.
    void Pick(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        ASSERT_EQ(SelectedText(list), text);
    }
    // The category chosen in its list by the keyboard, as the user does.
    void ChooseCategory(const QString& name) {
        category()->setFocus();
        const int index = category()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        while (category()->currentIndex() != index) {
            QTest::keyClick(category(), category()->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    void Show(const QString& categoryName, const QString& from, const QString& to) {
        ChooseCategory(categoryName);
        Pick(listFrom(), from);
        Pick(listTo(), to);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* where = nullptr) {
        where = where ? where : input();
        where->setFocus();
        QTest::keyClick(where, key, modifiers);
    }
    QMenu* Favorites() const {
        QAction* submenu = MenuAction("&Options", "Favorites");
        return submenu ? submenu->menu() : nullptr;
    }
    // The submenu as it opens: "-" for a separator, "(off)" after a disabled item.
    QStringList FavoritesShown() const {
        QMenu* menu = Favorites();
        if (!menu) return {"no submenu"};
        emit menu->aboutToShow();
        QStringList shown;
        for (QAction* action : menu->actions()) {
            shown << (action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? "" : " (off)"));
        }
        return shown;
    }
    std::string FavoritesSection() const {
        const std::string text = ReadSettings();
        const std::size_t start = text.find("[Favorites]\r\n");
        if (start == std::string::npos) return kNoPair;
        const std::size_t end = text.find("\r\n[", start + 1);
        return text.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    }
    // A new run over the same settings file (or the first one).
    void Restart() {
        if (app) app->m_pMainWnd = nullptr;
        dialog.reset();
        state = SharedState();
        Start();
    }
};

std::string Section(std::initializer_list<std::array<const char*, 3>> pairs) {
    std::string text = "[Favorites]\r\n";
    int k = 0;
    for (const auto& [category, from, to] : pairs) {
        ++k;
        text += "Category_" + std::to_string(k) + "=" + category + "\r\nFrom_" + std::to_string(k) + "=" + from +
                "\r\nTo_" + std::to_string(k) + "=" + to + "\r\n";
    }
    return text;
}

// --- Copy with Units ---

struct CopyCase {
    const char* settings;
    const char* category;
    const char* from;
    const char* to;
    const char* typed;
    const char* copied;
};

TEST_F(FavoritesTest, CopyWithUnitsCopiesTheValueTheUnitsAndTheResultAsShown) {
    // clang-format off
    const CopyCase cases[] = {
        {"", "Distance", "Inches", "Centimeters", "2+3/4", "2+3/4 Inches = 6.985 Centimeters"},
        {"[Settings]\r\nFormat=3\r\n", "Distance", "Centimeters", "Inches", "14", "14 Centimeters = ~5+1/2 Inches"},
        {"[Settings]\r\nFormat=2\r\nPrecision=2\r\n", "Temperature", "Fahrenheit", "Celsius", "-40",
         "-40 Fahrenheit = -40.00 Celsius"},
        // The unit names lose the blanks the tables pad them with; the typed text stays as typed.
        {"", "Acceleration", "Centimeters/sec\xC2\xB2 ", "Feet/sec\xC2\xB2", "1e2",
         "1e2 Centimeters/sec\xC2\xB2 = 3.2808398950131 Feet/sec\xC2\xB2"},
    };
    // clang-format on
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.copied);
        WriteSettings(c.settings);
        Restart();
        Show(QString::fromUtf8(c.category), QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        input()->selectAll();
        TypeInput(c.typed);
        QGuiApplication::clipboard()->setText("before");
        const std::string file = ReadSettings();
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied));
        EXPECT_EQ(input()->text(), c.typed) << "Ctrl+Shift+C typed into the box";
        EXPECT_EQ(ReadSettings(), file) << "copying stores nothing";

        // The menu item and the keys in another control copy the same.
        QGuiApplication::clipboard()->setText("before");
        MenuAction("&Options", "Copy with Units\tCtrl+Shift+C")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied));
        QGuiApplication::clipboard()->setText("before");
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, listTo());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied));
    }
}

TEST_F(FavoritesTest, CopyWithUnitsOfAnEmptyOutputLeavesTheClipboardAsItWas) {
    Start();
    AddCustomCategory(state.catalogue, *profile, "empty");
    Restart();
    ChooseCategory("Empty");
    ASSERT_EQ(output()->text(), "");
    QGuiApplication::clipboard()->setText("before");
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// --- Favourites ---

TEST_F(FavoritesTest, PairsAreAddedChosenAndRemovedAndStoredAtOnce) {
    Start();
    EXPECT_FALSE(Favorites()->menuAction()->isEnabled()) << "an empty submenu";
    EXPECT_EQ(FavoritesSection(), kNoPair);

    Show("Distance", "Miles", "Kilometers");
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(FavoritesSection(), Section({{"Distance", "Miles", "Kilometers"}}));
    EXPECT_TRUE(Favorites()->menuAction()->isEnabled());
    EXPECT_EQ(FavoritesShown(), (QStringList{"Distance: Miles -> Kilometers\tCtrl+1", "-", "Remove This Pair"}));
    Press(Qt::Key_D, Qt::ControlModifier, listFrom());
    EXPECT_EQ(FavoritesSection(), Section({{"Distance", "Miles", "Kilometers"}})) << "a pair kept already";

    Show("Mass", "Pounds", "Kilograms");
    EXPECT_EQ(FavoritesShown(), (QStringList{"Distance: Miles -> Kilometers\tCtrl+1"})) << "not a favourite shown";
    MenuAction("&Options", "Add to Favorites\tCtrl+D")->trigger();
    EXPECT_EQ(FavoritesSection(), Section({{"Distance", "Miles", "Kilometers"}, {"Mass", "Pounds", "Kilograms"}}));

    // Ctrl+1 shows the first pair as a pick would: category, both units, the conversion.
    input()->selectAll();
    TypeInput("3");
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(category()->currentText(), "Distance");
    EXPECT_EQ(SelectedText(listFrom()), "Miles");
    EXPECT_EQ(SelectedText(listTo()), "Kilometers");
    EXPECT_EQ(output()->text(), "4.828032");
    EXPECT_EQ(input()->text(), "3") << "Ctrl+1 typed into the box";

    // After a restart the pairs are read back; Ctrl+2 and the menu item choose the second.
    Restart();
    EXPECT_EQ(FavoritesShown(),
              (QStringList{"Distance: Miles -> Kilometers\tCtrl+1", "Mass: Pounds -> Kilograms\tCtrl+2"}));
    Press(Qt::Key_2, Qt::ControlModifier, category());
    EXPECT_EQ(category()->currentText(), "Mass");
    EXPECT_EQ(labelFrom(), "Pounds");
    EXPECT_EQ(labelTo(), "Kilograms");
    Press(Qt::Key_1, Qt::ControlModifier);
    FavoritesShown();
    Favorites()->actions().at(1)->trigger();
    EXPECT_EQ(labelFrom(), "Pounds");

    // Remove This Pair takes out the shown one; the later ones move up.
    Press(Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(FavoritesShown().last(), "Remove This Pair");
    Favorites()->actions().last()->trigger();
    EXPECT_EQ(FavoritesSection(), Section({{"Mass", "Pounds", "Kilograms"}}));
    EXPECT_EQ(FavoritesShown(), (QStringList{"Mass: Pounds -> Kilograms\tCtrl+1"}));
    Press(Qt::Key_2, Qt::ControlModifier); // no second pair any more: nothing happens
    EXPECT_EQ(category()->currentText(), "Distance");
    Restart();
    EXPECT_EQ(FavoritesShown(), (QStringList{"Mass: Pounds -> Kilograms\tCtrl+1"}));
}

TEST_F(FavoritesTest, ScreenReadersHearThePairsAsShownWithTheirKeys) {
    WriteSettings(Section({{"Distance", "Miles", "Kilometers"}, {"Gone", "A", "B"}}));
    Start();
    FavoritesShown();
    const struct {
        int item;
        const char* name;
        const char* keys;
        bool disabled;
    } expected[] = {{0, "Distance: Miles -> Kilometers", "Ctrl+1", false}, {1, "Gone: A -> B", "Ctrl+2", true}};
    for (const auto& e : expected) {
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(Favorites()->actions().at(e.item));
        ASSERT_NE(entry, nullptr) << e.name;
        EXPECT_EQ(entry->role(), QAccessible::MenuItem) << e.name;
        EXPECT_EQ(entry->text(QAccessible::Name), e.name);
        EXPECT_EQ(entry->text(QAccessible::Accelerator), e.keys) << e.name;
        EXPECT_EQ(entry->state().disabled, e.disabled) << e.name;
    }
}

TEST_F(FavoritesTest, ATenthPairReplacesTheOldest) {
    Start();
    ChooseCategory("Distance");
    Pick(listFrom(), "Meters");
    QStringList units;
    for (int row = 0; row < listTo()->count() && units.size() < 10; ++row) {
        if (listTo()->item(row)->text() != "Meters") units << listTo()->item(row)->text();
    }
    for (const QString& unit : units) {
        Pick(listTo(), unit);
        Press(Qt::Key_D, Qt::ControlModifier);
    }
    const QStringList shown = FavoritesShown();
    ASSERT_EQ(shown.size(), 9 + 2);
    EXPECT_EQ(shown.first(), "Distance: Meters -> " + units[1] + "\tCtrl+1") << "the first pair went";
    EXPECT_EQ(shown[8], "Distance: Meters -> " + units[9] + "\tCtrl+9");
    Restart();
    const QStringList read = FavoritesShown();
    EXPECT_EQ(read, shown.mid(0, 9));
    EXPECT_EQ(FavoritesSection().find(units[0].toStdString()), std::string::npos);
    Press(Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(labelTo(), units[9]);
}

TEST_F(FavoritesTest, PairsThatCannotBeShownAreListedDisabledAndKept) {
    // Angle (Solid) is hidden by default; Gone is no category; Distance has no Leagues.
    const std::string stored = Section({{"Angle (Solid)", "Steradians", "Spats"},
                                        {"Gone", "A", "B"},
                                        {"Distance", "Leagues", "Meters"},
                                        {"Time", "Days", "Hours"}});
    WriteSettings(stored);
    Start();
    EXPECT_EQ(FavoritesShown(),
              (QStringList{"Angle (Solid): Steradians -> Spats\tCtrl+1 (off)", "Gone: A -> B\tCtrl+2 (off)",
                           "Distance: Leagues -> Meters\tCtrl+3 (off)", "Time: Days -> Hours\tCtrl+4"}));
    Favorites()->adjustSize();
    SavePicture(Favorites()->grab(), "favorites-menu");
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) {
        Press(key, Qt::ControlModifier);
        EXPECT_EQ(category()->currentText(), "Acceleration");
    }
    Press(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(category()->currentText(), "Time");
    Show("Mass", "Pounds", "Kilograms");
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(FavoritesSection(), Section({{"Angle (Solid)", "Steradians", "Spats"},
                                           {"Gone", "A", "B"},
                                           {"Distance", "Leagues", "Meters"},
                                           {"Time", "Days", "Hours"},
                                           {"Mass", "Pounds", "Kilograms"}}));
}

TEST_F(FavoritesTest, NamesWithAnAmpersandShowItAndBlanksAreKept) {
    WriteSettings(
        "[Settings]\r\nCustom_1=R&D\r\n[R&D]\r\nCustomUnits=1\r\nCustomUnit_1=\" Widget \"\r\n"
        "CustomValue_1=1\r\n");
    Start();
    ChooseCategory("R&D");
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(FavoritesShown(), (QStringList{"R&&D: Widget -> Widget\tCtrl+1", "-", "Remove This Pair"}));
    EXPECT_EQ(FavoritesSection(), "[Favorites]\r\nCategory_1=R&D\r\nFrom_1=\" Widget \"\r\nTo_1=\" Widget \"\r\n");
    Restart();
    ChooseCategory("Acceleration");
    Press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(category()->currentText(), "R&D");
}

} // namespace
} // namespace ambrel
