// Every window shows the texts of its controls whole, as the backend lays them out in its own
// fonts: no label wraps or runs past its end, no caption past its button, no entry of a
// drop-down list past its box, no name in the Visible Categories list past its column.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "info/about_dlg.h"
#include "info/help_dlg.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/prefs_fixture.h"
#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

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

// A catalogue whose texts are far too long for their controls, in use while it lives.
class ScopedOverlongCatalogue {
public:
    // Wider than any of the windows, where a backend lets a caption grow as far as its window.
    static constexpr const char* kOverlong =
        "Overlong text that no control of these windows has room for, however far it may grow, as it runs on and on "
        "well past the right edge of every one of the windows that it is shown in";
    ScopedOverlongCatalogue() {
        UseCatalogue(MessageCatalogue::FromBytes(MoBytes({
            {"&File", std::string("&") + kOverlong + " one"},
            {"&Help", std::string("&") + kOverlong + " two"},
            {"Select Units ", kOverlong},
            {"INPUT", kOverlong},
            {"Custom", kOverlong},
            {"Always on top", kOverlong},
            {"Cancel", kOverlong},
            {"Select the format of the results     ", std::string(kOverlong) + ", and more than that"},
            {"Fixed", kOverlong},
        })));
    }
    ~ScopedOverlongCatalogue() { UseCatalogue(std::nullopt); }
    ScopedOverlongCatalogue(const ScopedOverlongCatalogue&) = delete;
    ScopedOverlongCatalogue& operator=(const ScopedOverlongCatalogue&) = delete;
};

bool Names(const Texts& cut, const std::string& kind, const std::string& text) {
    return std::ranges::find(cut, kind + " \"" + text + "\"") != cut.end();
}

class OverlongTextsTest : public MainWindowFixture {
    ScopedOverlongCatalogue overlong_;
};

class OverlongPageTextsTest : public PrefsFixture {
    ScopedOverlongCatalogue overlong_;
};

const std::string kOverlong = ScopedOverlongCatalogue::kOverlong;

TEST_F(OverlongTextsTest, TheMainWindowNamesItsCutLabelGroupBoxAndMenuBarItem) {
    Start();
    const Texts cut = User().CutTexts();
    EXPECT_TRUE(Names(cut, "label", kOverlong)) << testing::PrintToString(cut);
    EXPECT_TRUE(Names(cut, "group box", kOverlong)) << testing::PrintToString(cut);
    // The bar runs out of room by its third item at the latest.
    EXPECT_TRUE(Names(cut, "menu item", "&" + kOverlong + " two")) << testing::PrintToString(cut);
}

TEST_F(OverlongPageTextsTest, TheSheetNamesItsCutTabButtonCheckBoxRadioButtonAndGroupBox) {
    CPropSheet& opened = OpenSheet();
    const Texts general = WindowDriver(opened).CutTexts();
    EXPECT_TRUE(Names(general, "tab", kOverlong)) << testing::PrintToString(general);
    EXPECT_TRUE(Names(general, "button", kOverlong)) << "Cancel and the check box: " << testing::PrintToString(general);
    EXPECT_EQ(std::ranges::count(general, "button \"" + kOverlong + "\""), 2) << testing::PrintToString(general);
    ClickTab(1);
    const Texts results = WindowDriver(opened).CutTexts();
    EXPECT_TRUE(Names(results, "button", kOverlong)) << "the radio button: " << testing::PrintToString(results);
    EXPECT_TRUE(Names(results, "group box", kOverlong + ", and more than that")) << testing::PrintToString(results);
}

} // namespace
} // namespace ambrel::test_support
