// What one start and one end of the main window cost in visits to a settings file that a user
// has used for a while: the start reads it once, and the close request or File > Exit writes
// all its keys in one replace of the file.
#include <functional>
#include <string>

#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/support/realistic_settings.h"

namespace ambrel::test_support {
namespace {

using namespace res;

class SettingsUseTest : public MainWindowFixture {
protected:
    // The window started over the file, checked to show what the file holds.
    void StartOverTheFile() {
        WriteSettings(RealisticSettings());
        Start();
        EXPECT_EQ(User().Text(IDC_CATEGORY), "Distance") << "the remembered category";
        EXPECT_EQ(User().Selection(IDC_UNITS_TO), 3);
        const std::vector<CString> categories = User().Entries(IDC_CATEGORY);
        for (const char* custom : {"Money", "Screen"}) {
            EXPECT_NE(std::find(categories.begin(), categories.end(), custom), categories.end()) << custom;
        }
        EXPECT_EQ(User().MenuEntries({"&Options", "Favorites"}).size(), 3u);
    }
};

TEST_F(SettingsUseTest, AStartReadsTheFileOnce) {
    StartOverTheFile();
    EXPECT_EQ(profile->FileUse().reads, 1);
    EXPECT_EQ(profile->FileUse().checks, 0) << "the start looked again whether the file changed";
    EXPECT_EQ(profile->FileUse().updates, 0);
}

struct EndCase {
    const char* name;
    std::function<void(WindowDriver&)> end;
    const char* lastChoice; // the last-used keys in the file afterwards
};

TEST_F(SettingsUseTest, AnEndWritesAllItsKeysInOneReplace) {
    const EndCase cases[] = {
        {"close request", [](WindowDriver& user) { user.RequestClose(); },
         "LastCategory=Distance\r\nLastUnitTo=0\r\nLastUnitFrom=5\r\n"},
        {"File > Exit",
         [](WindowDriver& user) {
             user.ChooseMenu({"&File", "&Exit"});
         },
         "LastCategory=Distance\r\nLastUnitTo=3\r\nLastUnitFrom=5\r\n"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        state = SharedState();
        StartOverTheFile();
        const std::vector<std::string> keys = KeysInOrder();
        WindowDriver user = User();
        user.ClickEntry(IDC_UNITS_TO, user.Entries(IDC_UNITS_TO).at(0));
        const ProfileFileUse started = profile->FileUse();
        c.end(user);
        EXPECT_FALSE(user.IsShown());
        EXPECT_EQ(profile->FileUse().updates - started.updates, 1);
        EXPECT_EQ(profile->FileUse().reads - started.reads, 0);
        EXPECT_EQ(profile->FileUse().checks - started.checks, 0);
        // Every key stays where it stood, and the last-used keys are those of this end.
        EXPECT_EQ(KeysInOrder(), keys);
        EXPECT_NE(ReadSettings().find(c.lastChoice), std::string::npos) << ReadSettings();
    }
}

} // namespace
} // namespace ambrel::test_support
