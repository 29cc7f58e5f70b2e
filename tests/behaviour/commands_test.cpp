// The main window's menu and small commands as a user drives them: the menu's items, Copy
// output (Alt+C), and About and Help opened from the menu, each running modally.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clipboard.h"
#include "program_identity.h"
#include "res/resource_ids.h"
#include "settings/custom_data.h"
#include "shared/catalogue_change.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;
using CommandsTest = MainWindowFixture;

// Drives the main window through its menu, its accelerators and the windows they open, and checks
// clipboard, focus and text after the action. A test calls Start first and then takes a
// WindowDriver from User. Clipboard tests put a known word there beforehand, so that a copy which
// did nothing can be told from one that worked. Modal windows go through DriveModal, which takes
// one step that opens the window and another that acts inside it. The label below is shared by the
// menu clicks and the check of the menu's texts, and includes the tab and the shortcut after it.
constexpr std::string_view kCopyOutput = "Copy output\tAlt+C";

TEST_F(CommandsTest, AltCCopiesExactlyTheOutputText) {
    Start();
    WindowDriver user = User();
    SetClipboardText("before");
    // Type adds to what the box holds, while Retype replaces it: the 5 lands behind a 1 that is
    // already there, which gives the 15 expected below.
    user.Type(IDC_INPUT, "5");
    user.Press(IDC_INPUT, 'C', FALT);
    EXPECT_EQ(ClipboardText(), user.Text(IDC_OUTPUT));
    EXPECT_EQ(user.Text(IDC_OUTPUT), "15");
    EXPECT_EQ(user.Text(IDC_INPUT), "15") << "Alt+C typed into the box";
    EXPECT_EQ(user.Focused(), IDC_INPUT);

    // The menu item and the keys in another control copy the same.
    user.Retype(IDC_INPUT, "2");
    user.ChooseMenu({"&Options", kCopyOutput});
    EXPECT_EQ(ClipboardText(), "2");
    // Puts the marker back, since the clipboard already holds 2 from the menu item and a dead
    // shortcut would otherwise pass.
    SetClipboardText("before");
    user.Press(IDC_UNITS_FROM, 'C', FALT);
    EXPECT_EQ(ClipboardText(), "2");
}

// A key that ran a command leaves the keyboard where it was: the next key reaches the focused
// box, and no menu is left armed to take it.
TEST_F(CommandsTest, AfterEachAcceleratorTheNextKeyTypesIntoTheFocusedBox) {
    Start();
    WindowDriver user = User();
    user.Retype(IDC_INPUT, "2+3/4");
    SetClipboardText("before");
    // The output for 2+3/4 is 2.75. The 5 typed afterwards turns the input into 2+3/45, but the
    // clipboard must still hold the value from the moment of the copy.
    user.PressOnFocus('C', FALT);
    EXPECT_FALSE(user.MenuIsActive()) << "after Alt+C";
    user.Type(IDC_INPUT, "5");
    EXPECT_EQ(user.Text(IDC_INPUT), "2+3/45");
    EXPECT_EQ(ClipboardText(), "2.75");

    struct Accelerator {
        const char* what;
        UINT key;
        unsigned modifiers;
    };
    // Grows by one character a round, from 2+3/45 to 2+3/451 and at last to 2+3/451111. A lost key
    // or one typed twice therefore shows up in the round where it happens.
    std::string typed = user.Text(IDC_INPUT);
    for (const Accelerator& accelerator :
         {Accelerator{"Alt+S", 'S', FALT}, Accelerator{"Ctrl+Shift+C", 'C', FCONTROL | FSHIFT},
          Accelerator{"Ctrl+D", 'D', FCONTROL}, Accelerator{"Ctrl+1", '1', FCONTROL}}) {
        SCOPED_TRACE(accelerator.what);
        user.PressOnFocus(accelerator.key, accelerator.modifiers);
        EXPECT_FALSE(user.MenuIsActive());
        user.Type(IDC_INPUT, "1");
        typed += "1";
        EXPECT_EQ(user.Text(IDC_INPUT), typed);
    }
}

TEST_F(CommandsTest, CopyingAnEmptyOutputLeavesTheClipboardAsItWas) {
    Start();
    WindowDriver user = User();
    // Stored with a capital first letter, which is why the lookup and the pick below use "Empty".
    // The category has no units, so there is nothing to convert and the output is blank.
    AddCustomCategory(state.catalogue, *profile, "empty");
    // The category was put into the catalogue directly, without the Custom page, so the test
    // itself sends the message that lets the open window list it. Without that, the pick below
    // would have no such entry to choose.
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(*FindCategoryByName(state.catalogue, "Empty")),
                        LPARAM(CatalogueChange::CategoryAdded));
    user.Pick(IDC_CATEGORY, "Empty");
    // Stops the test here if there is output, because the copies below would then prove nothing
    // about an empty one.
    ASSERT_EQ(user.Text(IDC_OUTPUT), "");
    SetClipboardText("before");
    user.Press(IDC_INPUT, 'C', FALT);
    EXPECT_EQ(ClipboardText(), "before");
    user.ChooseMenu({"&Options", kCopyOutput});
    EXPECT_EQ(ClipboardText(), "before");
}

// The items of the menu at `path` as they show: "-" for a separator, " (off)" after a disabled item.
std::vector<std::string> Shown(const WindowDriver& user, std::initializer_list<std::string_view> path) {
    std::vector<std::string> shown;
    for (const MenuEntry& entry : user.MenuEntries(path)) {
        // A separator is recognised by having no text and being disabled. A disabled item with
        // text keeps its text, as in "Favorites (off)".
        shown.push_back(entry.text.empty() && !entry.enabled ? "-" : entry.text + (entry.enabled ? "" : " (off)"));
    }
    return shown;
}

TEST_F(CommandsTest, TheMenuHasItsExactTexts) {
    Start();
    const WindowDriver user = User();
    using Items = std::vector<std::string>;
    EXPECT_EQ(Shown(user, {"&File"}), Items{"&Exit"});
    // Favorites is off while no pair is stored.
    EXPECT_EQ(Shown(user, {"&Options"}),
              (Items{std::string(kCopyOutput), "Calculator\tAlt+L", "-", "Preferences              ", "-",
                     "Find Unit...\tCtrl+F", "Swap Units\tAlt+S", "Copy with Units\tCtrl+Shift+C", "-",
                     "Add to Favorites\tCtrl+D", "Favorites (off)"}));
    // The extra parentheses around the list keep its commas from being taken as separators of
    // macro arguments.
    EXPECT_EQ(Shown(user, {"&Help"}), (Items{"Help", "-", "&About"}));
}

TEST_F(CommandsTest, AboutOpensFromTheMenuWithTheFocusOnOkAndEndsWithEnter) {
    Start();
    // The result is kept and checked after the call: the expectations in the second lambda say
    // nothing if the window never came up and that lambda never ran.
    const bool opened = DriveModal<CDialog>(
        [this] {
            User().ChooseMenu({"&Help", "&About"});
        },
        [](CDialog& about) {
            WindowDriver window(about);
            EXPECT_EQ(about.GetWindowText(), "About Ambrel Unit Converter");
            EXPECT_EQ(window.Text(IDC_PRODUCT_LINK), kProductPageAddress);
            EXPECT_EQ(window.Focused(), IDOK);
            window.PressOnFocus(VK_RETURN);
            EXPECT_EQ(about.GetModalResult(), IDOK);
        });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(User().IsShown());
}

TEST_F(CommandsTest, HelpOpensFromTheMenuWithItsTextAndEndsWithEscapeInTheText) {
    Start();
    const bool opened = DriveModal<CDialog>(
        [this] {
            User().ChooseMenu({"&Help", "Help"});
        },
        [this](CDialog& help) {
            WindowDriver window(help);
            EXPECT_EQ(help.GetWindowText(), "Help");
            // Carriage returns are removed before the comparisons, because the expected pieces
            // below are written with bare line feeds.
            std::string text = window.Text(IDC_HELP_TEXT);
            std::erase(text, '\r'); // line breaks as the system's text box keeps them
            EXPECT_TRUE(text.starts_with("Use\n\nSelect the category of your units")) << text;
            // The longer pieces run across blank lines from the end of one section through a
            // heading into the next, so they check the order and spacing of the text and not just
            // its words.
            for (const std::string_view part :
                 {"2+3/4  (for 2¾)\n", "Output Box.\n\nPreferences\n\nUnder menu Options",
                  "under Custom\n\nCustomizations\n\nFor custom units",
                  "to transfer customizations.\n\nMore\n\nUnder menu Options you can also:"}) {
                EXPECT_NE(text.find(part), std::string::npos) << part;
            }
            // The folder differs from run to run, so it is taken from the fixture's settings path
            // and cannot be part of the fixed pieces above.
            EXPECT_NE(text.find(SettingsPath().parent_path().string()), std::string::npos)
                << "the settings folder is not named";
            EXPECT_TRUE(text.ends_with("the same settings file.")) << text;
            window.Press(IDC_HELP_TEXT, VK_ESCAPE);
            EXPECT_EQ(help.GetModalResult(), IDCANCEL);
        });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(User().IsShown());
}

// After a modal window, the focus is back on the control that had it, and keys reach it.
TEST_F(CommandsTest, AfterAModalWindowOpenedFromTheMenuTheFocusIsWhereItWas) {
    Start();
    struct Opened {
        const char* what;
        std::initializer_list<std::string_view> path;
    };
    for (const Opened& opened : {Opened{"About", {"&Help", "&About"}}, Opened{"Help", {"&Help", "Help"}},
                                 Opened{"Preferences", {"&Options", "Preferences              "}},
                                 Opened{"Find Unit", {"&Options", "Find Unit...\tCtrl+F"}}}) {
        SCOPED_TRACE(opened.what);
        WindowDriver user = User();
        // Starts the round from a lone 2. Without it the second window would find 25 in the box,
        // and the final key would make 255.
        user.Retype(IDC_INPUT, "2");
        const bool ran = DriveModal<CDialog>([&] { user.ChooseMenu(opened.path); },
                                             [](CDialog& window) { WindowDriver(window).PressOnFocus(VK_ESCAPE); });
        EXPECT_TRUE(ran);
        EXPECT_EQ(user.Focused(), IDC_INPUT);
        // Names no control, so the key goes wherever the keyboard really is; 2 becoming 25 shows
        // that the input box receives it.
        user.PressOnFocus('5');
        EXPECT_EQ(user.Text(IDC_INPUT), "25");
    }
}

} // namespace
} // namespace ambrel::test_support
