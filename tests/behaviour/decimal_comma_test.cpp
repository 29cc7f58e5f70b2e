// The decimal comma as a user meets it: typed into the input box and the Custom page's factor
// box, shown in the output box, the preview and what the copy commands copy, and switched on
// the General page; the settings file keeps points and gains no key unless the user clicks.
#include <clocale>
#include <functional>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "preferences/prop_sheet.h"
#include "res/resource_ids.h"
#include "tests/behaviour/custom_page_steps.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"
#include "tests/behaviour/prefs_fixture.h"
#include "text/decimal_comma_locale.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

constexpr const char* kCopyOutput = "Copy output\tAlt+C";
constexpr const char* kCopyWithUnits = "Copy with Units\tCtrl+Shift+C";

class DecimalCommaTest : public MainWindowFixture {
protected:
    void ShowMilesInKilometers() {
        User().Pick(IDC_CATEGORY, "Distance");
        User().ClickEntry(IDC_UNITS_FROM, "Miles");
        User().ClickEntry(IDC_UNITS_TO, "Kilometers");
    }
};

TEST_F(DecimalCommaTest, TheInputBoxTakesTheCommaAndTheOutputAndTheCopiesShowIt) {
    WriteSettings("[Settings]\r\nDecimalComma=1\r\n");
    Start();
    ShowMilesInKilometers();
    WindowDriver user = User();
    user.Retype(IDC_INPUT, "2,5");
    EXPECT_EQ(user.Text(IDC_INPUT), "2,5");
    EXPECT_EQ(user.Text(IDC_OUTPUT), "4,02336");
    SetClipboardText("before");
    user.ChooseMenu({"&Options", kCopyOutput});
    EXPECT_EQ(ClipboardText(), "4,02336");
    user.ChooseMenu({"&Options", kCopyWithUnits});
    EXPECT_EQ(ClipboardText(), "2,5 Miles = 4,02336 Kilometers");

    // The point means the same; exponents, fractions and mixed numbers are as ever.
    const std::pair<const char*, const char*> typed[] = {
        {"2.5", "4,02336"}, {"1,5e-3", "0,002414016"}, {"2+3/4", "4,425696"}, {"1,5/3", "0,804672"}};
    for (const auto& [value, shown] : typed) {
        user.Retype(IDC_INPUT, value);
        EXPECT_EQ(user.Text(IDC_OUTPUT), shown) << value;
    }
}

TEST_F(DecimalCommaTest, WithThePointChosenTheInputBoxDropsTheComma) {
    WriteSettings("[Settings]\r\nDecimalComma=0\r\n");
    Start();
    ShowMilesInKilometers();
    User().Retype(IDC_INPUT, "2,5");
    EXPECT_EQ(User().Text(IDC_INPUT), "25");
    EXPECT_EQ(User().Text(IDC_OUTPUT), "40.2336");
}

TEST_F(DecimalCommaTest, TheGeneralPageSwitchesTheMarkAtOnceAndStoresEachClick) {
    Start();
    ShowMilesInKilometers();
    User().Retype(IDC_INPUT, "1.5");
    const bool localeComma = UserLocaleWritesDecimalComma();
    EXPECT_EQ(User().Text(IDC_OUTPUT), localeComma ? "2,414016" : "2.414016");
    RunSheet([&](CPropSheet& sheet) {
        WindowDriver general(sheet.m_general);
        EXPECT_EQ(general.Text(IDC_DECIMAL_COMMA), "Decimal comma");
        EXPECT_EQ(general.IsChecked(IDC_DECIMAL_COMMA), localeComma) << "as the locale says";
        for (const bool comma : {!localeComma, localeComma}) {
            general.Click(IDC_DECIMAL_COMMA);
            EXPECT_EQ(general.IsChecked(IDC_DECIMAL_COMMA), comma);
            EXPECT_EQ(ProfileStore(SettingsPath()).GetProfileString("Settings", "DecimalComma", "-"),
                      comma ? "1" : "0");
            EXPECT_EQ(User().Text(IDC_OUTPUT), comma ? "2,414016" : "2.414016") << "at once, the sheet still open";
        }
        general.Click(IDC_DECIMAL_COMMA);
        WindowDriver(sheet).Click(IDCANCEL);
    });
    // Cancel takes back nothing the page stored.
    EXPECT_EQ(User().Text(IDC_OUTPUT), localeComma ? "2.414016" : "2,414016");
    User().ChooseMenu({"&File", "&Exit"});
    Start();
    ShowMilesInKilometers();
    User().Retype(IDC_INPUT, "1.5");
    EXPECT_EQ(User().Text(IDC_OUTPUT), localeComma ? "2.414016" : "2,414016") << "after a restart";
}

// The Result Format page built before the click shows the new mark when it comes back.
TEST_F(DecimalCommaTest, ThePreviewOfAPageBuiltBeforeTheClickFollowsTheMark) {
    WriteSettings("[Settings]\r\nDecimalComma=0\r\n");
    Start();
    RunSheet([&](CPropSheet& sheet) {
        SheetDriver tabs(sheet);
        tabs.ClickTab(1);
        EXPECT_EQ(WindowDriver(sheet.m_results).Text(IDC_PREVIEW), "123.45678976898");
        tabs.ClickTab(0);
        WindowDriver(sheet.m_general).Click(IDC_DECIMAL_COMMA);
        tabs.ClickTab(1);
        EXPECT_EQ(WindowDriver(sheet.m_results).Text(IDC_PREVIEW), "123,45678976898");
        WindowDriver(sheet).Click(IDCANCEL);
    });
}

// A run that never clicks the box writes the file it always wrote.
TEST_F(DecimalCommaTest, AnUntouchedBoxWritesNoKey) {
    Start();
    User().ChooseMenu({"&File", "&Exit"});
    const std::string plainRun = ReadSettings();
    std::filesystem::remove(SettingsPath());
    Start();
    RunSheet([](CPropSheet& sheet) { WindowDriver(sheet).Click(IDOK); });
    User().ChooseMenu({"&File", "&Exit"});
    EXPECT_EQ(ReadSettings(), plainRun);
    EXPECT_EQ(ReadSettings().find("DecimalComma"), std::string::npos);
}

// Run with the environment naming a comma locale (behaviour_in_a_comma_locale): the toolkit's
// start has set the C runtime's locale from it, and the core reads and writes points all the same.
TEST_F(DecimalCommaTest, TheCRuntimesCommaLocaleChangesNoNumberOfTheCore) {
    if (std::string_view(std::localeconv()->decimal_point) != ",") {
        GTEST_SKIP() << "the C runtime's locale writes a point here";
    }
    WriteSettings("[Settings]\r\nDecimalComma=0\r\n");
    Start();
    ShowMilesInKilometers();
    User().Retype(IDC_INPUT, "2.5");
    EXPECT_EQ(User().Text(IDC_OUTPUT), "4.02336");
    User().Retype(IDC_INPUT, "1e-3");
    EXPECT_EQ(User().Text(IDC_OUTPUT), "0.001609344");
}

using DecimalCommaPagesTest = PrefsFixture;

TEST_F(DecimalCommaPagesTest, ThePreviewShowsTheComma) {
    state.decimalComma = true;
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123,45678976898");
    page.Click(IDC_SCIENTIFIC);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "1,23457e+002");
    page.Click(IDC_FIXED);
    page.Pick(IDC_PRECISION, "9");
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123,456789769");
    page.Click(IDC_FRACTION);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "~123+7/16");
}

TEST_F(DecimalCommaPagesTest, TheFactorBoxTakesTheCommaAndTheFileKeepsThePoint) {
    state.decimalComma = true;
    CCustom& page = OpenSheetOn(3).m_custom;
    ExistingCategory(page, "Distance");
    WindowDriver user(page);
    user.Type(IDC_FACTOR, "1,5;");
    EXPECT_EQ(user.Text(IDC_FACTOR), "1,5");
    AddUnit(page, "Sesquimeter", "1,5", "Meters");
    EXPECT_EQ(Stored("Distance", "CustomUnit_1"), "Sesquimeter");
    EXPECT_EQ(Stored("Distance", "CustomValue_1"), "150.00000000000000");
}

} // namespace
} // namespace ambrel::test_support
