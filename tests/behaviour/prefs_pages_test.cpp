// The General, Result Format and Visible Categories pages as a user drives them, and what the
// settings file and the shared state hold afterwards.
#include <string>
#include <vector>

#include "conversion/result_formats.h"
#include "preferences/result_preview.h"
#include "res/results_page.h"
#include "res/resource_ids.h"
#include "tests/behaviour/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;
using PrefsTest = PrefsFixture;

// Both boxes are given the same text in each round. The comparison is exact and case-sensitive:
// "true", "True" and "1" all leave the boxes clear, just as a missing key does.
TEST_F(PrefsTest, GeneralBoxesShowOnlyAnExactTrue) {
    const std::pair<const char*, bool> cases[] = {{nullptr, false}, {"TRUE", true},   {"true", false},
                                                  {"True", false},  {"FALSE", false}, {"1", false}};
    for (const auto& [stored, checked] : cases) {
        // The case with nothing stored has to come first. No round removes a key, so a null case
        // placed later would find the text of the round before it.
        if (stored) {
            Write("Settings", "OnTop", stored);
            Write("Settings", "RememberCategory", stored);
        }
        CPropSheet& sheet = OpenSheet();
        const WindowDriver general(sheet.m_general);
        EXPECT_EQ(general.IsChecked(IDC_ALWAYS_ON_TOP), checked) << (stored ? stored : "-");
        EXPECT_EQ(general.IsChecked(IDC_REMEMBER_LAST), checked) << (stored ? stored : "-");
    }
}

// No OK is pressed here: the file is read straight after each click, so the box has to store its
// value as it is clicked. The first expected value is TRUE because the key is missing at the start
// and the box opens unchecked.
TEST_F(PrefsTest, RememberLastKeepsTheLastClick) {
    CPropSheet& sheet = OpenSheet();
    WindowDriver general(sheet.m_general);
    const char* expected[] = {"TRUE", "FALSE", "TRUE"};
    for (const char* value : expected) {
        general.Click(IDC_REMEMBER_LAST);
        EXPECT_EQ(Stored("Settings", "RememberCategory"), value);
    }
}

// One stored pair and what the page must show for it. A selected index is the precision less one,
// so a stored 3 expects index 2; a precision outside 1 to 9 has no entry and expects -1.
struct StoredFormatCase {
    const char* format;    // nullptr: not stored
    const char* precision; // nullptr: not stored
    int checked;           // button index, -1 none
    int selected;          // list index, -1 none
    bool listEnabled;
    std::string preview;
};

TEST_F(PrefsTest, ResultFormatPageShowsTheStoredChoice) {
    // With nothing stored the page shows format 0 and precision 5, which is index 4. A negative
    // precision previews with six decimals, so -3 gives 1.234568e+002, while a huge one must match
    // the preview at kMaxPrecision. Format 7 checks no button and leaves the preview empty, yet
    // its precision is still selected in the list.
    const StoredFormatCase cases[] = {
        {nullptr, nullptr, 0, 4, false, "123.45678976898"},
        {"2", "3", 2, 2, true, "123.457"},
        {"1", "0", 1, -1, true, "1e+002"},
        {"1", "-3", 1, -1, true, "1.234568e+002"},
        {"7", "5", -1, 4, true, ""},
        {"2", "2147483647", 2, -1, true, PreviewText(2, kMaxPrecision)},
        {"2", "-2147483648", 2, -1, true, "123.456790"},
        {"3", "3", 3, 2, false, "~123+7/16"},
    };
    for (const StoredFormatCase& c : cases) {
        // Format and precision are stored as a pair, so only the format is tested for null. The
        // row with nothing stored must stay first, because later rows leave their keys in the
        // file.
        if (c.format) {
            Write("Settings", "Format", c.format);
            Write("Settings", "Precision", c.precision);
        }
        CPropSheet& sheet = OpenSheetOn(1);
        const WindowDriver page(sheet.m_results);
        int checked = -1;
        // This relies on the button ids running on from IDC_AUTOFORMAT in format order. If no
        // button is checked, the result stays -1.
        for (int i = 0; i < 4; ++i) {
            if (page.IsChecked(IDC_AUTOFORMAT + i)) checked = i;
        }
        EXPECT_EQ(checked, c.checked) << c.format;
        EXPECT_EQ(page.Selection(IDC_PRECISION), c.selected) << c.format;
        EXPECT_EQ(page.IsEnabled(IDC_PRECISION), c.listEnabled) << c.format;
        EXPECT_EQ(page.Text(IDC_PREVIEW), c.preview) << c.format;
        EXPECT_EQ(page.Entries(IDC_PRECISION), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    }
}

TEST_F(PrefsTest, ThePreviewFollowsEveryChoice) {
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    // Nothing is stored, so the click works with the default of five decimals: 1.23457e+002.
    page.Click(IDC_SCIENTIFIC);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "1.23457e+002");
    EXPECT_TRUE(page.IsEnabled(IDC_PRECISION));
    page.Click(IDC_FIXED);
    page.Pick(IDC_PRECISION, "9");
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.456789769");
    page.Pick(IDC_PRECISION, "1");
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.5");
    // The automatic format ignores the 1 just picked and shows the value in full, which is why the
    // list is disabled with it.
    page.Click(IDC_AUTOFORMAT);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.45678976898");
    EXPECT_FALSE(page.IsEnabled(IDC_PRECISION));
}

// The buttons of the radio group that starts at `firstId`, in template order.
std::vector<int> RadioGroup(const DialogTemplate& dialog, int firstId) {
    std::vector<int> ids;
    bool inGroup = false;
    for (const ControlTemplate& control : dialog.controls) {
        // The first button is matched before the style is looked at, so its own kGroup flag
        // doesn't end the group it starts. An id that isn't in the template gives an empty result.
        if (control.id == firstId) {
            inGroup = true;
        } else if (inGroup && (control.style & kGroup) != 0) {
            break;
        }
        // Other kinds of control inside the group are passed over without ending it.
        if (inGroup && control.kind == ControlKind::RadioButton) ids.push_back(control.id);
    }
    return ids;
}

// Each button of the page is its row of the format table, in order: its label, the preview and
// the lists it takes, and the number OK stores and leaves for the Preferences command.
TEST_F(PrefsTest, EachFormatButtonIsItsRowOfTheFormatTable) {
    const std::vector<int> buttons = RadioGroup(kResultsPage, IDC_AUTOFORMAT);
    // The loop uses one index for both the buttons and the table, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(buttons.size(), kResultFormats.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ResultFormat& row = kResultFormats[i];
        // The 3 and the 4 are the numbers handed to PreviewText below. Change them in both places.
        Write("Settings", "Precision", "3");
        Write("Settings", "Denominator", "4");
        // Stored as another format, so that the click has something to change.
        Write("Settings", "Format", std::to_string(kResultFormats[(i + 1) % kResultFormats.size()].kind));
        CPropSheet& sheet = OpenSheetOn(1);
        WindowDriver page(sheet.m_results);
        EXPECT_EQ(page.Text(buttons[i]), row.label);
        page.Click(buttons[i]);
        EXPECT_EQ(page.Text(IDC_PREVIEW), PreviewText(row.kind, 3, 4)) << row.label;
        EXPECT_EQ(page.IsEnabled(IDC_PRECISION), row.takesDecimals) << row.label;
        EXPECT_EQ(page.IsEnabled(IDC_DENOMINATOR), row.takesDenominator) << row.label;
        WindowDriver(sheet).Click(IDOK);
        EXPECT_EQ(Stored("Settings", "Format"), std::to_string(row.kind)) << row.label;
        EXPECT_EQ(sheet.m_results.m_format, row.kind) << row.label; // what the Preferences command takes
    }
}

TEST_F(PrefsTest, TheFormatButtonsAreOneTabStopAndTheArrowsCheckAsTheyMove) {
    // Two decimals are what the previews in the steps below show: 123.46 when fixed, 1.23e+002
    // when scientific.
    Write("Settings", "Format", "2");
    Write("Settings", "Precision", "2");
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);

    // Tab from the tabs lands on the checked button, the next Tab leaves the group.
    SheetDriver(sheet).PressOnTabs(VK_TAB);
    EXPECT_EQ(page.Focused(), IDC_FIXED);
    page.PressOnFocus(VK_TAB);
    EXPECT_EQ(page.Focused(), IDC_PRECISION);
    // Going back with Shift+Tab must land on the checked button, not on the first one of the
    // group.
    page.PressOnFocus(VK_TAB, FSHIFT);
    EXPECT_EQ(page.Focused(), IDC_FIXED);

    // Each arrow moves the focus and the check; the preview follows; the group wraps round.
    // clang-format off
    const struct {
        // The steps run on from one another, so their order matters. Down and Right go forward, Up
        // and Left go back. In mixed units 0.45679 ft is 5.4815 in, and 0.4815 of 16 is 7.7, which
        // rounds to 8/16 and shows as 1/2.
        UINT key;
        int focused;
        const char* preview;
    } steps[] = {
        {VK_DOWN, IDC_FRACTION, "~123+7/16"},         {VK_DOWN, IDC_MIXED_UNITS, "~123 ft 5+1/2 in"},
        {VK_DOWN, IDC_AUTOFORMAT, "123.45678976898"}, {VK_RIGHT, IDC_SCIENTIFIC, "1.23e+002"},
        {VK_UP, IDC_AUTOFORMAT, "123.45678976898"},   {VK_LEFT, IDC_MIXED_UNITS, "~123 ft 5+1/2 in"},
        {VK_UP, IDC_FRACTION, "~123+7/16"},           {VK_UP, IDC_FIXED, "123.46"},
    };
    // clang-format on
    for (const auto& step : steps) {
        page.PressOnFocus(step.key);
        EXPECT_EQ(page.Focused(), step.focused);
        EXPECT_TRUE(page.IsChecked(step.focused)) << step.focused;
        EXPECT_EQ(page.Text(IDC_PREVIEW), step.preview) << step.focused;
    }
    EXPECT_FALSE(page.IsChecked(IDC_AUTOFORMAT));
    // The walk ends on the button it began from, so OK stores format 2 again.
    WindowDriver(sheet).Click(IDOK);
    EXPECT_EQ(Stored("Settings", "Format"), "2");
}

TEST_F(PrefsTest, FractionChoosesItsDenominatorWhereTheOthersChooseDecimals) {
    const std::vector<std::string> denominators = {"2", "4", "8", "16", "32", "64", "128"};
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    EXPECT_EQ(page.Entries(IDC_DENOMINATOR), denominators);
    EXPECT_EQ(page.Selection(IDC_DENOMINATOR), 3) << "16 unless stored";
    EXPECT_FALSE(page.IsEnabled(IDC_DENOMINATOR));

    page.Click(IDC_FRACTION);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "~123+7/16");
    EXPECT_TRUE(page.IsEnabled(IDC_DENOMINATOR));
    EXPECT_FALSE(page.IsEnabled(IDC_PRECISION));
    // The fraction is rounded to the nearest part and then reduced: 0.45679 of 128 is 58.5, taken
    // as 58/128 and shown as 29/64. With 2 it is 0.91, shown as 1/2, and with 32 it is 14.6, shown
    // as 15/32.
    const std::pair<const char*, const char*> choices[] = {
        {"128", "~123+29/64"}, {"2", "~123+1/2"}, {"32", "~123+15/32"}};
    for (const auto& [entry, shown] : choices) {
        page.Pick(IDC_DENOMINATOR, entry);
        EXPECT_EQ(page.Text(IDC_PREVIEW), shown) << entry;
    }
    page.Click(IDC_FIXED);
    // The denominators picked above haven't touched the precision, which is still the default 5.
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.45679");
    EXPECT_FALSE(page.IsEnabled(IDC_DENOMINATOR));
    EXPECT_TRUE(page.IsEnabled(IDC_PRECISION));
    page.Click(IDC_FRACTION);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "~123+15/32") << "the denominator chosen before";

    // OK stores the three keys, the denominator between the others.
    WindowDriver(sheet).Click(IDOK);
    // The precision was never picked or stored before, so this is the page's default being written
    // out.
    EXPECT_EQ(Stored("Settings", "Precision"), "5");
    EXPECT_EQ(Stored("Settings", "Denominator"), "32");
    EXPECT_EQ(Stored("Settings", "Format"), "3");
    const std::string bytes = FileBytes();
    // The order can be read from the file because none of these keys stood in it before this OK.
    EXPECT_LT(bytes.find("Precision="), bytes.find("Denominator="));
    EXPECT_LT(bytes.find("Denominator="), bytes.find("Format="));

    CPropSheet& again = OpenSheetOn(1);
    const WindowDriver shown(again.m_results);
    EXPECT_TRUE(shown.IsChecked(IDC_FRACTION));
    EXPECT_EQ(shown.Text(IDC_DENOMINATOR), "32");
    EXPECT_TRUE(shown.IsEnabled(IDC_DENOMINATOR));
    EXPECT_EQ(shown.Text(IDC_PREVIEW), "~123+15/32");
    // Cancel stores nothing, so the denominator written next is what the third sheet finds.
    WindowDriver(again).Click(IDCANCEL);

    // A denominator that is not offered shows as 16, and OK writes 16.
    Write("Settings", "Denominator", "12");
    CPropSheet& third = OpenSheetOn(1);
    const WindowDriver fallBack(third.m_results);
    EXPECT_EQ(fallBack.Text(IDC_DENOMINATOR), "16");
    EXPECT_EQ(fallBack.Text(IDC_PREVIEW), "~123+7/16");
    WindowDriver(third).Click(IDOK);
    EXPECT_EQ(Stored("Settings", "Denominator"), "16");
}

// A stored 0 has no entry in the list but is still the precision in use, so the fixed format
// rounds to 123.
TEST_F(PrefsTest, WithNoPrecisionChosenFixedPreviewsNoDecimals) {
    Write("Settings", "Format", "1");
    Write("Settings", "Precision", "0");
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_FIXED);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123");
}

TEST_F(PrefsTest, WithNoFormatCheckedAPrecisionChangeKeepsThePreviewEmpty) {
    Write("Settings", "Format", "7");
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    page.Pick(IDC_PRECISION, "3");
    EXPECT_EQ(page.Selection(IDC_PRECISION), 2);
    // A format without a button is held by the page as -1, and picking a precision doesn't choose
    // one.
    EXPECT_EQ(sheet.m_results.m_format, -1);
    EXPECT_TRUE(page.Text(IDC_PREVIEW).empty());
    EXPECT_TRUE(page.IsEnabled(IDC_PRECISION));
}

TEST_F(PrefsTest, OpeningTheResultFormatPageLoadsTheStoredValuesIntoTheSharedSettings) {
    Write("Settings", "Format", "7");
    Write("Settings", "Precision", "12");
    OpenSheet();
    ClickTab(1);
    // The shared settings take the raw numbers from the file, even though the page can show
    // neither 7 nor 12.
    EXPECT_EQ(state.resultStyle.format, 7);
    EXPECT_EQ(state.resultStyle.precision, 12);
}

TEST_F(PrefsTest, ConfirmingWithNothingCheckedWritesTheCarriedValues) {
    Write("Settings", "Format", "7");
    Write("Settings", "Precision", "12");
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver(sheet).Click(IDOK);
    // The stored 7 and 12 are overwritten: no checked button is written as -1, and no selected
    // entry as precision 0.
    EXPECT_EQ(Stored("Settings", "Format"), "-1");
    EXPECT_EQ(Stored("Settings", "Precision"), "0");
}

TEST_F(PrefsTest, DisplayAllWithoutTheListEverFocusedChangesNothing) {
    state.catalogue.CategoryVisible[5] = 0;
    CPropSheet& sheet = OpenSheetOn(2);
    WindowDriver(sheet.m_visible).Click(IDC_DISPLAY_ALL);
    WindowDriver(sheet).Click(IDOK);
    // The driver's click on the box doesn't count as a visit to the list. With the flag still 0,
    // OK leaves the hidden category hidden.
    EXPECT_EQ(state.VisibilityTouched, 0);
    EXPECT_EQ(state.catalogue.CategoryVisible[5], 0);
}

TEST_F(PrefsTest, TabbingIntoTheListTouchesItAndALaterDisplayAllShowsEverything) {
    state.catalogue.CategoryVisible[3] = 0;
    CPropSheet& sheet = OpenSheetOn(2);
    SheetDriver(sheet).PressOnTabs(VK_TAB);
    EXPECT_EQ(WindowDriver(sheet.m_visible).Focused(), IDC_VISIBLE_LIST);
    EXPECT_EQ(state.VisibilityTouched, 1);
    WindowDriver(sheet).Click(IDCANCEL);
    EXPECT_EQ(state.catalogue.CategoryVisible[3], 0);

    // The list is never focused in this second sheet. The flag raised in the first one outlives
    // its Cancel, and that is what makes Display All count here.
    CPropSheet& again = OpenSheetOn(2);
    WindowDriver page(again.m_visible);
    page.Click(IDC_DISPLAY_ALL);
    page.Click(IDC_DISPLAY_ALL); // unchecking it changes no item
    WindowDriver(again).Click(IDOK);
    EXPECT_EQ(state.catalogue.CategoryVisible[3], 1);
}

TEST_F(PrefsTest, ASheetRunWithoutTheVisiblePageLeavesVisibilityAlone) {
    // The flag is set by hand to show that it isn't enough alone: the visible page is never
    // brought up, so OK has no list to take from it.
    state.VisibilityTouched = 1;
    state.catalogue.CategoryVisible[3] = 0;
    WindowDriver(OpenSheet()).Click(IDOK);
    EXPECT_EQ(state.catalogue.CategoryVisible[3], 0);
}

} // namespace
} // namespace ambrel::test_support
