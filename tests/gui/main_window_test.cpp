// The main window: start-up from the settings file, conversion triggers, the keystroke
// filter, Enter, Escape, the close request and File > Exit.
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "shared/catalogue_change.h"
#include "settings/custom_data.h"
#include "main_window_fixture.h"
#include "res/resource_ids.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using namespace res;
using test_support::MainWindowTest;
using test_support::WindowDriver;

// Gives the catalogue as it is before settings or custom entries change it. It is built on the
// first call and shared as a constant, so expected names and counts do not depend on
// state.catalogue, which the running window may have changed.
const Catalogue& BuiltIn() {
    static const Catalogue catalogue;
    return catalogue;
}

QStringList Entries(const QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i) {
        entries << combo->itemText(i);
    }
    return entries;
}

QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->item(i)->text();
    }
    return entries;
}

// Works on its own copy. Names that differ only in case count as equal and keep their order: b, A,
// a becomes A, a, b.
QStringList SortedCaseInsensitive(QStringList list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

TEST_F(MainWindowTest, FirstStartWithoutSettingsFile) {
    Start();
    QStringList visible;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (BuiltIn().CategoryVisible[std::size_t(row)]) {
            visible << QString::fromStdString(BuiltIn().UnitNames[std::size_t(row)][0]);
        }
    }
    EXPECT_EQ(Entries(category()), SortedCaseInsensitive(visible));
    EXPECT_EQ(category()->currentText(), "Acceleration");
    EXPECT_EQ(Entries(listFrom()), SortedCaseInsensitive(Entries(listFrom())));
    EXPECT_EQ(listFrom()->selectedItems().value(0), listFrom()->item(0));
    EXPECT_EQ(listTo()->selectedItems().value(0), listTo()->item(0));
    EXPECT_EQ(input()->text(), "1");
    // Both lists stand at the same first unit, so the start value 1 converts to itself.
    EXPECT_EQ(output()->text(), "1");
    EXPECT_EQ(labelFrom(), listFrom()->item(0)->text());
    EXPECT_EQ(labelTo(), listTo()->item(0)->text());
    EXPECT_FALSE(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Centred on the screen, frame included, once the window manager has framed it.
    const auto centred = [this] {
        const QPoint off = window()->frameGeometry().center() - window()->screen()->availableGeometry().center();
        // One pixel of slack is needed because QRect::center works in whole numbers: a width of
        // 1024 from 0 gives (0 + 1023) / 2 = 511, while the true middle is 511.5. The wait below
        // repeats the check until the window has settled.
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(centred))
        << "frame at " << window()->frameGeometry().x() << "," << window()->frameGeometry().y();
    EXPECT_EQ(window()->windowTitle(), "Ambrel Unit Converter");
    EXPECT_FALSE(std::filesystem::exists(SettingsPath())) << "start-up wrote the settings file";
}

// One start of the window from stored values. The settings hold the lines below the [Settings]
// header, which the test puts in front. A name that matches no row falls back to Acceleration
// while the stored units still apply: in the last case LastUnitFrom=1 selects row 1 there.
struct RememberCase {
    const char* what;
    const char* settings;
    const char* category;
    int fromRow; // expected selected position, -1 for none
    int toRow;
};

// clang-format off
const RememberCase kRememberCases[] = {
    {"in range", "RememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=3\r\nLastUnitTo=5\r\n",
     "Distance", 3, 5},
    {"lower-case true does not count", "RememberCategory=true\r\nLastCategory=Distance\r\nLastUnitFrom=3\r\n",
     "Acceleration", 0, 0},
    {"from -1 resets both", "RememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=-1\r\nLastUnitTo=5\r\n",
     "Distance", 0, 0},
    {"to 500 leaves no selection", "RememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=2\r\nLastUnitTo=500\r\n",
     "Distance", 2, -1},
    {"a prefix of another name", "RememberCategory=TRUE\r\nLastCategory=Angle\r\n", "Angle", 0, 0},
    {"a name no row has", "RememberCategory=TRUE\r\nLastCategory=Nothing\r\nLastUnitFrom=1\r\n", "Acceleration", 1, 0},
};
// clang-format on

TEST_F(MainWindowTest, RemembersTheLastCategoryAndUnits) {
    for (const RememberCase& c : kRememberCases) {
        SCOPED_TRACE(c.what);
        WriteSettings(std::string("[Settings]\r\n") + c.settings);
        // The cases share one fixture, so the state has to go back to its defaults before Start
        // reads the file; otherwise values restored by the previous case could pass for values of
        // this one.
        state = SharedState();
        Start();
        const WindowDriver user = User();
        EXPECT_EQ(user.Text(IDC_CATEGORY), c.category);
        EXPECT_EQ(user.Selection(IDC_UNITS_FROM), c.fromRow);
        // A stored row of 500 leaves the list without a selection, read back as -1; max(0, -1)
        // below then picks entry 0 for the label check.
        EXPECT_EQ(user.Selection(IDC_UNITS_TO), c.toRow);
        // Without a selection the output unit is the list's first entry.
        EXPECT_EQ(user.Text(IDC_LABEL_TO), user.Entries(IDC_UNITS_TO).at(std::size_t(std::max(0, c.toRow))));
        EXPECT_EQ(user.Text(IDC_LABEL_FROM), user.Entries(IDC_UNITS_FROM).at(std::size_t(c.fromRow)));
    }
}

struct UnlistedCase {
    const char* what;
    const char* settings;
    const char* shownRow; // the row whose units the lists hold, nullptr for the free-row marker
};

// A stored category that the list does not hold: the first entry stays selected while the unit
// lists and the conversion use the row found by name.
const UnlistedCase kUnlistedCases[] = {
    {"hidden after it was stored",
     "[Distance]\r\nVisibility=0\r\n[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n", "Distance"},
    {"the free-row marker", "[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Custom\r\n", nullptr},
};

TEST_F(MainWindowTest, ARestoredCategoryThatIsNotListed) {
    for (const UnlistedCase& c : kUnlistedCases) {
        SCOPED_TRACE(c.what);
        WriteSettings(c.settings);
        state = SharedState();
        Start();
        // The box cannot show a category it does not hold, so it stays at its first entry while
        // the unit lists follow the stored name. Box and lists disagree in these cases.
        EXPECT_EQ(category()->currentText(), "Acceleration");
        if (c.shownRow) {
            const int row = *FindCategoryByName(BuiltIn(), c.shownRow);
            EXPECT_EQ(listFrom()->count(), UnitCount(BuiltIn(), row));
            EXPECT_EQ(labelFrom(), SelectedText(listFrom()));
            EXPECT_EQ(output()->text(), "1");
        } else {
            // A free row carries the name Custom and has no units, so the lookup by name ends at
            // an empty row: no entries, no label and no converted value.
            EXPECT_EQ(listFrom()->count(), 0);
            EXPECT_EQ(listTo()->count(), 0);
            EXPECT_EQ(output()->text(), "");
            EXPECT_EQ(labelFrom(), "");
        }
    }
}

// In the application's modal run, also when the window showed itself on top while it started.
TEST_F(MainWindowTest, TheCategoryListHasTheFocusOnceShown) {
    for (const char* settings : {"", "[Settings]\r\nOnTop=TRUE\r\n"}) {
        SCOPED_TRACE(settings);
        WriteSettings(settings);
        state = SharedState();
        // Start is not used, because InitInstance makes the window itself and returns only when it
        // has ended. The checks are therefore queued before the call and run inside its event
        // loop.
        profile = std::make_unique<ProfileStore>(SettingsPath());
        app = std::make_unique<CConverterApp>(*profile, state);
        QTimer::singleShot(0, [&] {
            QWidget* window = platform::WidgetOf(*app->m_pMainWnd);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            EXPECT_EQ(QApplication::focusWidget(),
                      platform::DlgItemWidget(*static_cast<platform::CDialog*>(app->m_pMainWnd), IDC_CATEGORY));
            EXPECT_TRUE(platform::WidgetOf(*app->m_pMainWnd)->testAttribute(Qt::WA_KeyboardFocusChange));
            // Closing ends the modal run; without it InitInstance would not return and the test
            // would hang.
            window->close();
        });
        app->InitInstance();
    }
}

TEST_F(MainWindowTest, TabAndShiftTabGoThroughTheFiveControlsInOrder) {
    Start();
    const std::vector<QWidget*> order = {category(), listFrom(), listTo(), input(), output()};
    category()->setFocus();
    // The focus starts at order[0], so step 1 leads to index 1 and step 5 wraps round: 5 % 5 = 0,
    // the category box again.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[step % order.size()]) << "Tab " << step;
    }
    // The condition lowers step before the body runs, so the indices are 4, 3, 2, 1, 0: the first
    // step back wraps from the category box to the output box.
    for (std::size_t step = order.size(); step-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[step]) << "Shift+Tab to " << step;
    }
}

TEST_F(MainWindowTest, OutOfRangeFormatAndPrecisionAreIgnored) {
    for (const char* settings : {"Format=4\r\nPrecision=0\r\n", "Format=-1\r\nPrecision=10\r\n"}) {
        WriteSettings(std::string("[Settings]\r\n") + settings);
        state = SharedState();
        Start();
        EXPECT_EQ(state.resultStyle.format, 0);
        EXPECT_EQ(state.resultStyle.precision, 5);
    }
    // Accepted values show that these keys are read at all, which the defaults above cannot: with
    // precision 3 the converted 1 appears as 1.000.
    WriteSettings("[Settings]\r\nFormat=2\r\nPrecision=3\r\n");
    state = SharedState();
    Start();
    EXPECT_EQ(User().Text(IDC_OUTPUT), "1.000");
}

TEST_F(MainWindowTest, AllCategoriesHiddenLeavesTheListEmptyAndShowsRowZero) {
    std::string settings;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        settings += "[" + BuiltIn().UnitNames[std::size_t(row)][0] + "]\r\nVisibility=0\r\n";
    }
    WriteSettings(settings);
    Start();
    const WindowDriver user = User();
    EXPECT_TRUE(user.Entries(IDC_CATEGORY).empty());
    EXPECT_EQ(user.Selection(IDC_CATEGORY), -1);
    // With nothing to select, the unit lists still hold row 0 and the conversion uses it, so the
    // output is 1 and not empty.
    EXPECT_EQ(std::ssize(user.Entries(IDC_UNITS_FROM)), UnitCount(BuiltIn(), 0));
    EXPECT_EQ(user.Text(IDC_OUTPUT), "1");
}

TEST_F(MainWindowTest, ConvertsAtEveryChange) {
    Start();
    const int distance = category()->findText("Distance");
    category()->setFocus();
    // Choosing by keyboard in the closed list, as a user does.
    QTest::keyClick(category(), Qt::Key_Home);
    // Home puts the selection at index 0, so counting down reaches the wanted entry one key at a
    // time. Were the name not found, distance would be -1, the loop would not run and the
    // assertion after it would stop the test.
    while (category()->currentIndex() < distance) {
        QTest::keyClick(category(), Qt::Key_Down);
    }
    ASSERT_EQ(category()->currentText(), "Distance");
    EXPECT_EQ(SelectedText(listFrom()), listFrom()->item(0)->text());
    // Clicks an entry by its text. It is scrolled into view first, because visualItemRect gives
    // viewport coordinates and a hidden entry would lie outside the visible part. The click goes
    // to the viewport, which receives the mouse events of the list.
    const auto click = [](QListWidget* list, const QString& text) {
        QListWidgetItem* found = list->findItems(text, Qt::MatchExactly).value(0);
        ASSERT_NE(found, nullptr) << text.toStdString();
        list->scrollToItem(found);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found).center());
    };
    click(listFrom(), "Miles");
    click(listTo(), "Kilometers");
    // One mile is 1.609344 kilometers; typing 0 after the 1 makes the input 10 and the output ten
    // times as much.
    EXPECT_EQ(output()->text(), "1.609344");
    EXPECT_EQ(labelFrom(), "Miles");
    EXPECT_EQ(labelTo(), "Kilometers");
    TypeInput("0");
    EXPECT_EQ(output()->text(), "16.09344");
    EXPECT_EQ(input()->text(), "10");

    // Another category: both lists start again at their alphabetically first unit.
    category()->setFocus();
    QTest::keyClick(category(), Qt::Key_Down);
    ASSERT_NE(category()->currentText(), "Distance");
    EXPECT_EQ(listFrom()->selectedItems().value(0), listFrom()->item(0));
    EXPECT_EQ(listTo()->selectedItems().value(0), listTo()->item(0));
    // The input keeps its 10, and two equal units give it back unchanged.
    EXPECT_EQ(output()->text(), "10");
    EXPECT_EQ(labelTo(), listTo()->item(0)->text());
}

// One key press at the input box. The text is what the platform delivers with the key, and it
// varies: Backspace may come with no text or with a control character.
struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    const char* after; // the input box after the key, starting from "12" with the caret at the end
};

// Offscreen-style and X-style texts for the same keys.
const KeyCase kKeyCases[] = {
    {"a", Qt::Key_A, Qt::NoModifier, "a", "12"},
    {"space", Qt::Key_Space, Qt::NoModifier, " ", "12"},
    {"comma", Qt::Key_Comma, Qt::NoModifier, ",", "12"},
    {"E", Qt::Key_E, Qt::ShiftModifier, "E", "12E"},
    {"e", Qt::Key_E, Qt::NoModifier, "e", "12e"},
    {"slash", Qt::Key_Slash, Qt::NoModifier, "/", "12/"},
    {"backspace", Qt::Key_Backspace, Qt::NoModifier, "", "1"},
    {"backspace X", Qt::Key_Backspace, Qt::NoModifier, "\b", "1"},
    {"ctrl+v offscreen", Qt::Key_V, Qt::ControlModifier, "v", "12"},
    {"ctrl+v X", Qt::Key_V, Qt::ControlModifier, "\x16", "12"},
    {"ctrl+backspace offscreen", Qt::Key_Backspace, Qt::ControlModifier, "", "12"},
    {"ctrl+backspace X", Qt::Key_Backspace, Qt::ControlModifier, "\x7f", "12"},
};

TEST_F(MainWindowTest, TheInputBoxTakesOnlyTheCharactersOfAValue) {
    Start();
    // The digits in the clipboard would show up in the box if Ctrl+V pasted.
    QGuiApplication::clipboard()->setText("345abc");
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        input()->setText("12");
        input()->setFocus();
        QTest::keyClick(input(), c.key, c.modifiers); // offscreen texts
        // This event is built by hand because QTest derives the text from the key, while the case
        // needs exactly the text in c.text.
        QKeyEvent xStyle(QEvent::KeyPress, c.key, c.modifiers, c.text);
        input()->setText("12");
        QApplication::sendEvent(input(), &xStyle);
        EXPECT_EQ(input()->text(), c.after);
    }
    // Delete and the arrows keep working.
    input()->setText("123");
    input()->setCursorPosition(0);
    QTest::keyClick(input(), Qt::Key_Right);
    // Delete brings the same text here as Ctrl+Backspace does in the table's X case, where the box
    // stays unchanged, so the text alone cannot decide what is dropped. The caret stands after the
    // 1: the 2 goes first, then the 3.
    QKeyEvent deleteX(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, "\x7f");
    QApplication::sendEvent(input(), &deleteX);
    EXPECT_EQ(input()->text(), "13");
    QTest::keyClick(input(), Qt::Key_Delete);
    EXPECT_EQ(input()->text(), "1");
    EXPECT_EQ(output()->text(), "1");
}

// The box's own copy, cut, undo and select-all keys type control characters, which the filter
// drops.
TEST_F(MainWindowTest, TheInputBoxEditingShortcutsAreDropped) {
    Start();
    TypeInput("23");
    // A known clipboard text: a working copy or cut would replace it.
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(input(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(input()->text(), "123") << "Ctrl+Z undid the typing";
    // Selected by a call, since Ctrl+A is among the dropped keys; copy and cut need a selection to
    // have an effect.
    input()->selectAll();
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_A}) {
        QTest::keyClick(input(), key, Qt::ControlModifier);
    }
    EXPECT_EQ(input()->text(), "123");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(MainWindowTest, ContextMenuPasteIsNotFilteredAndConverts) {
    Start();
    QGuiApplication::clipboard()->setText("2x");
    // With the start value selected, the paste replaces it instead of adding to it.
    input()->selectAll();
    std::unique_ptr<QMenu> menu(input()->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // The action's text can go on with the shortcut after a tab, so only its beginning is
        // compared.
        if (action->text().startsWith("&Paste")) {
            action->trigger();
        }
    }
    EXPECT_EQ(input()->text(), "2x");
    // The x stays in the box but takes no part in the value: 2x converts as 2.
    EXPECT_EQ(output()->text(), "2");
}

TEST_F(MainWindowTest, EnterDoesNothingInAnyControl) {
    Start();
    for (QWidget* control :
         {static_cast<QWidget*>(category()), static_cast<QWidget*>(listFrom()), static_cast<QWidget*>(listTo()),
          static_cast<QWidget*>(input()), static_cast<QWidget*>(output())}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(dialog->GetModalResult(), -1);
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(MainWindowTest, EscapeEndsTheWindowAndWritesNothing) {
    WriteSettings("[Settings]\r\nFormat=1\r\n");
    const std::string before = ReadSettings();
    for (int id : {IDC_CATEGORY, IDC_UNITS_FROM, IDC_UNITS_TO, IDC_INPUT, IDC_OUTPUT}) {
        SCOPED_TRACE(id);
        state = SharedState();
        Start();
        User().Press(id, platform::VK_ESCAPE);
        EXPECT_FALSE(dialog->IsWindowVisible());
        EXPECT_EQ(dialog->GetModalResult(), platform::IDCANCEL);
        EXPECT_EQ(ReadSettings(), before);
    }
}

// The Visibility keys in the order of the built-in rows, in the section/key form that KeysInOrder
// gives, ready to be added to the end of an expected list.
std::vector<std::string> VisibilityKeys() {
    std::vector<std::string> keys;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        keys.push_back(BuiltIn().UnitNames[std::size_t(row)][0] + "/Visibility");
    }
    return keys;
}

TEST_F(MainWindowTest, TheCloseRequestWritesTheKeysInOrder) {
    // There is no settings file yet, and the store puts new keys at the end, so the order in the
    // file is the order of writing: the Settings keys first, with LastUnitTo before LastUnitFrom,
    // then the visibility of the built-in rows.
    Start();
    listTo()->setCurrentRow(2); // what the user sees is read at close, not remembered earlier
    window()->close();
    EXPECT_FALSE(window()->isVisible());
    std::vector<std::string> expected = {"Settings/Format",       "Settings/Precision",  "Settings/Denominator",
                                         "Settings/LastCategory", "Settings/LastUnitTo", "Settings/LastUnitFrom"};
    const std::vector<std::string> visibility = VisibilityKeys();
    expected.insert(expected.end(), visibility.begin(), visibility.end());
    EXPECT_EQ(KeysInOrder(), expected);
    EXPECT_NE(ReadSettings().find("LastCategory=Acceleration\r\nLastUnitTo=2\r\nLastUnitFrom=0\r\n"),
              std::string::npos);
}

TEST_F(MainWindowTest, OnTopPlacesTheWindowAt150AndKeepsItAbove) {
    WriteSettings("[Settings]\r\nOnTop=TRUE\r\n");
    Start();
    EXPECT_TRUE(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window()->pos(), QPoint(150, 150));
}

TEST_F(MainWindowTest, FileExitWritesOnlyItsKeys) {
    Start();
    MenuAction("&File", "&Exit")->trigger();
    EXPECT_FALSE(window()->isVisible());
    // Unlike the close request, this way out leaves the category and the units unwritten.
    std::vector<std::string> expected = {"Settings/Format", "Settings/Precision", "Settings/Denominator"};
    const std::vector<std::string> visibility = VisibilityKeys();
    expected.insert(expected.end(), visibility.begin(), visibility.end());
    EXPECT_EQ(KeysInOrder(), expected);
}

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
             // MenuAction cannot serve here: it reads the fixture's dialog, which this test leaves
             // empty because the application makes the window. The first entry of the File menu is
             // taken to be Exit.
             for (QAction* top : window->findChild<QMenuBar*>()->actions()) {
                 if (top->text() == "&File") {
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
        // Keys from the previous case must not remain, since the comparison at the end takes in
        // the whole file.
        std::filesystem::remove(SettingsPath());
        state = SharedState();
        profile = std::make_unique<ProfileStore>(SettingsPath());
        app = std::make_unique<CConverterApp>(*profile, state);
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(app->m_pMainWnd, nullptr);
            QWidget* window = platform::WidgetOf(*app->m_pMainWnd);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            // The assertions above leave only the lambda, so this flag is what shows afterwards
            // that the case was really carried out.
            ran = true;
            c.end(window);
        });
        EXPECT_EQ(app->InitInstance(), platform::FALSE);
        EXPECT_TRUE(ran);
        EXPECT_EQ(app->m_pMainWnd, nullptr);
        std::vector<std::string> expected = c.settingsKeys;
        if (c.visibilityWritten) {
            const std::vector<std::string> visibility = VisibilityKeys();
            expected.insert(expected.end(), visibility.begin(), visibility.end());
        }
        EXPECT_EQ(KeysInOrder(), expected);
    }
}

TEST_F(MainWindowTest, FileExitKeepsTheCategoryStoredByTheLastClose) {
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitTo=1\r\n");
    Start();
    category()->setCurrentIndex(category()->findText("Time"));
    // The handler is called directly, so the switch does not depend on setCurrentIndex sending a
    // notification.
    dialog->OnSelchangeCategory();
    MenuAction("&File", "&Exit")->trigger();
    // The second start must get its values from the file, so the state is reset. Exit has not
    // stored Time, and Distance with unit row 1 comes back.
    state = SharedState();
    Start();
    EXPECT_EQ(category()->currentText(), "Distance");
    EXPECT_EQ(listTo()->currentRow(), 1);
}

TEST_F(MainWindowTest, CatalogueChangeNotifications) {
    Start();
    AddCustomCategory(state.catalogue, *profile, "zeta");
    // The name is added as zeta and listed as Zeta; the row number found here goes with the
    // messages below.
    const int row = *FindCategoryByName(state.catalogue, "Zeta");
    category()->setCurrentIndex(category()->findText("Distance"));
    dialog->OnSelchangeCategory();

    EXPECT_EQ(dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::CategoryAdded)), 0);
    EXPECT_GE(category()->findText("Zeta"), 0);
    EXPECT_EQ(category()->currentText(), "Distance") << "adding changed the selection";

    AddCustomUnit(state.catalogue, *profile, row, "Foo", "1", "");
    // The message tells the window how to refresh, while the units are read from the catalogue:
    // Foo was added, yet UnitRemoved selects Zeta and shows it.
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::UnitRemoved));
    EXPECT_EQ(category()->currentText(), "Zeta");
    EXPECT_EQ(Entries(listFrom()), QStringList{"Foo"});

    RemoveCustomCategory(state.catalogue, *profile, "Zeta");
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::CategoryRemoved));
    EXPECT_EQ(category()->findText("Zeta"), -1);
    EXPECT_EQ(category()->currentIndex(), -1) << "removing the shown category leaves no selection";
    // The row itself stays, with its name back at Custom, so it counts as free again.
    EXPECT_EQ(state.catalogue.UnitNames[std::size_t(row)][0], "Custom");
    EXPECT_EQ(Entries(listFrom()), QStringList{"Foo"}) << "the unit lists wait for the user";

    category()->setCurrentIndex(category()->findText("Distance"));
    dialog->OnSelchangeCategory();
    // A row other than the first, so that the rebuild shows itself by the return to row 0.
    listFrom()->setCurrentRow(3);
    dialog->SendMessage(WM_CATALOGUECHANGED, 0,
                        LPARAM(CatalogueChange::UnitAdded)); // a unit added elsewhere: rebuild what is shown
    EXPECT_EQ(category()->currentText(), "Distance");
    EXPECT_EQ(listFrom()->currentRow(), 0);
    dialog->SendMessage(WM_CATALOGUECHANGED, 0, 7);
    EXPECT_EQ(category()->currentText(), "Distance");
}

TEST_F(MainWindowTest, UnitRemovedFromAHiddenCategoryRebuildsTheListsAndKeepsTheSelection) {
    WriteSettings("[Time]\r\nVisibility=0\r\n");
    Start();
    // Time is hidden and so not in the category box; it cannot be selected as Zeta is in the test
    // above, and Acceleration stays.
    const int time = *FindCategoryByName(state.catalogue, "Time");
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(time), LPARAM(CatalogueChange::UnitRemoved));
    EXPECT_EQ(category()->currentText(), "Acceleration");
    EXPECT_EQ(listFrom()->currentRow(), 0);
}

TEST_F(MainWindowTest, ACategoryWithoutUnitsShowsAnEmptyOutput) {
    Start();
    AddCustomCategory(state.catalogue, *profile, "empty");
    const int row = *FindCategoryByName(state.catalogue, "Empty");
    // This message puts the new category into the box; findText below relies on it being there.
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::CategoryAdded));
    category()->setCurrentIndex(category()->findText("Empty"));
    dialog->OnSelchangeCategory();
    EXPECT_EQ(listFrom()->count(), 0);
    EXPECT_EQ(output()->text(), "");
    EXPECT_EQ(labelFrom(), "");
    EXPECT_EQ(labelTo(), "");
}

} // namespace
} // namespace ambrel
