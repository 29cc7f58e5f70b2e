// The Preferences command on the main window: the sheet runs modally and is driven from inside
// its run; what OK confirmed shows in the main window at once, Cancel leaves it as it was.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "preferences/prop_sheet.h"
#include "res/resource_ids.h"
#include "tests/behaviour/custom_page_steps.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// Each test starts the main window, opens the sheet with RunSheet and checks the window, the
// shared state or the settings file once the sheet has ended. The callbacks drive the sheet while
// it runs modally, so each finishes with a click on OK or Cancel that lets control return to the
// test.
class PreferencesCommandTest : public MainWindowFixture {
protected:
    // OK belongs to the sheet and not to a page. Being static, this can be handed to RunSheet as
    // it stands and called from lambdas that capture nothing.
    static void ClickOk(CPropSheet& sheet) { WindowDriver(sheet).Click(IDOK); }
    // How often the category list holds `name`.
    std::ptrdiff_t Listed(std::string_view name) const {
        // The entries are read afresh on each call, so a count taken after the sheet has closed
        // shows the list as it is then.
        return std::ranges::count(User().Entries(IDC_CATEGORY), name);
    }
};

TEST_F(PreferencesCommandTest, OkOnGeneralKeepsScientificThree) {
    WriteSettings("[Settings]\r\nFormat=1\r\nPrecision=3\r\n");
    Start();
    const CString shown = User().Text(IDC_OUTPUT);
    RunSheet(ClickOk);
    EXPECT_EQ(state.resultStyle.format, 1);
    EXPECT_EQ(state.resultStyle.precision, 3);
    EXPECT_EQ(User().Text(IDC_OUTPUT), shown);
    EXPECT_EQ(User().Text(IDC_OUTPUT), "1.000e+000");
}

TEST_F(PreferencesCommandTest, FixedTwoShowsAtOnceAfterOk) {
    Start();
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(1);
        WindowDriver page(sheet.m_results);
        page.Click(IDC_FIXED);
        page.Pick(IDC_PRECISION, "2");
        ClickOk(sheet);
    });
    EXPECT_EQ(User().Text(IDC_OUTPUT), "1.00");
    EXPECT_EQ(state.resultStyle.format, 2);
    EXPECT_EQ(state.resultStyle.precision, 2);
}

TEST_F(PreferencesCommandTest, FractionInEighthsShowsAtOnceAfterOkAndAfterARestart) {
    // The remembered category puts Distance on show at the start, so the units can be clicked
    // without picking a category first.
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n");
    Start();
    WindowDriver user = User();
    user.ClickEntry(IDC_UNITS_FROM, "Centimeters");
    user.ClickEntry(IDC_UNITS_TO, "Inches");
    user.Retype(IDC_INPUT, "14");
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(1);
        WindowDriver page(sheet.m_results);
        page.Click(IDC_FRACTION);
        page.Pick(IDC_DENOMINATOR, "8");
        ClickOk(sheet);
    });
    // 14 cm is 5.512 inches, or 44.09 eighths; the nearest whole count, 44, reduces to 5+1/2, and
    // the ~ marks the result as rounded.
    EXPECT_EQ(user.Text(IDC_OUTPUT), "~5+1/2");
    EXPECT_EQ(state.resultStyle.format, 3);
    EXPECT_EQ(state.resultStyle.denominator, 8);
    // Type adds to what the box holds where Retype replaces it, so 14 becomes 140; the 0.118
    // inches left over are 0.94 eighths, shown as 1/8.
    user.Type(IDC_INPUT, "0");
    EXPECT_EQ(user.Text(IDC_OUTPUT), "~55+1/8"); // 140 cm: 55.118 inches
    user.RequestClose();
    // The line ends around each key keep a longer value from matching, as Denominator=80 would
    // match a bare Denominator=8.
    for (const char* key : {"\nFormat=3\r\n", "\nPrecision=5\r\n", "\nDenominator=8\r\n"}) {
        EXPECT_NE(ReadSettings().find(key), std::string::npos) << ReadSettings();
    }
    // A fresh state drops the format held in memory, so the 3 and 8 checked below have to come
    // from the settings file.
    state = SharedState();
    Start();
    EXPECT_EQ(state.resultStyle.format, 3);
    EXPECT_EQ(state.resultStyle.denominator, 8);
}

TEST_F(PreferencesCommandTest, CancelLeavesTheFileAndTheOutputBox) {
    Start();
    User().Type(IDC_INPUT, "5");
    const CString shown = User().Text(IDC_OUTPUT);
    const std::string before = ReadSettings();
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(1);
        WindowDriver(sheet.m_results).Click(IDC_SCIENTIFIC);
        WindowDriver(sheet).Click(IDCANCEL);
    });
    EXPECT_EQ(ReadSettings(), before);
    EXPECT_EQ(User().Text(IDC_OUTPUT), shown);
}

TEST_F(PreferencesCommandTest, OnceTheListHadTheFocusEveryLaterOkRebuildsTheCategories) {
    Start();
    WindowDriver user = User();
    user.Pick(IDC_CATEGORY, "Distance");
    ASSERT_EQ(user.Text(IDC_CATEGORY), "Distance");
    RunSheet(ClickOk);
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Distance") << "untouched visibility keeps the selection";

    RunSheet([](CPropSheet& sheet) {
        SheetDriver tabs(sheet);
        tabs.ClickTab(2);
        // The Tab key moves the focus from the tabs into the list; no check box changes, yet this
        // alone sets VisibilityTouched.
        tabs.PressOnTabs(VK_TAB);
        WindowDriver(sheet).Click(IDCANCEL);
    });
    EXPECT_EQ(state.VisibilityTouched, 1);
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Distance");

    // The flag outlived the cancelled sheet, so this OK rebuilds the categories although nothing
    // touched the list this time, and the selection falls back to the first entry.
    RunSheet(ClickOk);
    EXPECT_EQ(user.Selection(IDC_CATEGORY), 0);
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Acceleration");
}

TEST_F(PreferencesCommandTest, AClickOnlyOnACheckBoxOfTheVisibleListCountsAsTouchingIt) {
    Start();
    ASSERT_EQ(Listed("Area"), 1);
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(2);
        WindowDriver page(sheet.m_visible);
        // A failed ASSERT returns from this lambda only, before the click on OK, and not from the
        // test.
        ASSERT_TRUE(page.IsItemChecked(IDC_VISIBLE_LIST, "Area"));
        page.ClickCheckBox(IDC_VISIBLE_LIST, "Area");
        EXPECT_FALSE(page.IsItemChecked(IDC_VISIBLE_LIST, "Area"));
        EXPECT_TRUE(page.HasFocus(IDC_VISIBLE_LIST)) << "the click left the focus elsewhere";
        ClickOk(sheet);
    });
    EXPECT_EQ(Listed("Area"), 0);
    User().RequestClose();
    EXPECT_NE(ReadSettings().find("[Area]\r\nVisibility=0\r\n"), std::string::npos) << ReadSettings();
}

TEST_F(PreferencesCommandTest, CustomChangesReachTheMainWindowAtOnce) {
    Start();
    // Both hooks have to be in place before the sheets open: a message box is then answered with
    // OK at once instead of waiting for a user.
    const ScopedMessageBoxHook confirm([](const MessageBoxRequest&) { return IDOK; });
    const ScopedBeepHook silence([](UINT) {});
    WindowDriver user = User();
    // A category added and the sheet cancelled: it stays listed.
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(3);
        AddCategory(sheet.m_custom, "my units");
        WindowDriver(sheet).Click(IDCANCEL);
    });
    // Typed as "my units", the name is listed with its first letter in upper case.
    EXPECT_EQ(Listed("My units"), 1);
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Acceleration");

    // A unit added to another category leaves the main window on its own.
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(3);
        ExistingCategory(sheet.m_custom, "Distance");
        AddUnit(sheet.m_custom, "hand", "4", "Inches");
        ClickOk(sheet);
    });
    EXPECT_EQ(user.Text(IDC_CATEGORY), "Acceleration");
    EXPECT_EQ(user.Selection(IDC_UNITS_FROM), 0);

    // Removing the category on show leaves the main window without a selection.
    user.Pick(IDC_CATEGORY, "My units");
    ASSERT_EQ(user.Text(IDC_CATEGORY), "My units");
    RunSheet([](CPropSheet& sheet) {
        SheetDriver(sheet).ClickTab(3);
        ExistingCategory(sheet.m_custom, "My units");
        WindowDriver(sheet.m_custom).Click(IDC_REMOVE_CATEGORY);
        ClickOk(sheet);
    });
    EXPECT_EQ(Listed("My units"), 0);
    EXPECT_EQ(user.Selection(IDC_CATEGORY), -1);
}

} // namespace
} // namespace ambrel::test_support
