// Copy with Units and the favourite pairs, driven as a user does: the keys, the menu, the
// clipboard, and what the settings file holds after each step and after a restart.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clipboard.h"
#include "res/resource_ids.h"
#include "settings/custom_data.h"
#include "tests/behaviour/main_window_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// What FavoritesSection returns when the file has no [Favorites] heading, so comparing with it
// checks that the section is absent, not merely that it lists no pair.
constexpr const char* kNoPair = "";
// The key after the tab belongs to the entry's text, so a menu lookup has to name it too.
constexpr const char* kCopyWithUnits = "Copy with Units\tCtrl+Shift+C";

class FavoritesTest : public MainWindowFixture {
protected:
    // The category, then both units, picked as a user picks them.
    void Show(std::string_view categoryName, std::string_view from, std::string_view to) {
        // The category goes first because the two unit lists offer the units of the category
        // shown; a unit of another category could not be picked.
        User().Pick(IDC_CATEGORY, categoryName);
        User().Pick(IDC_UNITS_FROM, from);
        User().Pick(IDC_UNITS_TO, to);
    }
    // A key with Ctrl (and `modifiers`) pressed in control `id`.
    void PressCtrl(UINT key, int id = IDC_INPUT, unsigned modifiers = 0) {
        // The default control is the input box, where a key the window failed to take as a
        // shortcut could end up as typed text; several tests check the box afterwards for that
        // reason.
        User().Press(id, key, FCONTROL | modifiers);
    }
    // Whether Options > Favorites can be opened.
    bool FavoritesEnabled() const {
        for (const MenuEntry& entry : User().MenuEntries({"&Options"})) {
            if (entry.text == "Favorites") return entry.enabled;
        }
        // A missing submenu fails the test outright; returning false alone would let a check that
        // the submenu is disabled pass without one.
        ADD_FAILURE() << "Options has no Favorites";
        return false;
    }
    // The submenu as it opens: "-" for a separator, " (off)" after a disabled item.
    std::vector<std::string> FavoritesShown() const {
        std::vector<std::string> shown;
        for (const MenuEntry& entry : User().MenuEntries({"&Options", "Favorites"})) {
            // The mark comes after the whole text, key included: a disabled second pair reads
            // "Gone: A -> B\tCtrl+2 (off)".
            shown.push_back(entry.text.empty() ? "-" : entry.text + (entry.enabled ? "" : " (off)"));
        }
        return shown;
    }
    // The item is named by its full menu text, with the tab and key and with any ampersand
    // doubled, but without the " (off)" that FavoritesShown adds.
    void ChooseFavorite(std::string_view item) { User().ChooseMenu({"&Options", "Favorites", item}); }
    std::string FavoritesSection() const {
        const std::string text = ReadSettings();
        const std::size_t start = text.find("[Favorites]\r\n");
        if (start == std::string::npos) return kNoPair;
        const std::size_t end = text.find("\r\n[", start + 1);
        // The two extra characters keep the line break that ends the section's last line and leave
        // out the next heading's bracket. In "[Favorites]\r\nA=1\r\n[Settings]" the start is 0 and
        // the end is 16, so 18 characters come back. When no section follows, the rest of the file
        // is taken.
        return text.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    }
    // A new run over the same settings file (or the first one).
    void Restart() {
        // The application lets go of the window before the window is destroyed, so it is not left
        // pointing at one that is gone. On a first run there is no application yet and the resets
        // do nothing.
        if (app) app->m_pMainWnd = nullptr;
        dialog.reset();
        // With the state emptied, whatever the new run shows must have come from the settings file
        // and not from the memory of the run before.
        state = SharedState();
        Start();
    }
};

// --- Copy with Units ---

struct CopyCase {
    // The whole text of the settings file at the start of the run; an empty one leaves the program
    // its defaults.
    const char* settings;
    const char* category;
    const char* from; // as the lists show them
    const char* to;
    const char* typed;
    const char* copied; // UTF-8, as the clipboard holds it
};

// The copied line joins the text of the input box, not its value, with the output as formatted:
// 2+3/4 inches is 2.75 * 2.54 = 6.985, yet the line still says 2+3/4. Likewise 14 / 2.54 is about
// 5.51, and the line carries the rounded ~5+1/2 with its tilde.
TEST_F(FavoritesTest, CopyWithUnitsCopiesTheValueTheUnitsAndTheResultAsShown) {
    // clang-format off
    const CopyCase cases[] = {
        {"", "Distance", "Inches", "Centimeters", "2+3/4", "2+3/4 Inches = 6.985 Centimeters"},
        {"[Settings]\r\nFormat=3\r\n", "Distance", "Centimeters", "Inches", "14", "14 Centimeters = ~5+1/2 Inches"},
        {"[Settings]\r\nFormat=2\r\nPrecision=2\r\n", "Temperature", "Fahrenheit", "Celsius", "-40",
         "-40 Fahrenheit = -40.00 Celsius"},
        // The unit names lose the blanks the tables pad them with; the typed text stays as typed.
        {"", "Acceleration", "Centimeters/sec² ", "Feet/sec²", "1e2",
         "1e2 Centimeters/sec\xC2\xB2 = 3.2808398950131 Feet/sec\xC2\xB2"},
        // An empty box converts as 0, and the line says 0.
        {"", "Volume", "Liters", "Gallons", "", "0 Liters = 0 Gallons"},
    };
    // clang-format on
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.copied);
        WriteSettings(c.settings);
        Restart();
        Show(c.category, c.from, c.to);
        User().Retype(IDC_INPUT, c.typed);
        // A known text is put in before each of the three ways to copy; otherwise the later checks
        // would pass on what the first one left behind.
        SetClipboardText("before");
        // Read only after the picks and the typing, so that anything those store is not blamed on
        // the copying.
        const std::string file = ReadSettings();
        PressCtrl('C', IDC_INPUT, FSHIFT);
        EXPECT_EQ(ClipboardText(), c.copied);
        EXPECT_EQ(User().Text(IDC_INPUT), c.typed) << "Ctrl+Shift+C typed into the box";
        EXPECT_EQ(ReadSettings(), file) << "copying stores nothing";

        // The menu item and the keys in another control copy the same.
        SetClipboardText("before");
        User().ChooseMenu({"&Options", kCopyWithUnits});
        EXPECT_EQ(ClipboardText(), c.copied);
        SetClipboardText("before");
        PressCtrl('C', IDC_UNITS_TO, FSHIFT);
        EXPECT_EQ(ClipboardText(), c.copied);
    }
}

TEST_F(FavoritesTest, CopyWithUnitsOfAnEmptyOutputLeavesTheClipboardAsItWas) {
    Start();
    AddCustomCategory(state.catalogue, *profile, "empty");
    // The new run lists the added category, under the name "Empty" although it was added as
    // "empty".
    Restart();
    User().Pick(IDC_CATEGORY, "Empty");
    // The rest of the test means something only if there is no result. This is not the case of an
    // empty input box, which converts as 0 and is copied.
    ASSERT_EQ(User().Text(IDC_OUTPUT), "");
    SetClipboardText("before");
    PressCtrl('C', IDC_INPUT, FSHIFT);
    EXPECT_EQ(ClipboardText(), "before");
    User().ChooseMenu({"&Options", kCopyWithUnits});
    EXPECT_EQ(ClipboardText(), "before");
}

// --- Favourites ---

TEST_F(FavoritesTest, PairsAreAddedChosenAndRemovedAndStoredAtOnce) {
    Start();
    EXPECT_FALSE(FavoritesEnabled()) << "an empty submenu";
    EXPECT_EQ(FavoritesSection(), kNoPair);

    Show("Distance", "Miles", "Kilometers");
    PressCtrl('D');
    EXPECT_EQ(FavoritesSection(), FavoritesText({{"Distance", "Miles", "Kilometers"}}));
    EXPECT_TRUE(FavoritesEnabled());
    // The separator and Remove This Pair are there only while the window shows a pair that is
    // kept; the next pair shown, not yet added, has neither.
    EXPECT_EQ(FavoritesShown(),
              (std::vector<std::string>{"Distance: Miles -> Kilometers\tCtrl+1", "-", "Remove This Pair"}));
    PressCtrl('D', IDC_UNITS_FROM);
    EXPECT_EQ(FavoritesSection(), FavoritesText({{"Distance", "Miles", "Kilometers"}})) << "a pair kept already";

    Show("Mass", "Pounds", "Kilograms");
    EXPECT_EQ(FavoritesShown(), (std::vector<std::string>{"Distance: Miles -> Kilometers\tCtrl+1"}))
        << "not a favourite shown";
    User().ChooseMenu({"&Options", "Add to Favorites\tCtrl+D"});
    EXPECT_EQ(FavoritesSection(),
              FavoritesText({{"Distance", "Miles", "Kilometers"}, {"Mass", "Pounds", "Kilograms"}}));

    // Ctrl+1 shows the first pair as a pick would: category, both units, the conversion.
    User().Retype(IDC_INPUT, "3");
    PressCtrl('1');
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Distance");
    EXPECT_EQ(User().Text(IDC_UNITS_FROM), "Miles");
    EXPECT_EQ(User().Text(IDC_UNITS_TO), "Kilometers");
    // 3 * 1.609344 = 4.828032. The 3 was typed while Mass was shown, so this proves that the
    // shortcut converts the same input again with the new units.
    EXPECT_EQ(User().Text(IDC_OUTPUT), "4.828032");
    EXPECT_EQ(User().Text(IDC_INPUT), "3") << "Ctrl+1 typed into the box";

    // After a restart the pairs are read back; Ctrl+2 and the menu item choose the second.
    Restart();
    // No Remove This Pair here: the new run does not start on either of the kept pairs.
    EXPECT_EQ(FavoritesShown(),
              (std::vector<std::string>{"Distance: Miles -> Kilometers\tCtrl+1", "Mass: Pounds -> Kilograms\tCtrl+2"}));
    PressCtrl('2', IDC_CATEGORY);
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Mass");
    EXPECT_EQ(User().Text(IDC_LABEL_FROM), "Pounds");
    EXPECT_EQ(User().Text(IDC_LABEL_TO), "Kilograms");
    // Moves away from Mass first; if it were still shown, the check after the menu choice would
    // pass even if the choice did nothing.
    PressCtrl('1');
    ChooseFavorite("Mass: Pounds -> Kilograms\tCtrl+2");
    EXPECT_EQ(User().Text(IDC_LABEL_FROM), "Pounds");

    // Remove This Pair takes out the shown one; the later ones move up.
    PressCtrl('1');
    ASSERT_EQ(FavoritesShown().back(), "Remove This Pair");
    ChooseFavorite("Remove This Pair");
    EXPECT_EQ(FavoritesSection(), FavoritesText({{"Mass", "Pounds", "Kilograms"}}));
    EXPECT_EQ(FavoritesShown(), (std::vector<std::string>{"Mass: Pounds -> Kilograms\tCtrl+1"}));
    PressCtrl('2'); // no second pair any more: nothing happens
    // Removing a pair changes the list and not what the window shows, so Distance is still there,
    // and a Ctrl+2 that still led to Mass would be noticed.
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Distance");
    Restart();
    EXPECT_EQ(FavoritesShown(), (std::vector<std::string>{"Mass: Pounds -> Kilograms\tCtrl+1"}));
}

TEST_F(FavoritesTest, ATenthPairReplacesTheOldest) {
    Start();
    User().Pick(IDC_CATEGORY, "Distance");
    User().Pick(IDC_UNITS_FROM, "Meters");
    std::vector<std::string> units;
    for (const std::string& unit : User().Entries(IDC_UNITS_TO)) {
        // Ten different targets make ten different pairs, one more than the list holds; a repeated
        // pair would not be added and nothing would be pushed out.
        if (unit != "Meters" && units.size() < 10) units.push_back(unit);
    }
    ASSERT_EQ(units.size(), 10u);
    for (const std::string& unit : units) {
        User().Pick(IDC_UNITS_TO, unit);
        PressCtrl('D');
    }
    const std::vector<std::string> shown = FavoritesShown();
    // Nine pairs, then the separator and Remove This Pair, since the pair added last is still the
    // one shown.
    ASSERT_EQ(shown.size(), 9u + 2);
    // With units[0] gone each later pair moves up one place: units[1] now has Ctrl+1 and units[9]
    // has Ctrl+9.
    EXPECT_EQ(shown.front(), "Distance: Meters -> " + units[1] + "\tCtrl+1") << "the first pair went";
    EXPECT_EQ(shown[8], "Distance: Meters -> " + units[9] + "\tCtrl+9");
    Restart();
    // Only the nine pairs are compared, because the new run does not start on a kept pair and so
    // lacks the two entries at the end.
    EXPECT_EQ(FavoritesShown(), std::vector<std::string>(shown.begin(), shown.begin() + 9));
    EXPECT_EQ(FavoritesSection().find(units[0]), std::string::npos);
    PressCtrl('9');
    EXPECT_EQ(User().Text(IDC_LABEL_TO), units[9]);
}

TEST_F(FavoritesTest, PairsThatCannotBeShownAreListedDisabledAndKept) {
    // Angle (Solid) is hidden by default; Gone is no category; Distance has no Leagues.
    const std::string stored = FavoritesText({{"Angle (Solid)", "Steradians", "Spats"},
                                              {"Gone", "A", "B"},
                                              {"Distance", "Leagues", "Meters"},
                                              {"Time", "Days", "Hours"}});
    WriteSettings(stored);
    Start();
    // An unavailable pair keeps its place and its number, so Time stays on Ctrl+4 and does not
    // move up to Ctrl+1. One such pair is enough to bring up Remove Unavailable Pairs.
    EXPECT_EQ(FavoritesShown(),
              (std::vector<std::string>{"Angle (Solid): Steradians -> Spats\tCtrl+1 (off)",
                                        "Gone: A -> B\tCtrl+2 (off)", "Distance: Leagues -> Meters\tCtrl+3 (off)",
                                        "Time: Days -> Hours\tCtrl+4", "-", "Remove Unavailable Pairs"}));
    for (UINT key : {'1', '2', '3'}) {
        PressCtrl(key);
        // Acceleration is the category the window starts on, so finding it still there means the
        // key of a disabled pair did nothing.
        EXPECT_EQ(User().Text(IDC_CATEGORY), "Acceleration");
    }
    PressCtrl('4');
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Time");
    Show("Mass", "Pounds", "Kilograms");
    PressCtrl('D');
    // Adding a pair writes the list again; the three that cannot be shown must survive that, in
    // their order, with the new one last.
    EXPECT_EQ(FavoritesSection(), FavoritesText({{"Angle (Solid)", "Steradians", "Spats"},
                                                 {"Gone", "A", "B"},
                                                 {"Distance", "Leagues", "Meters"},
                                                 {"Time", "Days", "Hours"},
                                                 {"Mass", "Pounds", "Kilograms"}}));
}

TEST_F(FavoritesTest, RemoveUnavailablePairsTakesOutEveryGreyedPairAtOnce) {
    // The Format line is there to show that the removal leaves the other sections alone, which is
    // why the whole file is compared below.
    WriteSettings("[Settings]\r\nFormat=1\r\n" + FavoritesText({{"Gone", "A", "B"},
                                                                {"Time", "Days", "Hours"},
                                                                {"Angle (Solid)", "Steradians", "Spats"},
                                                                {"Distance", "Leagues", "Meters"},
                                                                {"Mass", "Pounds", "Kilograms"}}));
    Start();
    // Showing a kept pair makes both remove entries appear together, so the test can tell that the
    // second leaves the shown pair in place.
    Show("Time", "Days", "Hours");
    EXPECT_EQ(FavoritesShown(),
              (std::vector<std::string>{
                  "Gone: A -> B\tCtrl+1 (off)", "Time: Days -> Hours\tCtrl+2",
                  "Angle (Solid): Steradians -> Spats\tCtrl+3 (off)", "Distance: Leagues -> Meters\tCtrl+4 (off)",
                  "Mass: Pounds -> Kilograms\tCtrl+5", "-", "Remove This Pair", "Remove Unavailable Pairs"}));
    ChooseFavorite("Remove Unavailable Pairs");
    EXPECT_EQ(ReadSettings(), "[Settings]\r\nFormat=1\r\n" +
                                  FavoritesText({{"Time", "Days", "Hours"}, {"Mass", "Pounds", "Kilograms"}}));
    EXPECT_EQ(FavoritesShown(),
              (std::vector<std::string>{"Time: Days -> Hours\tCtrl+1", "Mass: Pounds -> Kilograms\tCtrl+2", "-",
                                        "Remove This Pair"}));
    // Mass had Ctrl+5 before the removal; the keys follow the position in the list as it now
    // stands.
    PressCtrl('2');
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Mass");
    Restart();
    EXPECT_EQ(FavoritesShown(),
              (std::vector<std::string>{"Time: Days -> Hours\tCtrl+1", "Mass: Pounds -> Kilograms\tCtrl+2"}));
}

// Another running copy of the program changes the pairs in the file while this window runs
// (the test writes the file as that copy would).
TEST_F(FavoritesTest, EachChangeKeepsThePairsAnotherCopyStoredMeanwhile) {
    Start();
    Show("Mass", "Kilograms", "Pounds");
    PressCtrl('D');
    // Written without a restart, so the window's own list still holds only the Mass pair.
    WriteSettings(FavoritesText({{"Mass", "Kilograms", "Pounds"}, {"Temperature", "Celsius", "Fahrenheit"}}));

    Show("Distance", "Miles", "Feet");
    PressCtrl('D');
    // The new pair is added to what the file holds now. Storing the window's older list plus the
    // new pair would lose Temperature.
    EXPECT_EQ(FavoritesSection(), FavoritesText({{"Mass", "Kilograms", "Pounds"},
                                                 {"Temperature", "Celsius", "Fahrenheit"},
                                                 {"Distance", "Miles", "Feet"}}));
    EXPECT_EQ(FavoritesShown(), (std::vector<std::string>{"Mass: Kilograms -> Pounds\tCtrl+1",
                                                          "Temperature: Celsius -> Fahrenheit\tCtrl+2",
                                                          "Distance: Miles -> Feet\tCtrl+3", "-", "Remove This Pair"}))
        << "the submenu shows the file's pairs after a change";

    // Now the file lacks Mass while the window still lists it; a removal that stored the window's
    // list would bring Mass back.
    WriteSettings(FavoritesText({{"Temperature", "Celsius", "Fahrenheit"}, {"Distance", "Miles", "Feet"}}));
    ChooseFavorite("Remove This Pair");
    EXPECT_EQ(FavoritesSection(), FavoritesText({{"Temperature", "Celsius", "Fahrenheit"}}))
        << "the pair the other copy removed stays removed";
    // Distance is still shown but no longer kept, so Remove This Pair has gone as well.
    EXPECT_EQ(FavoritesShown(), (std::vector<std::string>{"Temperature: Celsius -> Fahrenheit\tCtrl+1"}));
}

TEST_F(FavoritesTest, NamesWithAnAmpersandShowItAndBlanksAreKept) {
    // The quotes keep the blanks around the unit's name, which would otherwise be lost when the
    // value is read.
    WriteSettings(
        "[Settings]\r\nCustom_1=R&D\r\n[R&D]\r\nCustomUnits=1\r\nCustomUnit_1=\" Widget \"\r\n"
        "CustomValue_1=1\r\n");
    Start();
    User().Pick(IDC_CATEGORY, "R&D");
    PressCtrl('D');
    // A menu takes a single ampersand as the mark of an access key, so the name's own is doubled.
    // The blanks around Widget are dropped for display only.
    EXPECT_EQ(FavoritesShown(), (std::vector<std::string>{"R&&D: Widget -> Widget\tCtrl+1", "-", "Remove This Pair"}));
    // The file keeps the names exact, with one ampersand and the quoted blanks, so that they still
    // match the category and the unit after a restart.
    EXPECT_EQ(FavoritesSection(), "[Favorites]\r\nCategory_1=R&D\r\nFrom_1=\" Widget \"\r\nTo_1=\" Widget \"\r\n");
    Restart();
    // Leaves R&D before each way of choosing the pair, so that finding it shown again can only be
    // the favourite's doing.
    User().Pick(IDC_CATEGORY, "Acceleration");
    PressCtrl('1');
    EXPECT_EQ(User().Text(IDC_CATEGORY), "R&D");
    User().Pick(IDC_CATEGORY, "Acceleration");
    ChooseFavorite("R&&D: Widget -> Widget\tCtrl+1");
    EXPECT_EQ(User().Text(IDC_CATEGORY), "R&D");
}

} // namespace
} // namespace ambrel::test_support
