// The Custom page as a user drives it: messages, sounds, notifications and the file.
#include <algorithm>

#include "platform/clipboard.h"
#include "res/resource_ids.h"
#include "tests/behaviour/custom_page_steps.h"
#include "tests/behaviour/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// Opens the preferences sheet on the Custom page, works its controls through a WindowDriver and
// compares four results: the catalogue in memory, the settings file, the boxes and beeps, and the
// notices sent to the main window. The fixture gathers boxes, beeps and notices in lists that keep
// growing, so tests clear them between setup and the action under test. A notice also carries the
// row's name, its unit count and the file as they were when it arrived, which lets a test check
// that the change was finished before the main window heard of it. Catalogue changes a test needs
// beforehand are made before OpenCustom, as the page fills its lists from the catalogue.
class CustomPageTest : public PrefsFixture {
protected:
    // The page belongs to the sheet, so the reference is good only while that sheet exists. The 3
    // is the position of the Custom page in the sheet.
    CCustom& OpenCustom() {
        CPropSheet& sheet = OpenSheetOn(3);
        return sheet.m_custom;
    }
    // Returns the states in the order of the ids, so that one comparison covers a whole group of
    // controls. A failure shows a row of flags, to be matched with the ids by position.
    std::vector<bool> Enabled(CCustom& page, std::initializer_list<int> ids) {
        const WindowDriver user(page);
        std::vector<bool> states;
        for (int id : ids) states.push_back(user.IsEnabled(id));
        return states;
    }
    static bool Lists(const WindowDriver& user, int id, std::string_view entry) {
        const std::vector<CString> entries = user.Entries(id);
        return std::ranges::find(entries, entry) != entries.end();
    }
};

TEST_F(CustomPageTest, OpensInAddCategoryModeWithTheFactorCategories) {
    // Hidden before the page opens: a category switched off for the main window must still be
    // offered here, which the count of 1 for "Angle" below confirms.
    state.catalogue.CategoryVisible[*FindCategoryByName(state.catalogue, "Angle")] = 0;
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    EXPECT_TRUE(user.IsChecked(IDC_ADD_CATEGORY_MODE));
    EXPECT_EQ(Enabled(page, {IDC_ADD_CATEGORY_MODE, IDC_EXISTING_CATEGORY_MODE, IDC_CATEGORY_NAME, IDC_ADD_CATEGORY,
                             IDC_CUSTOM_CATEGORY, IDC_REMOVE_CATEGORY, IDC_UNIT_NAME, IDC_ADD_UNIT, IDC_REFERENCE_UNIT,
                             IDC_FACTOR, IDC_REMOVE_UNIT}),
              (std::vector<bool>{true, true, true, true, false, false, false, false, false, false, false}));
    const std::vector<std::string> categories = user.Entries(IDC_CUSTOM_CATEGORY);
    // Works out the expected length from the catalogue instead of fixing a number. Column 0 of a
    // row holds the category's name, and the range ends at the built-in rows, so the custom rows
    // behind them are not counted.
    const auto factorCategories =
        std::ranges::count_if(state.catalogue.UnitNames.begin(), state.catalogue.UnitNames.begin() + kBuiltInCategories,
                              [](const auto& row) { return RuleOfCategory(row[0]) == ConversionRule::Factors; });
    EXPECT_EQ(std::ssize(categories), factorCategories);
    EXPECT_EQ(user.Text(IDC_CUSTOM_CATEGORY), "Acceleration");
    EXPECT_EQ(std::count(categories.begin(), categories.end(), "Temperature"), 0);
    EXPECT_EQ(std::count(categories.begin(), categories.end(), "Thermal Conductance (buildings)"), 0);
    EXPECT_EQ(std::count(categories.begin(), categories.end(), "Angle"), 1);
    EXPECT_EQ(user.Selection(IDC_REFERENCE_UNIT), 0);
}

TEST_F(CustomPageTest, AddingACategoryShowsItEverywhereAndBeeps) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    // Typed in lower case on purpose: the file, the list and the notice must all show the name
    // with its first letter raised, "My units".
    AddCategory(page, "my units");
    EXPECT_EQ(Stored("Settings", "Custom_1"), "My units");
    EXPECT_TRUE(Lists(user, IDC_CUSTOM_CATEGORY, "My units"));
    EXPECT_EQ(user.Text(IDC_CUSTOM_CATEGORY), "Acceleration");
    EXPECT_TRUE(user.Text(IDC_CATEGORY_NAME).empty());
    EXPECT_TRUE(user.HasFocus(IDC_CATEGORY_NAME));
    EXPECT_EQ(beeps, (std::vector<UINT>{MB_ICONEXCLAMATION}));
    // Stops here if no notice came, since the lines below index the first one.
    ASSERT_EQ(mainWindow->notices.size(), 1u);
    EXPECT_EQ(mainWindow->notices[0].row, CustomRow(1));
    EXPECT_EQ(mainWindow->notices[0].change, CatalogueChange::CategoryAdded);
    EXPECT_EQ(mainWindow->notices[0].rowName, "My units");
    EXPECT_TRUE(Holds(mainWindow->notices[0].file, "Custom_1=My units")) << "notified after the key is stored";

    // A name that sorts before the selected entry leaves the selection on the same category.
    AddCategory(page, "Aa");
    EXPECT_EQ(user.Text(IDC_CUSTOM_CATEGORY), "Acceleration");
    EXPECT_EQ(user.Entries(IDC_CUSTOM_CATEGORY).front(), "Aa");
    // Checks the row the page works on as well as the text shown. "Aa" goes in ahead of
    // "Acceleration" and moves the entries down by one, so a selection kept by position would now
    // point at a different category.
    EXPECT_EQ(page.m_category, *FindCategoryByName(state.catalogue, "Acceleration"));
}

TEST_F(CustomPageTest, RefusedCategoriesShowTheirMessageAndChangeNothing) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    // Takes all five custom places, so that "Ff" is one too many. The beeps and notices of these
    // successful additions are dropped next, and the file is recorded only after them.
    for (const char* name : {"Aa", "Bb", "Cc", "Dd", "Ee"}) AddCategory(page, name);
    beeps.clear();
    mainWindow->notices.clear();
    const std::string before = FileBytes();
    struct Case {
        const char* name;
        const char* text;
        const char* caption;
    };
    // "DISTANCE" differs from the built-in name only in case and still counts as taken. "x" is a
    // single letter, and "Custom" is the word that marks a free place in the file. With all five
    // places full these three still get their own messages, so the name is judged before the lack
    // of room.
    const Case cases[] = {
        {"Ff", "You have reached the maximum allowed custom categories", "Operation failed"},
        {"DISTANCE", "This category name already exists.", "Ambrel Unit Converter"},
        {"x", "Please Enter a valid name for the Category", "Ambrel Unit Converter"},
        {"Custom", "Please Enter a valid name for the Category", "Ambrel Unit Converter"},
    };
    for (const Case& c : cases) {
        // Emptied for every case, so that exactly one box is expected from the addition that
        // follows.
        boxes.clear();
        AddCategory(page, c.name);
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONINFORMATION);
    }
    EXPECT_TRUE(beeps.empty());
    EXPECT_TRUE(mainWindow->notices.empty());
    // Compares the file byte for byte, which would also show a key that was rewritten, added or
    // moved by a refused name.
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(CustomPageTest, RefusedUnitsShowTheirMessageAndChangeNothing) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    ExistingCategory(page, "Distance");
    beeps.clear();
    mainWindow->notices.clear();
    const std::string before = FileBytes();
    struct Case {
        const char* name;
        const char* factor;
        const char* text;
    };
    // The first three cases have a valid factor, so only the name can be at fault; the last has a
    // good name and an empty factor. "h" shows that one letter is too short, and "Inches" that a
    // built-in unit's name is taken.
    const Case cases[] = {
        {"", "4", "Please enter a valid name for the new unit."},
        {"h", "4", "Please enter a valid name for the new unit."},
        {"Inches", "4", "The name you have chosen \nis already in use."},
        {"Hand", "", "Enter a valid conversion factor for the unit"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        AddUnit(page, c.name, c.factor, "Inches");
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, c.text) << c.name;
        EXPECT_EQ(boxes[0].caption, "Ambrel Unit Converter");
        EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONINFORMATION);
    }
    EXPECT_TRUE(beeps.empty());
    EXPECT_TRUE(mainWindow->notices.empty());
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(CustomPageTest, NamesTheSettingsFileCannotHoldAreRefusedWithTheirOwnMessage) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    const std::string before = FileBytes();
    constexpr std::string_view kMessage =
        "This name cannot be stored in the settings file: use only the letters "
        "and signs of Western European languages.";
    // The last name is plain ASCII but for one Cyrillic letter: a single character outside the
    // file's code page is enough to refuse the whole name, with no replacement or shortening.
    for (const char* name : {"Масса", "長さ", "Mass ж"}) {
        boxes.clear();
        AddCategory(page, name);
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].text, kMessage);
        EXPECT_EQ(boxes[0].caption, "Ambrel Unit Converter");
        EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONINFORMATION);
        EXPECT_FALSE(Lists(user, IDC_CUSTOM_CATEGORY, name)) << name;
    }
    ExistingCategory(page, "Distance");
    // Units go through their own button, so the rule is checked there again. The second name is
    // one character long, like the refused "h" of the test above, yet it must get the message
    // about the settings file.
    for (const char* name : {"Сажень", "尺"}) {
        boxes.clear();
        AddUnit(page, name, "2", "Inches");
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].text, kMessage);
        EXPECT_FALSE(Lists(user, IDC_REFERENCE_UNIT, name)) << name;
    }
    EXPECT_TRUE(beeps.empty());
    EXPECT_TRUE(mainWindow->notices.empty());
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(CustomPageTest, TextOfAnyScriptPassesThroughABoxAndBack) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    // Cyrillic, Japanese and a character beyond U+FFFF, typed by the user and set by the window.
    constexpr std::string_view kText = "Масса 長さ \U0001F600";
    user.Type(IDC_CATEGORY_NAME, kText);
    EXPECT_EQ(user.Text(IDC_CATEGORY_NAME), kText);
    // Reads the box a second time through the window's own call, so that a conversion mistake
    // shared by the driver's typing and reading cannot hide.
    EXPECT_EQ(page.GetDlgItem(IDC_CATEGORY_NAME)->GetWindowText(), kText);
    page.GetDlgItem(IDC_UNIT_NAME)->SetWindowText("Длина 尺");
    EXPECT_EQ(user.Text(IDC_UNIT_NAME), "Длина 尺");
}

TEST_F(CustomPageTest, NamesOfWesternEuropeanLettersAreStoredInTheFilesCodePage) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    AddCategory(page, "Œuvres à 5 €");
    EXPECT_TRUE(Lists(user, IDC_CUSTOM_CATEGORY, "Œuvres à 5 €"));
    ExistingCategory(page, "Œuvres à 5 €");
    // The factor passed here is never typed: the category has no unit yet, its factor box is
    // disabled, and AddUnit skips a disabled box.
    AddUnit(page, "Maß", "1", "");
    // Windows-1252 bytes: Œ is 8C, à is E0 and € is 80. ISO 8859-1 has no Œ or €, so the name
    // tells the two apart. When changing the literals, mind that a hex escape runs on through
    // following hex digits; here u, a space and a backslash end them.
    EXPECT_TRUE(Holds(FileBytes(), "Custom_1=\x8Cuvres \xE0 5 \x80\r\n"));
    EXPECT_TRUE(Holds(FileBytes(), "[\x8Cuvres \xE0 5 \x80]\r\n"));
    EXPECT_TRUE(Holds(FileBytes(), "CustomUnit_1=Ma\xDF\r\n"));
    // Reads the same entry back by its UTF-8 section name, so the conversion is checked in both
    // directions and for section names as well as values.
    EXPECT_EQ(Stored("Œuvres à 5 €", "CustomUnit_1"), "Maß");
}

TEST_F(CustomPageTest, HandInInchesIsStoredAfterTheBuiltInUnits) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    ExistingCategory(page, "Distance");
    EXPECT_EQ(Enabled(page, {IDC_CATEGORY_NAME, IDC_ADD_CATEGORY, IDC_CUSTOM_CATEGORY, IDC_REMOVE_CATEGORY,
                             IDC_UNIT_NAME, IDC_ADD_UNIT, IDC_REFERENCE_UNIT, IDC_FACTOR, IDC_REMOVE_UNIT}),
              (std::vector<bool>{false, false, true, true, true, true, true, true, true}));
    AddUnit(page, "hand", "4", "Inches");
    const int row = *FindCategoryByName(state.catalogue, "Distance");
    // Column 0 is the category's name and units start at 1, so the built-in units fill 1 to n and
    // the first custom one goes to n + 1. For the same reason this index equals the number of
    // units after the addition, which the notice is compared with below.
    const int hand = state.catalogue.BuiltInUnitCounts[row] + 1;
    EXPECT_EQ(state.catalogue.UnitNames[row][hand], "Hand");
    // The factor typed is relative to the reference unit, while the catalogue keeps it relative to
    // the row's base: 4 inches at 2.54 each make 10.16.
    EXPECT_DOUBLE_EQ(state.catalogue.UnitFactors[row][hand], 10.16);
    EXPECT_EQ(Stored("Distance", "CustomUnit_1"), "Hand");
    // Written with 14 digits after the point, trailing zeros included; the text is compared, not
    // the number.
    EXPECT_EQ(Stored("Distance", "CustomValue_1"), "10.16000000000000");
    EXPECT_EQ(Stored("Distance", "CustomUnits"), "1");
    EXPECT_TRUE(user.Text(IDC_UNIT_NAME).empty());
    EXPECT_TRUE(user.Text(IDC_FACTOR).empty());
    EXPECT_TRUE(Lists(user, IDC_REFERENCE_UNIT, "Hand"));
    EXPECT_EQ(beeps.size(), 1u);
    ASSERT_EQ(mainWindow->notices.size(), 1u);
    EXPECT_EQ(mainWindow->notices[0].row, row);
    EXPECT_EQ(mainWindow->notices[0].change, CatalogueChange::UnitAdded);
    // Notified once the unit is in the row and stored.
    EXPECT_EQ(mainWindow->notices[0].unitCount, hand);
    EXPECT_TRUE(Holds(mainWindow->notices[0].file, "CustomUnit_1=Hand"));
    EXPECT_TRUE(Holds(mainWindow->notices[0].file, "CustomUnits=1"));
}

TEST_F(CustomPageTest, TheFirstUnitOfANewCategoryIsItsBase) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    AddCategory(page, "Ab");
    ExistingCategory(page, "Ab");
    // With no unit in the category there is nothing to refer to, so the reference list, the factor
    // and the removal are off and only a name can be given.
    EXPECT_EQ(Enabled(page, {IDC_UNIT_NAME, IDC_ADD_UNIT, IDC_REFERENCE_UNIT, IDC_FACTOR, IDC_REMOVE_UNIT}),
              (std::vector<bool>{true, true, false, false, false}));
    AddUnit(page, "foo", "", "");
    // No factor was entered; the first unit gets 1 and becomes the measure for later ones.
    EXPECT_EQ(Stored("Ab", "CustomValue_1"), "1");
    EXPECT_EQ(user.Text(IDC_REFERENCE_UNIT), "Foo");
    // The box keeps the name as typed after a first unit, unlike after the hand above, where it is
    // emptied. The list beside it shows the stored form, "Foo".
    EXPECT_EQ(user.Text(IDC_UNIT_NAME), "foo");
    EXPECT_EQ(Enabled(page, {IDC_REFERENCE_UNIT, IDC_FACTOR, IDC_REMOVE_UNIT}), (std::vector<bool>{true, true, true}));
}

TEST_F(CustomPageTest, TheFactorBoxTakesOnlyNumberCharacters) {
    CCustom& page = OpenCustom();
    // Needed before typing, because the factor box is disabled while the page is in its "Add
    // category" mode.
    ExistingCategory(page, "Distance");
    WindowDriver user(page);
    // The clipboard holds digits the box would take if typed, so an unchanged text after Ctrl+V
    // shows that the paste itself is refused.
    SetClipboardText("99");
    // The letters a and x, the space and the comma are dropped one by one, while 1, e, - and 3
    // pass, which leaves 1e-3.
    user.Type(IDC_FACTOR, "a 1,e-3x");
    user.Press(IDC_FACTOR, 'V', FCONTROL);
    EXPECT_EQ(user.Text(IDC_FACTOR), "1e-3");
    // Characters beyond ASCII, however their code point ends (U+0431 in '1', U+0565 in 'e').
    user.Type(IDC_FACTOR, "бե長é");
    EXPECT_EQ(user.Text(IDC_FACTOR), "1e-3");
    // Backspace must still work, although it also arrives as a control character.
    user.Press(IDC_FACTOR, VK_BACK);
    EXPECT_EQ(user.Text(IDC_FACTOR), "1e-");
    // Ctrl+A and Ctrl+Z type control characters, which the box drops too.
    user.Press(IDC_FACTOR, 'A', FCONTROL);
    // An undo would bring back the 3 that Backspace has just removed, so the unchanged 1e- shows
    // that none took place.
    user.Press(IDC_FACTOR, 'Z', FCONTROL);
    EXPECT_EQ(user.Text(IDC_FACTOR), "1e-");
}

TEST_F(CustomPageTest, RemovingAMiddleUnitKeepsTheOthersAfterARestart) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    ExistingCategory(page, "Distance");
    // The three units take the keys 1, 2 and 3 in this order, so removing "Beta" leaves a gap
    // between two used keys.
    AddUnit(page, "alpha", "1", "Meters");
    AddUnit(page, "beta", "2", "Meters");
    AddUnit(page, "gamma", "3", "Meters");
    mainWindow->notices.clear();
    user.Pick(IDC_REFERENCE_UNIT, "Beta");
    user.Click(IDC_REMOVE_UNIT);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "\tBeta\n\nAre you sure you want to remove the selected unit?");
    EXPECT_EQ(boxes[0].type, MB_OKCANCEL | MB_ICONINFORMATION);
    ASSERT_EQ(mainWindow->notices.size(), 1u);
    EXPECT_EQ(mainWindow->notices[0].change, CatalogueChange::UnitRemoved);
    // Notified once the unit is out of the row and its key is freed.
    const int distance = *FindCategoryByName(state.catalogue, "Distance");
    // Three units were added and one removed, so the row holds two more than its built-in count at
    // the time of the notice.
    EXPECT_EQ(mainWindow->notices[0].unitCount, state.catalogue.BuiltInUnitCounts[distance] + 2);
    EXPECT_TRUE(Holds(mainWindow->notices[0].file, "CustomUnit_2=Custom"));
    EXPECT_EQ(user.Selection(IDC_REFERENCE_UNIT), 0);

    // A new catalogue filled through a new store on the same path sees only what reached the file,
    // as a fresh start of the program would. "Gamma" under key 3 must be found although key 2 is
    // free.
    Catalogue restarted;
    LoadCustomData(restarted, ProfileStore(SettingsPath()));
    const int row = *FindCategoryByName(restarted, "Distance");
    EXPECT_TRUE(FindUnitByName(restarted, row, "Alpha").has_value());
    EXPECT_TRUE(FindUnitByName(restarted, row, "Gamma").has_value());
    EXPECT_FALSE(FindUnitByName(restarted, row, "Beta").has_value());
}

TEST_F(CustomPageTest, RemovingAUnitThatHeldNoStoredKeyStillTellsTheMainWindow) {
    // A hand-edited file: all ten unit keys taken while the count says nine, so the next unit
    // is added to the row but finds no key to be stored in.
    for (int key = 1; key <= 10; ++key) {
        Write("Distance", "CustomUnit_" + std::to_string(key), "Unit " + std::to_string(key));
        Write("Distance", "CustomValue_" + std::to_string(key), "1");
    }
    Write("Distance", "CustomUnits", "9");
    // Loaded before the sheet is opened, so that the page starts out with the ten units in its
    // catalogue.
    LoadCustomData(state.catalogue, *store);
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    ExistingCategory(page, "Distance");
    AddUnit(page, "extra", "1", "Meters");
    const int row = *FindCategoryByName(state.catalogue, "Distance");
    // The case depends on the unit having entered the row without a key; if it was refused there,
    // nothing is left to remove.
    ASSERT_TRUE(FindUnitByName(state.catalogue, row, "Extra").has_value());
    mainWindow->notices.clear();

    user.Pick(IDC_REFERENCE_UNIT, "Extra");
    user.Click(IDC_REMOVE_UNIT);
    EXPECT_FALSE(FindUnitByName(state.catalogue, row, "Extra").has_value());
    ASSERT_EQ(mainWindow->notices.size(), 1u);
    EXPECT_EQ(mainWindow->notices[0].row, row);
    EXPECT_EQ(mainWindow->notices[0].change, CatalogueChange::UnitRemoved);
}

TEST_F(CustomPageTest, BuiltInEntriesAreNotRemoved) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    ExistingCategory(page, "Distance");
    user.Pick(IDC_REFERENCE_UNIT, "Inches");
    user.Click(IDC_REMOVE_UNIT);
    user.Click(IDC_REMOVE_CATEGORY);
    // Both clicks must answer with a box of their own, the unit's first; the check also guards the
    // indexing of the second box below.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "\tInches\n\nYou may only remove previously added units.");
    EXPECT_EQ(boxes[1].text, "\tDistance\n\nYou may only remove previously added categories.");
    EXPECT_EQ(boxes[1].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(mainWindow->notices.empty());
}

TEST_F(CustomPageTest, RemovingACategoryAsksWithoutIconAndNotifiesOnceRemoved) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    AddCategory(page, "Ab");
    ExistingCategory(page, "Ab");
    mainWindow->notices.clear();
    // The fixture's reply to the next message box. The first click is cancelled and must leave the
    // key in place, the second is confirmed.
    answer = IDCANCEL;
    user.Click(IDC_REMOVE_CATEGORY);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "\tAb\n\nAre you sure you want to remove the selected Category?");
    EXPECT_EQ(boxes[0].type, MB_OKCANCEL);
    EXPECT_EQ(Stored("Settings", "Custom_1"), "Ab");

    answer = IDOK;
    user.Click(IDC_REMOVE_CATEGORY);
    // Counts both clicks, since the list was not cleared between them: the single notice belongs
    // to the confirmed removal, so the cancelled one sent none.
    ASSERT_EQ(mainWindow->notices.size(), 1u);
    EXPECT_EQ(mainWindow->notices[0].change, CatalogueChange::CategoryRemoved);
    EXPECT_EQ(mainWindow->notices[0].row, CustomRow(1));
    EXPECT_EQ(mainWindow->notices[0].rowName, "Custom") << "notified once the row is free";
    EXPECT_TRUE(Holds(mainWindow->notices[0].file, "Custom_1=Custom")) << "notified once the key is free";
    // The row is not taken out of the table. It gets the name "Custom" back, which marks it free
    // in memory just as the same word does in the file.
    EXPECT_EQ(state.catalogue.UnitNames[CustomRow(1)][0], "Custom");
    EXPECT_EQ(Stored("Settings", "Custom_1"), "Custom");
    EXPECT_EQ(Lists(user, IDC_CUSTOM_CATEGORY, "Ab"), false);
    EXPECT_EQ(user.Selection(IDC_CUSTOM_CATEGORY), 0);
}

TEST_F(CustomPageTest, CancellingACategoryRemovalStillRefreshesTheUnitList) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    AddCategory(page, "Ab");
    ExistingCategory(page, "Ab");
    AddUnit(page, "bar", "", "");
    // Refers to the first unit as "Bar", because the list shows the capitalised name and not the
    // "bar" that was typed.
    AddUnit(page, "foo", "2", "Bar");
    // Moves the selection off the first entry, so that "Bar" being selected at the end shows the
    // list was filled anew despite the cancelled removal.
    user.Pick(IDC_REFERENCE_UNIT, "Foo");
    answer = IDCANCEL;
    user.Click(IDC_REMOVE_CATEGORY);
    EXPECT_EQ(state.catalogue.UnitNames[CustomRow(1)][0], "Ab");
    EXPECT_EQ(user.Entries(IDC_REFERENCE_UNIT), (std::vector<std::string>{"Bar", "Foo"}));
    EXPECT_EQ(user.Text(IDC_REFERENCE_UNIT), "Bar");
}

TEST_F(CustomPageTest, RemovingTheLastUnitDisablesTheUnitControls) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    AddCategory(page, "Ab");
    ExistingCategory(page, "Ab");
    AddUnit(page, "foo", "", "");
    // Needs no pick beforehand: the unit just added is the only one and is already selected.
    user.Click(IDC_REMOVE_UNIT);
    EXPECT_EQ(user.Entries(IDC_REFERENCE_UNIT).size(), 0);
    EXPECT_EQ(UnitCount(state.catalogue, CustomRow(1)), 0);
    // The same states as for a category that never had a unit, so another first unit can be added
    // at once.
    EXPECT_EQ(Enabled(page, {IDC_UNIT_NAME, IDC_ADD_UNIT, IDC_REFERENCE_UNIT, IDC_FACTOR, IDC_REMOVE_UNIT}),
              (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(CustomPageTest, TheModeButtonsDecideWhichControlsCanBeUsed) {
    CCustom& page = OpenCustom();
    WindowDriver user(page);
    // Left without units on purpose, to contrast with "Distance": its reference, factor and unit
    // removal controls stay off even in the "Existing category" mode.
    AddCategory(page, "Ab");
    struct Step {
        int button;
        const char* category;      // chosen after the click; nullptr keeps the selection
        std::vector<bool> enabled; // IDC_CATEGORY_NAME IDC_ADD_CATEGORY IDC_CUSTOM_CATEGORY IDC_REMOVE_CATEGORY
                                   // IDC_UNIT_NAME IDC_ADD_UNIT IDC_REFERENCE_UNIT IDC_FACTOR IDC_REMOVE_UNIT
    };
    // A walk in which a step builds on the one before. The third returns to "Distance" without
    // choosing it and finds all its unit controls on; the last returns to "Ab" in the same way and
    // finds the final three off. The states thus follow from the mode and from whether the
    // remembered category has units.
    const Step steps[] = {
        {IDC_EXISTING_CATEGORY_MODE, "Distance", {false, false, true, true, true, true, true, true, true}},
        {IDC_ADD_CATEGORY_MODE, nullptr, {true, true, false, false, false, false, false, false, false}},
        {IDC_EXISTING_CATEGORY_MODE, nullptr, {false, false, true, true, true, true, true, true, true}},
        {IDC_EXISTING_CATEGORY_MODE, "Ab", {false, false, true, true, true, true, false, false, false}},
        {IDC_ADD_CATEGORY_MODE, nullptr, {true, true, false, false, false, false, false, false, false}},
        {IDC_EXISTING_CATEGORY_MODE, nullptr, {false, false, true, true, true, true, false, false, false}},
    };
    for (const Step& step : steps) {
        user.Click(step.button);
        // After the click, as the category list can be used only in the "Existing category" mode.
        if (step.category) user.Pick(IDC_CUSTOM_CATEGORY, step.category);
        EXPECT_EQ(Enabled(page, {IDC_CATEGORY_NAME, IDC_ADD_CATEGORY, IDC_CUSTOM_CATEGORY, IDC_REMOVE_CATEGORY,
                                 IDC_UNIT_NAME, IDC_ADD_UNIT, IDC_REFERENCE_UNIT, IDC_FACTOR, IDC_REMOVE_UNIT}),
                  step.enabled)
            << step.button << " " << (step.category ? step.category : "-");
    }
    EXPECT_EQ(user.Text(IDC_CUSTOM_CATEGORY), "Ab") << "the selection survives mode changes";
}

} // namespace
} // namespace ambrel::test_support
