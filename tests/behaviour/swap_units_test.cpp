// Swap Units driven as a user does: Alt+S in every control, the menu, a click on the picture
// between the unit lists; and what closing the window stores afterwards.
#include <functional>
#include <string>

#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;
using SwapUnitsTest = MainWindowFixture;

// Distance, Miles to Kilometers (their places in the sorted list).
constexpr const char* kMilesToKilometers =
    "[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=13\r\nLastUnitTo=9\r\n";

struct SwapWay {
    const char* name;
    int focused; // the control the user is in
    std::function<void()> swap;
};

TEST_F(SwapUnitsTest, EveryWayToSwapExchangesTheUnitsAndKeepsTheInputAndTheFocus) {
    WriteSettings(kMilesToKilometers);
    Start();
    WindowDriver user = User();
    user.Retype(IDC_INPUT, "2");
    const auto altS = [&user](int id) { return [&user, id] { user.Press(id, 'S', FALT); }; };
    const SwapWay ways[] = {
        {"Alt+S in the input box", IDC_INPUT, altS(IDC_INPUT)},
        {"Alt+S in the category list", IDC_CATEGORY, altS(IDC_CATEGORY)},
        {"Alt+S in the input unit list", IDC_UNITS_FROM, altS(IDC_UNITS_FROM)},
        {"Alt+S in the output unit list", IDC_UNITS_TO, altS(IDC_UNITS_TO)},
        {"Alt+S in the output box", IDC_OUTPUT, altS(IDC_OUTPUT)},
        {"the menu", IDC_OUTPUT,
         [&user] {
             user.ChooseMenu({"&Options", "Swap Units\tAlt+S"});
         }},
        {"a click on the picture", IDC_OUTPUT, [&user] { user.Click(IDC_SWAP_PICTURE); }},
    };
    for (const SwapWay& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string from = user.Text(IDC_UNITS_FROM);
        const std::string to = user.Text(IDC_UNITS_TO);
        way.swap();
        EXPECT_EQ(user.Text(IDC_UNITS_FROM), to);
        EXPECT_EQ(user.Text(IDC_UNITS_TO), from);
        EXPECT_EQ(user.Text(IDC_LABEL_FROM), to);
        EXPECT_EQ(user.Text(IDC_LABEL_TO), from);
        EXPECT_EQ(user.Text(IDC_INPUT), "2");
        EXPECT_EQ(user.Text(IDC_OUTPUT), to == "Miles" ? "3.218688" : "1.2427423844747");
        EXPECT_EQ(user.Text(IDC_CATEGORY), "Distance");
        EXPECT_EQ(user.Focused(), way.focused);
    }
}

// The picture's first click swaps; the second click of a double click is not a click of its own.
TEST_F(SwapUnitsTest, ADoubleClickOnThePictureSwapsOnce) {
    WriteSettings(kMilesToKilometers);
    Start();
    WindowDriver user = User();
    user.DoubleClick(IDC_SWAP_PICTURE);
    EXPECT_EQ(user.Text(IDC_UNITS_FROM), "Kilometers");
    EXPECT_EQ(user.Text(IDC_UNITS_TO), "Miles");
    user.Click(IDC_SWAP_PICTURE);
    EXPECT_EQ(user.Text(IDC_UNITS_FROM), "Miles") << "a click after the double click swaps again";
}

TEST_F(SwapUnitsTest, AListWithoutSelectionGivesTheOtherNoneAndCloseWritesTheSwappedUnits) {
    WriteSettings(
        "[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=13\r\nLastUnitTo=500\r\n");
    Start();
    WindowDriver user = User();
    ASSERT_EQ(user.Text(IDC_UNITS_TO), "");
    user.Press(IDC_UNITS_FROM, 'S', FALT);
    EXPECT_EQ(user.Text(IDC_UNITS_FROM), "");
    EXPECT_EQ(user.Text(IDC_UNITS_TO), "Miles");
    EXPECT_EQ(user.Text(IDC_LABEL_FROM), "Angstrom"); // no selection converts from the list's first entry
    EXPECT_EQ(user.Text(IDC_LABEL_TO), "Miles");
    user.RequestClose();
    EXPECT_NE(ReadSettings().find("LastCategory=Distance\r\nLastUnitFrom=-1\r\nLastUnitTo=13\r\n"), std::string::npos)
        << ReadSettings();
}

} // namespace
} // namespace ambrel::test_support
