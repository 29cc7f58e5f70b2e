// Every window shows the texts of its controls whole, as the backend lays them out in its own
// fonts: no label wraps or runs past its end, no caption past its button, no entry of a
// drop-down list past its box, no name in the Visible Categories list past its column.
#include <string>
#include <vector>

#include "info/about_dlg.h"
#include "info/help_dlg.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

using WholeTextsTest = MainWindowFixture;
using WholePageTextsTest = PrefsFixture;
using Texts = std::vector<std::string>;

TEST_F(WholeTextsTest, TheMainWindowAboutAndHelpShowEveryTextWhole) {
    Start();
    EXPECT_EQ(User().CutTexts(), Texts{}) << "main window";
    CAboutDlg about;
    ASSERT_TRUE(about.Create());
    ASSERT_TRUE(ShowAndActivate(about));
    EXPECT_EQ(WindowDriver(about).CutTexts(), Texts{}) << "About";
    about.DestroyWindow();
    CHelpDlg help;
    ASSERT_TRUE(help.Create());
    ASSERT_TRUE(ShowAndActivate(help));
    EXPECT_EQ(WindowDriver(help).CutTexts(), Texts{}) << "Help";
    help.DestroyWindow();
}

TEST_F(WholePageTextsTest, EveryPageOfThePreferencesShowsEveryTextWhole) {
    CPropSheet& opened = OpenSheet();
    for (int tab = 0; tab < opened.GetPageCount(); ++tab) {
        ClickTab(tab);
        EXPECT_EQ(WindowDriver(opened).CutTexts(), Texts{}) << opened.GetPage(tab)->GetTemplate().caption;
    }
}

} // namespace
} // namespace ambrel::test_support
