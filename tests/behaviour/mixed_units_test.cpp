// Mixed units as a user meets it: chosen on the Result Format page, results in parts in the
// output box, and values in parts typed into the input box while it is chosen (and only then).
#include <string>

#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

class MixedUnitsWindowTest : public MainWindowFixture {
protected:
    // The main window in Mixed units of 1/`denominator`, converting `from` into `to`.
    WindowDriver StartIn(const std::string& category, const std::string& from, const std::string& to,
                         int denominator = 16) {
        WriteSettings("[Settings]\r\nFormat=4\r\nDenominator=" + std::to_string(denominator) + "\r\n");
        state = SharedState();
        Start();
        WindowDriver user = User();
        user.Pick(IDC_CATEGORY, category);
        user.ClickEntry(IDC_UNITS_FROM, from);
        user.ClickEntry(IDC_UNITS_TO, to);
        return user;
    }
};

struct WindowCase {
    const char* category;
    const char* from;
    const char* to;
    int denominator;
    const char* typed;
    const char* shown;
};

TEST_F(MixedUnitsWindowTest, ShowsResultsInPartsAndReadsValuesInParts) {
    // clang-format off
    const WindowCase cases[] = {
        {"Distance", "Centimeters", "Feet", 16, "180.34", "~5 ft 11 in"},
        {"Distance", "Meters", "Feet", 8, "1.8", "~5 ft 10+7/8 in"},
        {"Distance", "Centimeters", "Feet", 16, "175", "~5 ft 8+7/8 in"},
        {"Distance", "Meters", "Yards", 16, "100", "~109 yd 1 ft 1 in"},
        {"Mass", "Kilograms", "Pounds", 16, "1", "~2 lb 3+1/4 oz"},
        {"Mass", "Kilograms", "Stones", 16, "72", "~11 st 4+3/4 lb"},
        {"Time", "Seconds", "Hours", 16, "5400", "~1:30:00"},
        {"Time", "Seconds", "Days", 16, "100000", "~1 d 3:46:40"},
        {"Time", "Seconds", "Minutes", 16, "90", "~1:30"},
        {"Angle", "Degrees", "Degrees", 16, "12.5042", "~12° 30′ 15″"},
        // Values in parts, into units with parts and without.
        {"Distance", "Feet", "Centimeters", 16, "5'11\"", "180.34"},
        {"Distance", "Feet", "Inches", 16, "5 ft 11+3/8 in", "71.375"},
        {"Mass", "Stones", "Pounds", 16, "11 st 4 lb", "158 lb"},
        // The time factors carry ten digits; an arc in sixtieths is no double exactly: both "~".
        {"Time", "Hours", "Minutes", 16, "1:30", "~90:00"},
        {"Angle", "Degrees", "Degrees", 16, "12°30'15\"", "~12° 30′ 15″"},
        // A value in another category's parts reads as a number does in every format.
        {"Distance", "Feet", "Inches", 16, "2 lb", "24"},
    };
    // clang-format on
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.typed);
        WindowDriver user = StartIn(c.category, c.from, c.to, c.denominator);
        user.Retype(IDC_INPUT, c.typed);
        EXPECT_EQ(user.Text(IDC_INPUT), c.typed);
        EXPECT_EQ(user.Text(IDC_OUTPUT), c.shown);
    }
}

TEST_F(MixedUnitsWindowTest, TheInputBoxTakesPartsOnlyInMixedUnits) {
    WriteSettings("[Settings]\r\nFormat=3\r\n");
    Start();
    WindowDriver user = User();
    user.Pick(IDC_CATEGORY, "Distance");
    user.ClickEntry(IDC_UNITS_FROM, "Feet");
    user.ClickEntry(IDC_UNITS_TO, "Inches");
    user.Retype(IDC_INPUT, "5'11\" ft:~°");
    EXPECT_EQ(user.Text(IDC_INPUT), "511");

    WindowDriver mixed = StartIn("Distance", "Feet", "Inches");
    mixed.Retype(IDC_INPUT, "5ft 11in");
    EXPECT_EQ(mixed.Text(IDC_INPUT), "5ft 11in");
    EXPECT_EQ(mixed.Text(IDC_OUTPUT), "71");
    mixed.Retype(IDC_INPUT, "5#!(ft");
    EXPECT_EQ(mixed.Text(IDC_INPUT), "5ft");
}

using MixedUnitsPageTest = PrefsFixture;

TEST_F(MixedUnitsPageTest, MixedUnitsTakesTheDenominatorAndIsStoredAsFour) {
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_MIXED_UNITS);
    EXPECT_TRUE(page.IsChecked(IDC_MIXED_UNITS));
    EXPECT_EQ(page.Text(IDC_PREVIEW), "~123 ft 5+1/2 in");
    EXPECT_TRUE(page.IsEnabled(IDC_DENOMINATOR));
    EXPECT_FALSE(page.IsEnabled(IDC_PRECISION));
    page.Pick(IDC_DENOMINATOR, "128");
    EXPECT_EQ(page.Text(IDC_PREVIEW), "~123 ft 5+31/64 in");
    WindowDriver(sheet).Click(IDOK);
    EXPECT_EQ(Stored("Settings", "Format"), "4");
    EXPECT_EQ(Stored("Settings", "Denominator"), "128");

    CPropSheet& again = OpenSheetOn(1);
    const WindowDriver shown(again.m_results);
    EXPECT_TRUE(shown.IsChecked(IDC_MIXED_UNITS));
    EXPECT_EQ(shown.Text(IDC_DENOMINATOR), "128");
}

} // namespace
} // namespace ambrel::test_support
