// The main window as a user drives it: start-up from the settings file, conversion at every
// change, the input box's key filter, Tab, Enter, Escape, the close request, File > Exit and
// the Custom page's notifications.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "res/resource_ids.h"
#include "settings/custom_data.h"
#include "shared/catalogue_change.h"
#include "tests/behaviour/main_window_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;
using MainWindowTest = MainWindowFixture;

// The order of the window's sorted lists for plain ASCII names: letter case does not count,
// equal names keep their order.
std::vector<CString> SortedCaseInsensitive(std::vector<CString> names) {
    // Folds a copy, so the names themselves keep their spelling. The parameter is unsigned char
    // because std::tolower is undefined for negative values, which a plain char may hold.
    const auto lower = [](const CString& text) {
        CString folded = text;
        std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return folded;
    };
    // `lower` is a projection: names are compared by their folded form but moved as they are.
    // "angle", "Area" stays in this order, although plain byte order would put "Area" first.
    std::ranges::stable_sort(names, {}, lower);
    return names;
}

TEST_F(MainWindowTest, FirstStartWithoutSettingsFile) {
    Start();
    const WindowDriver user = User();
    std::vector<CString> visible;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        // The expected list comes from the built-in catalogue's own flags, so it follows when a
        // category is added or hidden there.
        if (BuiltIn().CategoryVisible[std::size_t(row)]) {
            visible.push_back(BuiltIn().UnitNames[std::size_t(row)][0]);
        }
    }
    EXPECT_EQ(user.Entries(IDC_CATEGORY), SortedCaseInsensitive(visible));
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Acceleration");
    const std::vector<CString> units = user.Entries(IDC_UNITS_FROM);
    ASSERT_FALSE(units.empty());
    // The list is compared with a sorted copy of itself. The sort is stable, so a list already in
    // order comes back unchanged, equal names included.
    EXPECT_EQ(units, SortedCaseInsensitive(units));
    EXPECT_EQ(user.Selection(IDC_UNITS_FROM), 0);
    EXPECT_EQ(user.Selection(IDC_UNITS_TO), 0);
    EXPECT_EQ(user.Text(IDC_INPUT), "1");
    // Both unit lists stand on the same first unit, so the value converts to itself.
    EXPECT_EQ(user.Text(IDC_OUTPUT), "1");
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), units.front());
    EXPECT_EQ(user.Text(IDC_LABEL_TO), user.Entries(IDC_UNITS_TO).at(0));
    EXPECT_EQ(dialog->GetWindowText(), "Ambrel Unit Converter");
    // Starting may read the settings but must not create the file.
    EXPECT_FALSE(std::filesystem::exists(SettingsPath())) << "start-up wrote the settings file";
}

// `settings` is the body of the [Settings] section; the test puts the header before it. Positions
// are counted in the sorted unit lists.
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
    // The stored name and the stored positions are handled separately: in the last case no row has
    // the name, so the category falls back to Acceleration, yet position 1 is still selected in
    // its input list.
    for (const RememberCase& c : kRememberCases) {
        SCOPED_TRACE(c.what);
        WriteSettings(std::string("[Settings]\r\n") + c.settings);
        // The shared state belongs to the fixture and outlives a window. Without a fresh one, each
        // start would begin with what the case before had loaded.
        state = SharedState();
        Start();
        const WindowDriver user = User();
        EXPECT_EQ(user.Text(IDC_CATEGORY), c.category);
        EXPECT_EQ(user.Selection(IDC_UNITS_FROM), c.fromRow);
        EXPECT_EQ(user.Selection(IDC_UNITS_TO), c.toRow);
        // Without a selection the output unit is the list's first entry.
        EXPECT_EQ(user.Text(IDC_LABEL_TO), user.Entries(IDC_UNITS_TO).at(std::size_t(std::max(0, c.toRow))));
        // Needs a case with an input selection, which each one here has: -1 would turn into a huge
        // index and at() would throw.
        EXPECT_EQ(user.Text(IDC_LABEL_FROM), user.Entries(IDC_UNITS_FROM).at(std::size_t(c.fromRow)));
    }
}

// A unit list without a selection, whether it came up so or lost it to Swap Units: Down there
// takes its first entry, and the conversion follows.
TEST_F(MainWindowTest, DownInAUnitListWithoutSelectionTakesItsFirstEntry) {
    // Position 500 is beyond the end of the list, so the output list comes up without a selection,
    // while 13 is a valid input position.
    const char* settings =
        "[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=13\r\nLastUnitTo=500\r\n";
    struct Way {
        const char* what;
        int list;
        bool swapFirst; // Swap Units from the input box gives the input list the output's none
    };
    for (const Way& way : {Way{"as the window came up", IDC_UNITS_TO, false},
                           Way{"after Swap Units took its selection", IDC_UNITS_FROM, true}}) {
        SCOPED_TRACE(way.what);
        WriteSettings(settings);
        state = SharedState();
        Start();
        WindowDriver user = User();
        if (way.swapFirst) {
            // The swap passes the missing selection on to the input list, and the output list gets
            // position 13.
            user.Press(IDC_INPUT, 'S', FALT);
        }
        // Without this starting point the test would prove nothing: Down from entry 0 would move
        // to entry 1.
        ASSERT_EQ(user.Selection(way.list), -1);
        user.Press(way.list, VK_DOWN);
        const CString first = user.Entries(way.list).at(0);
        EXPECT_EQ(user.Text(way.list), first);
        // The label is written by the conversion, so it shows that the new selection was used and
        // not just displayed.
        EXPECT_EQ(user.Text(way.list == IDC_UNITS_TO ? IDC_LABEL_TO : IDC_LABEL_FROM), first);
    }
}

// `settings` is a whole file here, section headers included, since a case may need more than one
// section.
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
        const WindowDriver user = User();
        EXPECT_EQ(user.Text(IDC_CATEGORY), "Acceleration");
        if (c.shownRow) {
            // The result is dereferenced unchecked, so `shownRow` has to name a built-in category.
            const int row = *FindCategoryByName(BuiltIn(), c.shownRow);
            // The category box says Acceleration, but the number of units is that of the stored
            // category's row.
            EXPECT_EQ(std::ssize(user.Entries(IDC_UNITS_FROM)), UnitCount(BuiltIn(), row));
            EXPECT_EQ(user.Text(IDC_LABEL_FROM), user.Text(IDC_UNITS_FROM));
            EXPECT_EQ(user.Text(IDC_OUTPUT), "1");
        } else {
            // "Custom" is the name a free row carries. Such a row is found by name like another,
            // but it has no units, so lists, output and label stay empty.
            EXPECT_TRUE(user.Entries(IDC_UNITS_FROM).empty());
            EXPECT_TRUE(user.Entries(IDC_UNITS_TO).empty());
            EXPECT_EQ(user.Text(IDC_OUTPUT), "");
            EXPECT_EQ(user.Text(IDC_LABEL_FROM), "");
        }
    }
}

// Also when the window put itself on top while it started.
TEST_F(MainWindowTest, TheCategoryListHasTheFocusOnceShown) {
    for (const char* settings : {"", "[Settings]\r\nOnTop=TRUE\r\n"}) {
        SCOPED_TRACE(settings);
        WriteSettings(settings);
        state = SharedState();
        Start();
        EXPECT_TRUE(User().HasFocus(IDC_CATEGORY));
    }
}

TEST_F(MainWindowTest, TabAndShiftTabGoThroughTheFiveControlsInOrder) {
    Start();
    WindowDriver user = User();
    const std::vector<int> order = {IDC_CATEGORY, IDC_UNITS_FROM, IDC_UNITS_TO, IDC_INPUT, IDC_OUTPUT};
    // Press names the control it starts from; the later steps use PressOnFocus, so that each Tab
    // starts where the one before ended.
    user.Press(IDC_CATEGORY, VK_TAB);
    EXPECT_EQ(user.Focused(), order[1]) << "Tab 1";
    // Runs one step past the last control: at step 5 the index is 5 % 5 = 0, which is the category
    // list again.
    for (std::size_t step = 2; step <= order.size(); ++step) {
        user.PressOnFocus(VK_TAB);
        EXPECT_EQ(user.Focused(), order[step % order.size()]) << "Tab " << step;
    }
    // The test compares before it decrements, so the body sees 4, 3, 2, 1, 0 and the unsigned
    // counter never wraps inside it. The first Shift+Tab goes from the category list back to the
    // output box.
    for (std::size_t step = order.size(); step-- > 0;) {
        user.PressOnFocus(VK_TAB, FSHIFT);
        EXPECT_EQ(user.Focused(), order[step]) << "Shift+Tab to " << step;
    }
}

TEST_F(MainWindowTest, OutOfRangeFormatAndPrecisionAreIgnored) {
    // Both values of each file are out of range, and the checks below expect the defaults, format
    // 0 and precision 5, to stand.
    for (const char* settings : {"Format=5\r\nPrecision=0\r\n", "Format=-1\r\nPrecision=10\r\n"}) {
        WriteSettings(std::string("[Settings]\r\n") + settings);
        state = SharedState();
        Start();
        EXPECT_EQ(state.resultStyle.format, 0);
        EXPECT_EQ(state.resultStyle.precision, 5);
    }
    // The counterpart with accepted values: it shows that the two keys are read at all, so the
    // defaults above come from the range check. Three decimals turn 1 into "1.000".
    WriteSettings("[Settings]\r\nFormat=2\r\nPrecision=3\r\n");
    state = SharedState();
    Start();
    EXPECT_EQ(User().Text(IDC_OUTPUT), "1.000");
}

TEST_F(MainWindowTest, AllCategoriesHiddenLeavesTheListEmptyAndShowsRowZero) {
    std::string settings;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        // A category's settings section bears the category's name, which is entry 0 of its row in
        // UnitNames.
        settings += "[" + BuiltIn().UnitNames[std::size_t(row)][0] + "]\r\nVisibility=0\r\n";
    }
    WriteSettings(settings);
    Start();
    const WindowDriver user = User();
    EXPECT_TRUE(user.Entries(IDC_CATEGORY).empty());
    EXPECT_EQ(user.Selection(IDC_CATEGORY), -1);
    // With nothing selected in the category list, the unit lists are still filled, from row 0, and
    // the conversion runs on them.
    EXPECT_EQ(std::ssize(user.Entries(IDC_UNITS_FROM)), UnitCount(BuiltIn(), 0));
    EXPECT_EQ(user.Text(IDC_OUTPUT), "1");
}

TEST_F(MainWindowTest, ConvertsAtEveryChange) {
    Start();
    WindowDriver user = User();
    user.Pick(IDC_CATEGORY, "Distance");
    ASSERT_EQ(user.Text(IDC_CATEGORY), "Distance");
    // Choosing a category puts the unit lists on their first entries, so the clicks below start
    // from a known state.
    EXPECT_EQ(user.Selection(IDC_UNITS_FROM), 0);
    user.ClickEntry(IDC_UNITS_FROM, "Miles");
    user.ClickEntry(IDC_UNITS_TO, "Kilometers");
    EXPECT_EQ(user.Text(IDC_OUTPUT), "1.609344");
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), "Miles");
    EXPECT_EQ(user.Text(IDC_LABEL_TO), "Kilometers");
    user.Retype(IDC_INPUT, "10");
    // 10 * 1.609344 = 16.09344, updated by the typing alone, without Enter or a button.
    EXPECT_EQ(user.Text(IDC_OUTPUT), "16.09344");
    EXPECT_EQ(user.Text(IDC_INPUT), "10");

    // Another category: both lists start again at their alphabetically first unit.
    user.Press(IDC_CATEGORY, VK_DOWN);
    // If Down had not moved the selection, the checks below would look at Distance instead of a
    // new category.
    ASSERT_NE(user.Text(IDC_CATEGORY), "Distance");
    EXPECT_EQ(user.Selection(IDC_UNITS_FROM), 0);
    EXPECT_EQ(user.Selection(IDC_UNITS_TO), 0);
    // The typed 10 survives the change of category, and both lists are back on the same first
    // unit, so the result is 10 too.
    EXPECT_EQ(user.Text(IDC_OUTPUT), "10");
    EXPECT_EQ(user.Text(IDC_LABEL_TO), user.Entries(IDC_UNITS_TO).at(0));
}

struct TypedCase {
    const char* what;
    const char* typed; // after "12"
    const char* after;
};

// The filter judges single characters and not the number they form: "+-.3" passes whole although
// "12+-.3" is no value. Rejected characters are dropped and the text before them stays.
const TypedCase kTypedCases[] = {
    {"a", "a", "12"},
    {"space", " ", "12"},
    {"comma", ",", "12"},
    {"E", "E", "12E"},
    {"e", "e", "12e"},
    {"slash", "/", "12/"},
    {"signs, point, digit", "+-.3", "12+-.3"},
    // Characters beyond ASCII, some of them with the number of a digit, a sign or "e" in their low
    // byte (U+0431, U+042B, U+0565): the filter looks at the whole character.
    {"Cyrillic and Armenian", "бЫե", "12"},
    {"Japanese", "長さ", "12"},
    {"a Latin letter of Windows-1252", "é", "12"},
};

struct PressedCase {
    const char* what;
    UINT key;
    unsigned modifiers;
    const char* after; // the input box after the key, starting from "12" with the caret at the end
};

// With Ctrl a letter types its control character and Backspace the delete character.
const PressedCase kPressedCases[] = {
    {"backspace", VK_BACK, 0, "1"},
    {"ctrl+v", 'V', FCONTROL, "12"},
    {"ctrl+backspace", VK_BACK, FCONTROL, "12"},
};

TEST_F(MainWindowTest, TheInputBoxTakesOnlyTheCharactersOfAValue) {
    Start();
    WindowDriver user = User();
    // Begins with digits, which the filter would let through, so a paste by Ctrl+V could not go
    // unnoticed.
    SetClipboardText("345abc");
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.what);
        // Retype replaces the whole text, so no case depends on what the one before left.
        user.Retype(IDC_INPUT, std::string("12") + c.typed);
        EXPECT_EQ(user.Text(IDC_INPUT), c.after);
    }
    for (const PressedCase& c : kPressedCases) {
        SCOPED_TRACE(c.what);
        user.Retype(IDC_INPUT, "12");
        // The caret stands after "12" here, so Backspace removes the 2. Ctrl+V and Ctrl+Backspace
        // must leave both digits.
        user.PressOnFocus(c.key, c.modifiers);
        EXPECT_EQ(user.Text(IDC_INPUT), c.after);
    }
    // Delete and the arrows keep working.
    user.Retype(IDC_INPUT, "123");
    user.PressOnFocus(VK_HOME);
    // Home and Right put the caret between 1 and 2. The first Delete then removes the 2, leaving
    // "13", and the second the 3.
    user.PressOnFocus(VK_RIGHT);
    user.PressOnFocus(VK_DELETE);
    EXPECT_EQ(user.Text(IDC_INPUT), "13");
    user.PressOnFocus(VK_DELETE);
    EXPECT_EQ(user.Text(IDC_INPUT), "1");
    EXPECT_EQ(user.Text(IDC_OUTPUT), "1");
}

// The box's own copy, cut, undo and select-all keys type control characters, which the filter
// drops.
TEST_F(MainWindowTest, TheInputBoxEditingShortcutsAreDropped) {
    Start();
    WindowDriver user = User();
    user.Retype(IDC_INPUT, "123");
    // A known text, so that a copy or cut that did work would show as a changed clipboard.
    SetClipboardText("before");
    user.PressOnFocus('Z', FCONTROL);
    EXPECT_EQ(user.Text(IDC_INPUT), "123") << "Ctrl+Z undid the typing";
    user.PressOnFocus(VK_HOME);
    // Selects the whole text from the start to the end. Without a selection Ctrl+C and Ctrl+X
    // would have nothing to act on, and the test would pass for the wrong reason.
    user.PressOnFocus(VK_END, FSHIFT);
    for (const UINT key : {'C', 'X', 'A'}) {
        user.PressOnFocus(key, FCONTROL);
    }
    // Text and clipboard are both checked: a cut would change the two of them, a copy just the
    // clipboard.
    EXPECT_EQ(user.Text(IDC_INPUT), "123");
    EXPECT_EQ(ClipboardText(), "before");
}

TEST_F(MainWindowTest, EnterDoesNothingInAnyControl) {
    Start();
    WindowDriver user = User();
    for (int id : {IDC_CATEGORY, IDC_UNITS_FROM, IDC_UNITS_TO, IDC_INPUT, IDC_OUTPUT}) {
        user.Press(id, VK_RETURN);
    }
    EXPECT_TRUE(user.IsShown());
    // -1 stands for no result yet, so Enter neither closed the window nor set a result for later.
    EXPECT_EQ(dialog->GetModalResult(), -1);
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(MainWindowTest, EscapeEndsTheWindowAndWritesNothing) {
    // A file with content, so that a write at the end of the window would show in the comparison
    // of its bytes.
    WriteSettings("[Settings]\r\nFormat=1\r\n");
    const std::string before = ReadSettings();
    for (int id : {IDC_CATEGORY, IDC_UNITS_FROM, IDC_UNITS_TO, IDC_INPUT, IDC_OUTPUT}) {
        SCOPED_TRACE(id);
        state = SharedState();
        // Escape ends the window, so each control needs a start of its own.
        Start();
        User().Press(id, VK_ESCAPE);
        EXPECT_FALSE(User().IsShown());
        EXPECT_EQ(dialog->GetModalResult(), IDCANCEL);
        EXPECT_EQ(ReadSettings(), before);
    }
}

TEST_F(MainWindowTest, TheCloseRequestWritesTheKeysInOrder) {
    Start();
    WindowDriver user = User();
    // What the user sees is read at close, not remembered earlier.
    user.ClickEntry(IDC_UNITS_TO, user.Entries(IDC_UNITS_TO).at(2));
    user.RequestClose();
    EXPECT_FALSE(user.IsShown());
    // The file does not exist before, and the store appends each new key to its section, so the
    // order in the file is the order of writing. The output unit is written before the input unit.
    std::vector<std::string> expected = {"Settings/Format",       "Settings/Precision",  "Settings/Denominator",
                                         "Settings/LastCategory", "Settings/LastUnitTo", "Settings/LastUnitFrom"};
    const std::vector<std::string> visibility = VisibilityKeys();
    expected.insert(expected.end(), visibility.begin(), visibility.end());
    EXPECT_EQ(KeysInOrder(), expected);
    // The positions are those in the sorted lists: entry 2 was clicked for the output, and the
    // input list was never touched.
    EXPECT_NE(ReadSettings().find("LastCategory=Acceleration\r\nLastUnitTo=2\r\nLastUnitFrom=0\r\n"),
              std::string::npos);
}

TEST_F(MainWindowTest, FileExitWritesOnlyItsKeys) {
    Start();
    WindowDriver user = User();
    user.ChooseMenu({"&File", "&Exit"});
    EXPECT_FALSE(user.IsShown());
    // Compared with the close request, the last category and the two last units are absent; the
    // visibility keys follow in the same way.
    std::vector<std::string> expected = {"Settings/Format", "Settings/Precision", "Settings/Denominator"};
    const std::vector<std::string> visibility = VisibilityKeys();
    expected.insert(expected.end(), visibility.begin(), visibility.end());
    EXPECT_EQ(KeysInOrder(), expected);
}

TEST_F(MainWindowTest, FileExitKeepsTheCategoryStoredByTheLastClose) {
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitTo=1\r\n");
    Start();
    // Time is on show when the program exits, but File > Exit does not store it. The next start
    // therefore finds Distance and output position 1 from the file as first written.
    User().Pick(IDC_CATEGORY, "Time");
    User().ChooseMenu({"&File", "&Exit"});
    state = SharedState();
    Start();
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Distance");
    EXPECT_EQ(User().Selection(IDC_UNITS_TO), 1);
}

// What the Custom page tells the window when the catalogue changed.
TEST_F(MainWindowTest, CatalogueChangeNotifications) {
    Start();
    WindowDriver user = User();
    // Returns a count and not a yes or no, so a category listed twice is caught as well.
    const auto listed = [&user](std::string_view name) { return std::ranges::count(user.Entries(IDC_CATEGORY), name); };
    // The name goes in as "zeta" and is listed as "Zeta" below, so the row is looked up under the
    // capitalised name.
    AddCustomCategory(state.catalogue, *profile, "zeta");
    const int row = *FindCategoryByName(state.catalogue, "Zeta");
    user.Pick(IDC_CATEGORY, "Distance");

    // The message carries the row and the kind of change but not the data, so the catalogue has to
    // be changed before it is sent. The same order holds for the steps below.
    EXPECT_EQ(dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::CategoryAdded)), 0);
    EXPECT_EQ(listed("Zeta"), 1);
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Distance") << "adding changed the selection";

    // The unit is added so that the rebuilt list has something to show, although the message
    // reports a removal: the window reads the units from the catalogue again and moves to the
    // category named by the row.
    AddCustomUnit(state.catalogue, *profile, row, "Foo", "1", "");
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::UnitRemoved));
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Zeta");
    EXPECT_EQ(user.Entries(IDC_UNITS_FROM), std::vector<CString>{"Foo"});

    RemoveCustomCategory(state.catalogue, *profile, "Zeta");
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::CategoryRemoved));
    EXPECT_EQ(listed("Zeta"), 0);
    EXPECT_EQ(user.Selection(IDC_CATEGORY), -1) << "removing the shown category leaves no selection";
    // Removing a category gives its row the name that marks it as free.
    EXPECT_EQ(state.catalogue.UnitNames[std::size_t(row)][0], "Custom");
    // The row is free by now, but its old unit stays on show until the user picks a category.
    EXPECT_EQ(user.Entries(IDC_UNITS_FROM), std::vector<CString>{"Foo"}) << "the unit lists wait for the user";

    user.Pick(IDC_CATEGORY, "Distance");
    // Moves the input unit away from entry 0, so that the rebuild below is visible as a return to
    // it.
    user.ClickEntry(IDC_UNITS_FROM, user.Entries(IDC_UNITS_FROM).at(3));
    // A unit added elsewhere: rebuild what is shown.
    dialog->SendMessage(WM_CATALOGUECHANGED, 0, LPARAM(CatalogueChange::UnitAdded));
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Distance");
    EXPECT_EQ(user.Selection(IDC_UNITS_FROM), 0);
    // A raw number in place of a named change: the category on show must stay.
    dialog->SendMessage(WM_CATALOGUECHANGED, 0, 7);
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Distance");
}

TEST_F(MainWindowTest, UnitRemovedFromAHiddenCategoryRebuildsTheListsAndKeepsTheSelection) {
    // With Time hidden, the category list has no entry the window could move to, unlike the
    // removal in Zeta in the test before.
    WriteSettings("[Time]\r\nVisibility=0\r\n");
    Start();
    const int time = *FindCategoryByName(state.catalogue, "Time");
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(time), LPARAM(CatalogueChange::UnitRemoved));
    // The category stays where it was, and the input list stands on its first entry.
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Acceleration");
    EXPECT_EQ(User().Selection(IDC_UNITS_FROM), 0);
}

TEST_F(MainWindowTest, ACategoryWithoutUnitsShowsAnEmptyOutput) {
    Start();
    WindowDriver user = User();
    AddCustomCategory(state.catalogue, *profile, "empty");
    const int row = *FindCategoryByName(state.catalogue, "Empty");
    // The category list does not watch the catalogue. Without this message "Empty" would not be
    // there to pick.
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(row), LPARAM(CatalogueChange::CategoryAdded));
    user.Pick(IDC_CATEGORY, "Empty");
    EXPECT_TRUE(user.Entries(IDC_UNITS_FROM).empty());
    // Without units there is nothing to convert, so the output and both labels are empty, although
    // the input box has not been touched.
    EXPECT_EQ(user.Text(IDC_OUTPUT), "");
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), "");
    EXPECT_EQ(user.Text(IDC_LABEL_TO), "");
}

} // namespace
} // namespace ambrel::test_support
