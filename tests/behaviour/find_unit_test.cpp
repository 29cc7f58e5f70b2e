// Find Unit as a user drives it: Ctrl+F in any control or the menu opens the window, which runs
// modally; its keys and buttons choose the input or the output unit among every unit of the
// categories the main window lists.
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "app/find_unit_dlg.h"
#include "catalogue/catalogue.h"
#include "platform/services.h"
#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// Drives the Find Unit window over a running main window and checks what a choice leaves in the
// main window's lists, labels and boxes. RunFind opens the window through the caller's action and
// hands the steps a driver during the modal run, so the steps have to end the window themselves,
// by a key or a button. The first test chains its runs over one main window, so the order of its
// table matters. The second adds a custom category through the settings file and collects message
// boxes through a hook, to check matching, hidden categories and the empty result.
class FindUnitTest : public MainWindowFixture {
protected:
    // Opens the window with `open` and runs `steps` on it from inside its modal run.
    void RunFind(const std::function<void()>& open, const std::function<void(WindowDriver&)>& steps) {
        const bool opened = DriveModal<CFindUnitDlg>(open, [&](CFindUnitDlg& find) {
            WindowDriver window(find);
            EXPECT_EQ(find.GetWindowText(), "Find Unit");
            // Checked before the steps run, so it sees the focus the window gave itself and not
            // one the steps have moved.
            EXPECT_EQ(window.Focused(), IDC_FIND_TEXT) << "the text box has no focus";
            steps(window);
        });
        // The checks above live inside the modal run. If the window never opened, they would not
        // run at all, and only this line would make the test fail.
        EXPECT_TRUE(opened) << "the window did not open";
    }
};

// One run of the window. The last three fields are what the main window shows afterwards; a run
// that is cancelled repeats the values of the row before it.
struct FindStep {
    const char* name;
    std::function<void()> open;
    const char* typed;
    std::function<void(WindowDriver&)> finish;
    const char* category;
    const char* from;
    const char* to;
};

// One run of the window after another: each starts from what the one before left.
TEST_F(FindUnitTest, FindUnitChoosesTheInputOrOutputUnitByKeysAndButtons) {
    Start();
    // The returned closure runs later, from the table, so it copies `id` instead of referring to
    // the parameter, which is gone by then. The same holds for the helpers below.
    const auto ctrlF = [this](int id) { return [this, id] { User().Press(id, 'F', FCONTROL); }; };
    const auto fromMenu = [this] { User().ChooseMenu({"&Options", "Find Unit...\tCtrl+F"}); };
    const auto press = [](UINT key, unsigned modifiers = 0) {
        return [key, modifiers](WindowDriver& find) { find.PressOnFocus(key, modifiers); };
    };
    const auto click = [](int id) { return [id](WindowDriver& find) { find.Click(id); }; };
    // clang-format off
    const FindStep steps[] = {
        {"Enter takes the input unit and its category", ctrlF(IDC_INPUT), "pferdestarke", press(VK_RETURN),
         "Power", "Pferdestärke (ps)", "Attojoule/second"},
        {"Shift+Enter in the same category keeps the input unit", ctrlF(IDC_UNITS_TO), "BTU/h",
         press(VK_RETURN, FSHIFT), "Power", "Pferdestärke (ps)", "BTU/hour (international)"},
        {"Up and Down move through the lines", ctrlF(IDC_CATEGORY), "mi",
         [](WindowDriver& find) {
             find.PressOnFocus(VK_DOWN);
             find.PressOnFocus(VK_DOWN);
             EXPECT_EQ(find.Selection(IDC_FIND_MATCHES), 2);
             find.PressOnFocus(VK_UP);
             find.PressOnFocus(VK_UP);
             // One press more than the way back needs: 2, 1, 0, and then it has to stay at 0
             // instead of wrapping to the last line.
             find.PressOnFocus(VK_UP);
             EXPECT_EQ(find.Selection(IDC_FIND_MATCHES), 0);
             EXPECT_EQ(find.Focused(), IDC_FIND_TEXT) << "the keys took the focus to the list";
             // Shift+Enter chooses the output unit. Distance is a new category here, so the input
             // unit becomes the first of its list, Angstrom.
             find.PressOnFocus(VK_RETURN, FSHIFT);
         },
         "Distance", "Angstrom", "Miles"},
        {"Escape changes nothing", fromMenu, "kg", press(VK_ESCAPE), "Distance", "Angstrom", "Miles"},
        {"the Cancel button changes nothing", ctrlF(IDC_OUTPUT), "kg", click(IDCANCEL),
         "Distance", "Angstrom", "Miles"},
        {"the Output Unit button", ctrlF(IDC_INPUT), "°F", click(IDC_FIND_AS_OUTPUT),
         "Temperature", "Celsius", "Fahrenheit"},
        {"the Input Unit button", ctrlF(IDC_INPUT), "K", click(IDOK), "Temperature", "Kelvin", "Fahrenheit"},
    };
    // clang-format on
    for (const FindStep& step : steps) {
        SCOPED_TRACE(step.name);
        RunFind(step.open, [&step](WindowDriver& find) {
            find.Type(IDC_FIND_TEXT, step.typed);
            step.finish(find);
        });
        const WindowDriver user = User();
        EXPECT_EQ(user.Text(IDC_CATEGORY), step.category);
        EXPECT_EQ(user.Text(IDC_UNITS_FROM), step.from);
        EXPECT_EQ(user.Text(IDC_UNITS_TO), step.to);
        // The lists show the selection and the labels the units used for the result; comparing
        // both catches a choice that reached just one of them.
        EXPECT_EQ(user.Text(IDC_LABEL_FROM), step.from);
        EXPECT_EQ(user.Text(IDC_LABEL_TO), step.to);
        EXPECT_EQ(user.Text(IDC_INPUT), "1");
    }
    // The last two runs leave Kelvin to Fahrenheit: 1 * 1.8 - 459.67 = -457.87.
    EXPECT_EQ(User().Text(IDC_OUTPUT), "-457.87");
}

TEST_F(FindUnitTest, TheFindWindowSearchesTheListedCategoriesFirstAndTheHiddenOnesToo) {
    // The bytes F6 and DF are ö and ß in Windows-1252. The literal is split before the "e" because
    // a hex escape takes every hex digit that follows, so "\xDFe" would be read as one character.
    WriteSettings(
        "[Settings]\r\nCustom_1=Fruit\r\n[Fruit]\r\nCustomUnits=2\r\nCustomUnit_1=Pferdeapfel\r\n"
        "CustomValue_1=1\r\nCustomUnit_2=Gr\xF6\xDF"
        "e\r\nCustomValue_2=2\r\n");
    Start();
    int everyUnit = 0;
    // Counts the rows of hidden categories and the two custom units as well, since the window
    // lists them too.
    for (int row = 0; row < kCategoryRows; ++row) everyUnit += UnitCount(state.catalogue, row);
    std::vector<MessageBoxRequest> boxes;
    // Records each box and answers it with OK, so that the test can go on without a user.
    const ScopedMessageBoxHook answer([&boxes](const MessageBoxRequest& box) {
        boxes.push_back(box);
        return IDOK;
    });
    RunFind([this] { User().Press(IDC_INPUT, 'F', FCONTROL); },
            [&](WindowDriver& find) {
                EXPECT_EQ(std::ssize(find.Entries(IDC_FIND_MATCHES)), everyUnit)
                    << "every unit, of hidden categories too, before any typing";
                find.Type(IDC_FIND_TEXT, "pferde");
                // A custom unit and a built-in one come up in the same list, each line naming the
                // unit and then its category.
                EXPECT_EQ(find.Entries(IDC_FIND_MATCHES),
                          (std::vector<CString>{"Pferdeapfel — Fruit", "Pferdestärke (ps) — Power"}));
                EXPECT_EQ(find.Selection(IDC_FIND_MATCHES), 0);
                // A sharp s is "ss"; a letter alone is a common unit's symbol first.
                // clang-format off
                const std::pair<const char*, const char*> firstLines[] = {
                    {"grosse", "Größe — Fruit"},
                    {"C", "Celsius — Temperature"},
                    {"MB", "Megabytes — Data (hidden)"},
                };
                // clang-format on
                for (const auto& [typed, line] : firstLines) {
                    // The last row matters beyond the loop: "MB" leaves a unit of the hidden
                    // category Data as the first line, which the Enter presses below rely on.
                    find.Retype(IDC_FIND_TEXT, typed);
                    const std::vector<CString> lines = find.Entries(IDC_FIND_MATCHES);
                    // Calling front() on an empty vector is undefined, so an empty list is
                    // compared as an empty string and fails like any other mismatch.
                    EXPECT_EQ(lines.empty() ? CString() : lines.front(), line) << typed;
                }
                // Data is hidden: Enter and Shift+Enter say how to show it and leave the window open.
                find.PressOnFocus(VK_RETURN);
                find.PressOnFocus(VK_RETURN, FSHIFT);
                EXPECT_TRUE(find.IsShown());
                EXPECT_EQ(find.Focused(), IDC_FIND_TEXT);
                // An assertion, because the lines below index into `boxes`. It leaves just this
                // lambda, not the test.
                ASSERT_EQ(boxes.size(), 2u);
                EXPECT_EQ(boxes[0].text,
                          "Megabytes belongs to Data, which the category list does not show.\n\nTo use it, tick "
                          "Data in Options > Preferences > Visible Categories.");
                EXPECT_EQ(boxes[0].caption, "Ambrel Unit Converter");
                EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONINFORMATION));
                // Nothing matches: the list's label says so, and Enter does nothing.
                EXPECT_EQ(find.Text(IDC_FIND_MATCHES_LABEL), "Matching units:");
                find.Retype(IDC_FIND_TEXT, "zzz");
                EXPECT_EQ(find.Text(IDC_FIND_MATCHES_LABEL), "No unit matches");
                EXPECT_TRUE(find.Entries(IDC_FIND_MATCHES).empty());
                EXPECT_EQ(find.Selection(IDC_FIND_MATCHES), -1);
                // Down must not select a line in an empty list.
                find.PressOnFocus(VK_DOWN);
                EXPECT_EQ(find.Selection(IDC_FIND_MATCHES), -1);
                find.PressOnFocus(VK_RETURN);
                find.PressOnFocus(VK_RETURN, FSHIFT);
                EXPECT_TRUE(find.IsShown());
                // Still the two boxes from before: Enter without a match opens none.
                EXPECT_EQ(boxes.size(), 2u);
                // A match again: the label names the list again.
                find.Retype(IDC_FIND_TEXT, "kelvin");
                EXPECT_EQ(find.Text(IDC_FIND_MATCHES_LABEL), "Matching units:");
                EXPECT_EQ(find.Entries(IDC_FIND_MATCHES), std::vector<CString>{"Kelvin — Temperature"});
                // Ends the run without a choice, so the main window must still show its start-up
                // category.
                find.PressOnFocus(VK_ESCAPE);
            });
    EXPECT_EQ(User().Text(IDC_CATEGORY), "Acceleration");
    EXPECT_EQ(User().Text(IDC_INPUT), "1") << "Ctrl+F typed into the input box";
}

} // namespace
} // namespace ambrel::test_support
