// A settings file that cannot be written, as a user meets it: the first change of the run that
// is not kept shows one message box naming the file and the reason, whether it comes from a
// preference page, a command, the close request or File > Exit; the changes after it show no
// other, and the window still closes. The line on standard error stays. A folder stands where
// the file should be: no write can replace it, for any user on any system.
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services.h"
#include "preferences/prop_sheet.h"
#include "res/resource_ids.h"
#include "settings/path_text.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

class SettingsWriteWarningTest : public MainWindowFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directory(SettingsPath());
        writeWarnings = &warnings;
    }

public:
    // The changes a case makes, each of which writes the settings file.
    // Options > Preferences, a click on "Always on top" of the General page, then Cancel: the
    // page stores the click at once.
    void ClickAlwaysOnTop() {
        RunSheet([](CPropSheet& sheet) {
            WindowDriver(sheet.m_general).Click(IDC_ALWAYS_ON_TOP);
            WindowDriver(sheet).Click(IDCANCEL);
        });
    }
    void AddToFavorites() { User().Press(IDC_INPUT, 'D', FCONTROL); }
    void RequestClose() { User().RequestClose(); }
    void FileExit() { User().ChooseMenu({"&File", "&Exit"}); }

protected:
    std::ostringstream warnings;
    std::vector<MessageBoxRequest> boxes;
    ScopedMessageBoxHook answer{[this](const MessageBoxRequest& box) {
        boxes.push_back(box);
        return IDOK;
    }};
};

struct WarningCase {
    const char* name;
    // The changes of the run, in order: each writes the settings file.
    std::vector<void (SettingsWriteWarningTest::*)()> changes;
    bool windowEnds; // the last change ends the window
};

TEST_F(SettingsWriteWarningTest, TheFirstChangeThatIsNotKeptIsSaidOnceInTheWindow) {
    using T = SettingsWriteWarningTest;
    const WarningCase cases[] = {
        {"a General page click, then Ctrl+D", {&T::ClickAlwaysOnTop, &T::AddToFavorites}, false},
        {"Ctrl+D, a General page click, then the close request",
         {&T::AddToFavorites, &T::ClickAlwaysOnTop, &T::RequestClose},
         true},
        {"the close request first", {&T::RequestClose}, true},
        {"File > Exit first", {&T::FileExit}, true},
    };
    const std::string text = "Your settings could not be saved to " + Utf8OfPath(SettingsPath()) +
                             ": is a folder.\n\nChanges made now will not be kept.";
    const std::string line = "UnitConverter: warning: settings file \"" + SettingsPath().string() +
                             "\" could not be written: is a folder; changes are lost until it can be written again\n";
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (app) app->m_pMainWnd = nullptr;
        dialog.reset();
        state = SharedState();
        boxes.clear();
        warnings.str("");
        Start();
        EXPECT_TRUE(boxes.empty()) << "a box at start, before any change";

        (this->*c.changes.front())();
        ASSERT_EQ(boxes.size(), 1u) << "the first change";
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].caption, "Ambrel Unit Converter");
        EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
        for (std::size_t k = 1; k < c.changes.size(); ++k) (this->*c.changes[k])();
        EXPECT_EQ(boxes.size(), 1u) << "a second box";
        EXPECT_EQ(warnings.str(), line);
        EXPECT_EQ(User().IsShown(), !c.windowEnds);
        if (!c.windowEnds) {
            EXPECT_EQ(dialog->GetModalResult(), -1) << "the window ended";
        }
        EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
    }
}

} // namespace
} // namespace ambrel::test_support
