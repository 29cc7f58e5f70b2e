// The catalogue's names in the user's language, on every backend: the main window's lists,
// labels, favourites and copies, Find Unit and the Preferences pages show the translated names
// sorted by the program's own order, find the units back from them, and keep the settings file
// in English: names, favourites, and positions counted in the English lists' order.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/find_unit_dlg.h"
#include "catalogue/shown_names.h"
#include "platform/clipboard.h"
#include "platform/services.h"
#include "preferences/prop_sheet.h"
#include "res/resource_ids.h"
#include "tests/behaviour/custom_page_steps.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"
#include "tests/support/fixture_translation.h"
#include "text/collation.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// A few German names that move entries: "Inches" (English position 8) goes last as "Zoll",
// "Miles" (13) before "Meters" as "Meilen", "Feet" (4) after "Furlongs" as "Fuß"; the category
// "Distance" sorts among the L's as "Länge".
FixtureMessages GermanNames() {
    // Each key pairs an English name with a context: "Category" for a category's name, the
    // category's English name for a unit. Names left out here stay English, so the expected lists
    // below mix both languages.
    return {{InContext("Category", "Distance"), "Länge"}, {InContext("Category", "Area"), "Fläche"},
            {InContext("Distance", "Feet"), "Fuß"},       {InContext("Distance", "Inches"), "Zoll"},
            {InContext("Distance", "Miles"), "Meilen"},   {InContext("Distance", "Meters"), "Meter"},
            {InContext("Distance", "Yards"), "Yard"}};
}

// Positions count from 0: Fuß is 6, Meilen 10, Yard 17 and Zoll 18. A translation added to
// GermanNames or a unit added to Distance needs its place in this list as well.
const std::vector<CString> kGermanDistanceUnits = {"Angstrom",
                                                   "Astronomical Unit (AU)",
                                                   "Centimeters",
                                                   "Decimeters",
                                                   "Fermi",
                                                   "Furlongs",
                                                   "Fuß",
                                                   "Hectometers",
                                                   "Kilometers",
                                                   "Light years",
                                                   "Meilen",
                                                   "Meter",
                                                   "Micron",
                                                   "Millimeters",
                                                   "Nautical miles",
                                                   "Parsecs",
                                                   "Planck",
                                                   "Yard",
                                                   "Zoll"};

// Compares neighbours: an entry that collates before the one above it fails the list. Fewer than
// two entries pass, so callers also check the size or the contents.
bool SortedByTheProgramsOrder(const std::vector<CString>& entries) {
    for (std::size_t k = 1; k < entries.size(); ++k) {
        if (CollatesBefore(entries[k], entries[k - 1])) return false;
    }
    return true;
}

class ShownNamesTest : public MainWindowFixture {
protected:
    // The settings must be written before this call. The translation is in use before Start, so
    // that the window is built with it, and the fresh state leaves the file as the source of what
    // is restored.
    void StartInGerman() {
        translation.emplace(GermanNames());
        state = SharedState();
        Start();
    }
    // Ends the translation before the new window is built. The settings file stays as the last run
    // left it, and with a fresh state the units shown next can only have come from there.
    void RestartInEnglish() {
        translation.reset();
        state = SharedState();
        Start();
    }
    // Optional, because a test may end or replace the translation part way.
    std::optional<ScopedTranslation> translation; // the one in use, when there is one
};

TEST_F(ShownNamesTest, TheListsAndLabelsShowTheTranslatedNamesInTheProgramsOrder) {
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n");
    StartInGerman();
    WindowDriver user = User();
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Länge");
    const std::vector<CString> categories = user.Entries(IDC_CATEGORY);
    // The English name must be gone from the list, not merely joined by the German one.
    EXPECT_EQ(std::ranges::count(categories, "Distance"), 0);
    EXPECT_EQ(std::ranges::count(categories, "Fläche"), 1);
    EXPECT_TRUE(SortedByTheProgramsOrder(categories));
    EXPECT_EQ(user.Entries(IDC_UNITS_FROM), kGermanDistanceUnits);
    EXPECT_EQ(user.Entries(IDC_UNITS_TO), kGermanDistanceUnits);

    // 24 inches are 24 × 2.54 = 60.96 centimeters and a foot is 30.48, so the output is 2. A shown
    // name mapped back to the wrong unit would give another number.
    user.ClickEntry(IDC_UNITS_FROM, "Zoll");
    user.ClickEntry(IDC_UNITS_TO, "Fuß");
    user.Retype(IDC_INPUT, "24");
    EXPECT_EQ(user.Text(IDC_OUTPUT), "2");
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), "Zoll");
    EXPECT_EQ(user.Text(IDC_LABEL_TO), "Fuß");
    user.ChooseMenu({"&Options", "Copy with Units\tCtrl+Shift+C"});
    EXPECT_EQ(ClipboardText(), "24 Zoll = 2 Fuß");

    // Another category picked by its shown name, and back.
    user.Pick(IDC_CATEGORY, "Fläche");
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Fläche");
    // The first unit is in slot 1 of the Area row; slot 0 holds the category's name. Area's units
    // have no translation here, so the built-in English name is the expected text.
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), BuiltIn().UnitNames[std::size_t(*FindCategoryByName(BuiltIn(), "Area"))][1]);
    user.Pick(IDC_CATEGORY, "Länge");
    // Zoll was selected when this category was left; coming back starts again at the first entry.
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), "Angstrom");
}

// Kana by code point, every hiragana before every katakana, whatever the system's locale would
// say (which orders kana by their sound: イ before か).
TEST_F(ShownNamesTest, JapaneseNamesSortByCodePointOnEveryBackend) {
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n");
    // The first characters decide: か is U+304B, イ U+30A4, フ U+30D5, マ U+30DE and メ U+30E1.
    translation.emplace(FixtureMessages{{InContext("Distance", "Meters"), "メートル"},
                                        {InContext("Distance", "Inches"), "インチ"},
                                        {InContext("Distance", "Feet"), "フィート"},
                                        {InContext("Distance", "Miles"), "マイル"},
                                        {InContext("Distance", "Nautical miles"), "かいり"}});
    Start();
    const std::vector<CString> units = User().Entries(IDC_UNITS_FROM);
    // Guards the iterator arithmetic below, which would be undefined on a shorter list.
    ASSERT_GE(units.size(), 5u);
    // Kana have higher code points than Latin letters, so the five translated names end the list.
    EXPECT_EQ(std::vector<CString>(units.end() - 5, units.end()),
              (std::vector<CString>{"かいり", "インチ", "フィート", "マイル", "メートル"}));
}

TEST_F(ShownNamesTest, TheFileKeepsEnglishNamesAndPositionsAndAnotherLanguageRestoresThem) {
    // Written in English: Inches (8) to Miles (13).
    WriteSettings(
        "[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=8\r\nLastUnitTo=13\r\n");
    StartInGerman();
    WindowDriver user = User();
    // Read as places in the German list, 8 and 13 would be Kilometers and Millimeters. Zoll and
    // Meilen show that the stored positions are resolved in the English order.
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), "Zoll");
    EXPECT_EQ(user.Text(IDC_LABEL_TO), "Meilen");

    // Chosen in German: Feet (English position 4, shown 6) to Yards (18, shown 17).
    user.ClickEntry(IDC_UNITS_FROM, "Fuß");
    user.ClickEntry(IDC_UNITS_TO, "Yard");
    user.RequestClose();
    // Places in the shown list would have been written as 6 and 17. The three lines are searched
    // as one text, so their order in the file is checked as well.
    EXPECT_NE(ReadSettings().find("LastCategory=Distance\r\nLastUnitFrom=4\r\nLastUnitTo=18\r\n"), std::string::npos)
        << ReadSettings();

    RestartInEnglish();
    const WindowDriver english = User();
    EXPECT_EQ(english.Text(IDC_CATEGORY), "Distance");
    EXPECT_EQ(english.Text(IDC_LABEL_FROM), "Feet");
    EXPECT_EQ(english.Text(IDC_LABEL_TO), "Yards");
}

TEST_F(ShownNamesTest, FavouritesShowTranslatedAndAreStoredInEnglish) {
    WriteSettings(FavoritesText({{"Distance", "Inches", "Feet"}}));
    StartInGerman();
    WindowDriver user = User();
    const std::vector<MenuEntry> favourites = user.MenuEntries({"&Options", "Favorites"});
    ASSERT_FALSE(favourites.empty());
    EXPECT_EQ(favourites[0].text, "Länge: Zoll -> Fuß\tCtrl+1");
    user.ChooseMenu({"&Options", "Favorites", "Länge: Zoll -> Fuß\tCtrl+1"});
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Länge");
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), "Zoll");
    EXPECT_EQ(user.Text(IDC_LABEL_TO), "Fuß");

    user.ClickEntry(IDC_UNITS_FROM, "Meilen");
    user.ClickEntry(IDC_UNITS_TO, "Meter");
    user.ChooseMenu({"&Options", "Add to Favorites\tCtrl+D"});
    // Read while the window is still open: adding a favourite writes the file at once. The new
    // pair takes number 2, after the one already stored.
    EXPECT_NE(ReadSettings().find("Category_2=Distance\r\nFrom_2=Miles\r\nTo_2=Meters\r\n"), std::string::npos)
        << ReadSettings();
    // The pair shown is in the file: the submenu offers to remove it.
    const std::vector<MenuEntry> after = user.MenuEntries({"&Options", "Favorites"});
    EXPECT_EQ(after[1].text, "Länge: Meilen -> Meter\tCtrl+2");
    EXPECT_EQ(after.back().text, "Remove This Pair");
}

TEST_F(ShownNamesTest, FindUnitFindsShownAndEnglishNamesAndShowsTheShownOnes) {
    StartInGerman();
    struct Case {
        const char* typed;
        const char* firstLine;
    };
    // Case is ignored, and FUSS finds Fuß because ß matches ss. The English "inches" must still
    // lead to the German line.
    for (const Case& c : {Case{"zoll", "Zoll — Länge"}, Case{"inches", "Zoll — Länge"}, Case{"FUSS", "Fuß — Länge"}}) {
        SCOPED_TRACE(c.typed);
        // The first callable opens the dialog with Ctrl+F. The second works in it while it is
        // modal and presses Enter, which makes the first match the input unit.
        const bool opened = DriveModal<CFindUnitDlg>([this] { User().Press(IDC_INPUT, 'F', FCONTROL); },
                                                     [&c](CFindUnitDlg& find) {
                                                         WindowDriver window(find);
                                                         window.Type(IDC_FIND_TEXT, c.typed);
                                                         const std::vector<CString> lines =
                                                             window.Entries(IDC_FIND_MATCHES);
                                                         ASSERT_FALSE(lines.empty());
                                                         EXPECT_EQ(lines.front(), c.firstLine);
                                                         window.PressOnFocus(VK_RETURN);
                                                     });
        ASSERT_TRUE(opened);
        EXPECT_EQ(User().Text(IDC_CATEGORY), "Länge");
        // Cuts the line at its first blank, so "Zoll — Länge" gives "Zoll". This relies on the
        // names used here being single words.
        EXPECT_EQ(User().Text(IDC_LABEL_FROM), std::string(c.firstLine).substr(0, std::string(c.firstLine).find(' ')));
    }
}

TEST_F(ShownNamesTest, TheVisibleCategoriesPageListsShownNamesAndHidesTheRowChecked) {
    StartInGerman();
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(2);
        WindowDriver page(sheet.m_visible);
        std::vector<CString> items;
        for (int item = 0; item < sheet.m_visible.m_categoryList.GetItemCount(); ++item) {
            items.push_back(sheet.m_visible.m_categoryList.GetItemText(item));
        }
        EXPECT_EQ(items.size(), std::size_t(kBuiltInCategories));
        EXPECT_TRUE(SortedByTheProgramsOrder(items));
        EXPECT_EQ(std::ranges::count(items, "Länge"), 1);
        // Länge stands at position 18 of this list, but Distance is row 13 of the catalogue and
        // row 18 is Inductance. A page that stored the click by list position would hide the wrong
        // category. Angle is the control that must stay visible.
        ASSERT_TRUE(page.IsItemChecked(IDC_VISIBLE_LIST, "Länge"));
        ASSERT_TRUE(page.IsItemChecked(IDC_VISIBLE_LIST, "Angle"));
        page.ClickCheckBox(IDC_VISIBLE_LIST, "Länge");
        WindowDriver(sheet).Click(IDOK);
    });
    EXPECT_EQ(state.catalogue.CategoryVisible[std::size_t(*FindCategoryByName(BuiltIn(), "Distance"))], 0);
    EXPECT_EQ(state.catalogue.CategoryVisible[std::size_t(*FindCategoryByName(BuiltIn(), "Angle"))], 1);
    // The open main window must follow the change without a restart.
    EXPECT_EQ(std::ranges::count(User().Entries(IDC_CATEGORY), "Länge"), 0);
}

TEST_F(ShownNamesTest, TheCustomPageOffersShownNamesAndRefusesANewNameEqualToOne) {
    StartInGerman();
    std::vector<std::string> boxes;
    // Records each box and answers it with OK, so that none waits for a user. The hook refers to
    // boxes, which is declared first and therefore outlives it.
    const ScopedMessageBoxHook answer([&boxes](const MessageBoxRequest& box) {
        boxes.push_back(box.text);
        return IDOK;
    });
    const ScopedBeepHook silence([](UINT) {});
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(3);
        CCustom& page = sheet.m_custom;
        ExistingCategory(page, "Länge");
        const std::vector<CString> units = WindowDriver(page).Entries(IDC_REFERENCE_UNIT);
        EXPECT_EQ(units, kGermanDistanceUnits);
        AddUnit(page, "zoll", "2", "Fuß");  // a shown name in use: refused
        AddUnit(page, "Länge", "2", "Fuß"); // a category's name: a unit may have it
        AddUnit(page, "Elle", "2", "Fuß");  // two feet
        WindowDriver(page).Click(IDC_ADD_CATEGORY_MODE);
        AddCategory(page, "länge"); // a shown category name in use: refused
        WindowDriver(sheet).Click(IDOK);
    });
    // Two of the four additions are refused, so the units Länge and Elle must have raised no box.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "The name you have chosen \nis already in use.");
    EXPECT_EQ(boxes[1], "This category name already exists.");
    const int distance = *FindCategoryByName(state.catalogue, "Distance");
    const std::optional<int> elle = FindUnitByName(state.catalogue, distance, "Elle");
    ASSERT_TRUE(elle);
    // Distance factors are in centimeters: 2 × 30.48 = 60.96. The reference unit was given as Fuß,
    // so this also shows that it was mapped back to Feet.
    EXPECT_DOUBLE_EQ(state.catalogue.UnitFactors[std::size_t(distance)][std::size_t(*elle)], 60.96);
    EXPECT_TRUE(FindUnitByName(state.catalogue, distance, "Länge"));
    EXPECT_FALSE(FindUnitByName(state.catalogue, distance, "Zoll"));
}

} // namespace
} // namespace ambrel::test_support
