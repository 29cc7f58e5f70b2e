// The About and Help windows over a running main window, as a user drives them: what Help
// says, that neither window's text can be changed, and the ways they end.
#include <functional>
#include <string>

#include <vector>

#include "info/about_dlg.h"
#include "info/help_dlg.h"
#include "platform/services.h"
#include "program_identity.h"
#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;
using InfoWindowsTest = MainWindowFixture;

// Builds the window without its modal run and brings it to the front.
void Show(CDialog& window) {
    // ASSERT_TRUE returns from this function alone, so a test goes on after a failure here. It
    // also requires the function to return void.
    ASSERT_TRUE(window.Create());
    ASSERT_TRUE(ShowAndActivate(window));
}

TEST_F(InfoWindowsTest, TheBannersAndTheLinkOpenTheirAddressesAndTheWindowsStay) {
    std::vector<std::string> opened;
    // Takes the addresses in place of a browser. It is declared after `opened` and so destroyed
    // before it, which keeps the captured reference valid for as long as the hook is set.
    const ScopedOpenAddressHook browser([&opened](const CString& address) { opened.push_back(address); });
    Start();
    const std::string site(kMakerSiteAddress);
    WindowDriver main = User();
    main.Click(IDC_BANNER);
    EXPECT_EQ(opened, std::vector<std::string>{site});
    EXPECT_TRUE(main.IsShown());

    // Shown without DoModal, so the test keeps control between the clicks and can read the
    // window's state directly.
    CAboutDlg about;
    Show(about);
    WindowDriver window(about);
    window.Click(IDC_BANNER);
    window.Click(IDC_PRODUCT_LINK);
    window.Click(IDC_BANNER);
    // The list keeps growing over the whole test: the first entry is the main window's banner, the
    // other three are the clicks in About, in their order.
    EXPECT_EQ(opened, (std::vector<std::string>{site, site, std::string(kProductPageAddress), site}));
    EXPECT_TRUE(window.IsShown());
    // -1 means that no result has been set, so none of the clicks ended the window.
    EXPECT_EQ(about.GetModalResult(), -1);
}

// The text of control `id` with the line breaks as "\n", however the system's text box keeps them.
std::string TextOf(const WindowDriver& window, int id) {
    // "Use\r\n\r\n" becomes "Use\n\n", while text that already breaks its lines with "\n" stays as
    // it is.
    std::string text = window.Text(id);
    std::erase(text, '\r');
    return text;
}

enum class Ending { OkClick, Enter, Escape, CloseBox };

// `result` is what DoModal has to return for this ending.
struct EndingCase {
    const char* what;
    Ending ending;
    int result;
};

// Enter counts as OK, while Escape and the close box both count as Cancel. Each row is run against
// both windows.
const EndingCase kEndings[] = {
    {"OK clicked", Ending::OkClick, IDOK},
    {"Enter", Ending::Enter, IDOK},
    {"Escape", Ending::Escape, IDCANCEL},
    {"close box", Ending::CloseBox, IDCANCEL},
};

// Ends the window as `ending` says; the keys are pressed in control `keyed`.
void End(WindowDriver& window, Ending ending, int keyed) {
    // `keyed` matters for the two key endings alone; the click and the close request go to the
    // window whatever control is named.
    switch (ending) {
    case Ending::OkClick:
        window.Click(IDOK);
        break;
    case Ending::Enter:
        window.Press(keyed, VK_RETURN);
        break;
    case Ending::Escape:
        window.Press(keyed, VK_ESCAPE);
        break;
    case Ending::CloseBox:
        window.RequestClose();
        break;
    }
}

TEST_F(InfoWindowsTest, AboutAndHelpEndWithOkEnterEscapeAndTheCloseBox) {
    Start();
    for (const EndingCase& c : kEndings) {
        SCOPED_TRACE(c.what);
        CAboutDlg about;
        // DoModal returns once the steps have ended the window, so its result is compared after
        // End has run. A new window is built for each ending.
        const bool aboutRan = DriveModal<CDialog>([&] { EXPECT_EQ(about.DoModal(), c.result) << "About"; },
                                                  [&c](CDialog& window) {
                                                      WindowDriver driver(window);
                                                      // OK has the focus from the start, which is why End
                                                      // presses its keys there.
                                                      EXPECT_EQ(driver.Focused(), IDOK);
                                                      End(driver, c.ending, IDOK);
                                                  });
        EXPECT_TRUE(aboutRan);

        // The reader may click into the text first: Enter and Escape still end the window.
        CHelpDlg help;
        // Here the keys go to the text box instead of the button, so the box must not keep Enter
        // or Escape for itself.
        const bool helpRan = DriveModal<CDialog>([&] { EXPECT_EQ(help.DoModal(), c.result) << "Help"; },
                                                 [&c](CDialog& window) {
                                                     WindowDriver driver(window);
                                                     End(driver, c.ending, IDC_HELP_TEXT);
                                                 });
        EXPECT_TRUE(helpRan);
        // Ending either window must not take the main window with it.
        EXPECT_TRUE(User().IsShown());
    }
}

TEST_F(InfoWindowsTest, AboutTermsBoxTakesNoTyping) {
    Start();
    CAboutDlg about;
    Show(about);
    WindowDriver window(about);
    // Digits, a space and letters, then Enter: none of them may leave a trace in the box.
    window.Type(IDC_TERMS, "12 ab");
    window.PressOnFocus(VK_RETURN);
    EXPECT_EQ(window.Text(IDC_TERMS), "");
}

TEST_F(InfoWindowsTest, HelpTextReadsInOrderAndNamesTheSettingsFolder) {
    Start();
    CHelpDlg help;
    Show(help);
    // The whole text is compared character for character, spacing included. The folder is put in
    // from the fixture, as each test has its own temporary one.
    const std::string expected =
        "Use\n\n"
        "Select the category of your units, and the units to convert to and from.Then enter your value in the "
        "Input Box :\n\nas Decimal, e.g. 1.75\nas Exponent, e.g. 1.2e-5\nas Partial Fraction, e.g. 7/8 or\nas "
        "Mixed Fraction, e.g. 2+3/4  (for 2¾)\n\nThe converted units are displayed instantly in the Output Box.\n\n"
        "Preferences\n\n"
        "Under menu Options, Preferences, you can:\n\nDisplay more/less categories under Visible Categories\n"
        "Remember last used categories and units under General\nAdd custom categories and units under Custom\n\n"
        "Customizations\n\n"
        "For custom units and preferences to be stored, a small file named UnitConverter.INI is written to the "
        "folder " +
        SettingsPath().parent_path().string() +
        " on your computer. Write Access Privileges are required accordingly. You may transfer "
        "this file to other computers to transfer customizations.\n\n"
        "More\n\n"
        "Under menu Options you can also:\n\nFind a unit by part of its name or symbol (Find Unit, Ctrl+F)\n"
        "Swap the input and output units (Swap Units, Alt+S)\nCopy the value and the result with their units (Copy "
        "with Units, Ctrl+Shift+C)\nKeep up to nine favourite pairs of units (Add to Favorites, Ctrl+D) and show one "
        "with Ctrl+1 to Ctrl+9\n\nUnder Result Format, results can also be shown as fractions of 1/2 to 1/128, e.g. "
        "5+11/16.\n\nThe command ambrel-convert converts in a terminal or a script, with the same units and the same "
        "settings file.";
    EXPECT_EQ(TextOf(WindowDriver(help), IDC_HELP_TEXT), expected);
}

TEST_F(InfoWindowsTest, HelpTextCanBeSelectedAndCopiedButNotChanged) {
    Start();
    CHelpDlg help;
    Show(help);
    WindowDriver window(help);
    // Compared with itself later, so this test does not depend on the wording.
    const std::string before = window.Text(IDC_HELP_TEXT);
    window.Type(IDC_HELP_TEXT, "xyz");
    // Delete and Backspace are tried apart from typing, since they change text without entering a
    // character.
    window.PressOnFocus(VK_DELETE);
    window.PressOnFocus(VK_BACK);
    EXPECT_EQ(window.Text(IDC_HELP_TEXT), before);
    // Ctrl+Home puts the caret before the first character; three times Shift+Right then selects
    // the first three, "Use".
    window.PressOnFocus(VK_HOME, FCONTROL);
    for (int step = 0; step < 3; ++step) {
        window.PressOnFocus(VK_RIGHT, FSHIFT);
    }
    window.PressOnFocus('C', FCONTROL);
    EXPECT_EQ(ClipboardText(), "Use");
    // None of the keys above, Delete and Ctrl+C included, may end the window.
    EXPECT_TRUE(window.IsShown());
}

} // namespace
} // namespace ambrel::test_support
