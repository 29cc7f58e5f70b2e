// Every window in every language the build translates, as the Qt backend draws it: every
// control stands inside its window, no two numbered controls overlap (a label or a box's caption
// grown to a long translation would run into its neighbour), and no caption is cut. Pictures
// (LANG-main-window.png ...) are written for a person to look at when AMBREL_SCREENSHOT_DIR
// names a folder; scripts/language-pictures.sh makes them on a private X server.
#include <QString>

#include <optional>
#include <string>

#include "app/converter_app.h"
#include "every_window.h"
#include "language/catalogue_shelf.h"
#include "language/user_language.h"
#include "main_window_fixture.h"
#include "platform/qt/handles.h"
#include "screenshot.h"
#include "settings/profile_store.h"
#include "tests/support/qt/text_room.h"
#include "text/translation.h"

namespace ambrel {
namespace {

using test_support::ExpectControlsInsideAndApart;
using test_support::ForEveryWindow;
using test_support::MainWindowTest;
using test_support::SavePicture;

class LanguageScreenshotsTest : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        UseCatalogue(std::nullopt);
        LayOutWindowsInReadingDirection();
    }
};

TEST_P(LanguageScreenshotsTest, EveryWindowKeepsItsControlsWholeAndApart) {
    const std::string& code = GetParam();
    WriteSettings("[Settings]\r\nLanguage=" + code +
                  "\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=6\r\nLastUnitTo=3\r\n");
    // The catalogues the build compiles from po/, chosen as the program's start chooses.
    ASSERT_EQ(UseUserLanguage(ProfileStore(SettingsPath()), {}, CataloguesInFolders({AMBREL_BUILT_LOCALE})), code);
    LayOutWindowsInReadingDirection(); // mirrored in a language written from right to left
    Start();
    TypeInput("/8");
    ForEveryWindow(*dialog, state, [&](platform::CDialog& window, const std::string& name) {
        ExpectControlsInsideAndApart(window, code + " " + name, 1);
        EXPECT_EQ(test_support::CutTexts(*platform::WidgetOf(window)), std::vector<std::string>{})
            << code << " " << name;
        const QString file = QString::fromStdString(code + "-" + name).replace(QLatin1Char(' '), '-');
        SavePicture(platform::WidgetOf(window)->window()->grab(), file.toLower());
    });
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, LanguageScreenshotsTest, ::testing::ValuesIn(TranslationCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace ambrel
