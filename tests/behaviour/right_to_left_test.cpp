// The windows in a language written from right to left, on every backend: mirrored as the
// desktop mirrors them (the category list and the INPUT side on the right, the tab order running
// from right to left), with the boxes that hold numbers still reading left to right; in a
// language written left to right, as they have always stood.
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/converter_app.h"
#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/prefs_fixture.h"
#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// A small catalogue of language `code` (none for English) in use while it lives, with the
// windows laid out as the program lays them out for it; English again after it.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const std::string& code) {
        if (!code.empty()) {
            UseCatalogue(MessageCatalogue::FromBytes(MoBytes({
                {"", "Content-Type: text/plain; charset=UTF-8\nLanguage: " + code + "\n"},
                {"INPUT", "INPUT (" + code + ")"},
                {"OUTPUT", "OUTPUT (" + code + ")"},
            })));
        }
        LayOutWindowsInReadingDirection();
    }
    ~ScopedLanguage() {
        UseCatalogue(std::nullopt);
        LayOutWindowsInReadingDirection();
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

struct Direction {
    std::string code;
    bool rightToLeft;
};

void PrintTo(const Direction& direction, std::ostream* out) {
    *out << (direction.code.empty() ? "English" : direction.code);
}

const Direction kDirections[] = {{"", false}, {"de", false}, {"ja", false}, {"he", true}, {"ar", true}, {"fa", true}};

std::string NameOf(const ::testing::TestParamInfo<Direction>& info) {
    return info.param.code.empty() ? std::string("English") : info.param.code;
}

int Centre(const ScreenRect& place) { return (place.left + place.right) / 2; }

// Whether `first` stands wholly before `second` in the reading direction: left of it in a
// left-to-right window, right of it in a mirrored one.
bool StandsBefore(const ScreenRect& first, const ScreenRect& second, bool rightToLeft) {
    return rightToLeft ? first.left >= second.right : first.right <= second.left;
}

class RightToLeftMainWindowTest : public MainWindowFixture, public ::testing::WithParamInterface<Direction> {
protected:
    ScopedLanguage language_{GetParam().code};
};

TEST_P(RightToLeftMainWindowTest, TheCategoryListAndTheInputSideStandOnTheReadingSide) {
    Start();
    const WindowDriver user = User();
    const bool rightToLeft = GetParam().rightToLeft;
    const ScreenRect category = user.PlaceOnScreen(IDC_CATEGORY);
    const ScreenRect from = user.PlaceOnScreen(IDC_UNITS_FROM);
    const ScreenRect to = user.PlaceOnScreen(IDC_UNITS_TO);
    const ScreenRect input = user.PlaceOnScreen(IDC_INPUT);
    const ScreenRect output = user.PlaceOnScreen(IDC_OUTPUT);
    EXPECT_TRUE(StandsBefore(category, to, rightToLeft)) << "the category list is not on the reading side";
    EXPECT_TRUE(StandsBefore(from, to, rightToLeft)) << "the INPUT list is not on the reading side";
    EXPECT_TRUE(StandsBefore(input, output, rightToLeft)) << "the input box is not on the reading side";
    // Each list above its box, as in every language.
    EXPECT_LT(from.bottom, input.top);
    EXPECT_LT(std::abs(Centre(from) - Centre(input)), from.right - from.left);
    EXPECT_LT(std::abs(Centre(to) - Centre(output)), to.right - to.left);
}

TEST_P(RightToLeftMainWindowTest, TabGoesThroughTheControlsInTheReadingDirection) {
    Start();
    WindowDriver user = User();
    const bool rightToLeft = GetParam().rightToLeft;
    user.Press(IDC_CATEGORY, VK_TAB);
    ASSERT_EQ(user.Focused(), IDC_UNITS_FROM);
    const ScreenRect from = user.PlaceOnScreen(user.Focused());
    user.PressOnFocus(VK_TAB);
    ASSERT_EQ(user.Focused(), IDC_UNITS_TO);
    const ScreenRect to = user.PlaceOnScreen(user.Focused());
    user.PressOnFocus(VK_TAB);
    ASSERT_EQ(user.Focused(), IDC_INPUT);
    const ScreenRect input = user.PlaceOnScreen(user.Focused());
    user.PressOnFocus(VK_TAB);
    ASSERT_EQ(user.Focused(), IDC_OUTPUT);
    const ScreenRect output = user.PlaceOnScreen(user.Focused());
    // Along each row the focus moves on in the reading direction.
    EXPECT_EQ(Centre(to) < Centre(from), rightToLeft);
    EXPECT_EQ(Centre(output) < Centre(input), rightToLeft);
}

TEST_P(RightToLeftMainWindowTest, TheNumberBoxesReadLeftToRightAndTheListsInTheReadingDirection) {
    Start();
    WindowDriver user = User();
    user.Retype(IDC_INPUT, "-3.5");
    EXPECT_TRUE(user.ReadsLeftToRight(IDC_INPUT));
    EXPECT_TRUE(user.ReadsLeftToRight(IDC_OUTPUT));
    EXPECT_EQ(user.ReadsLeftToRight(IDC_UNITS_FROM), !GetParam().rightToLeft);
    EXPECT_EQ(user.ReadsLeftToRight(IDC_UNITS_TO), !GetParam().rightToLeft);
    EXPECT_EQ(user.ReadsLeftToRight(IDC_CATEGORY), !GetParam().rightToLeft);
    EXPECT_EQ(user.ReadsLeftToRight(IDC_LABEL_FROM), !GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftMainWindowTest, ::testing::ValuesIn(kDirections), NameOf);

class RightToLeftPrefsTest : public PrefsFixture, public ::testing::WithParamInterface<Direction> {
protected:
    // Before the fixture's main window is made, as the program decides before its first window.
    static std::string Code() { return GetParam().code; }
    void SetUp() override {
        language_ = std::make_unique<ScopedLanguage>(Code());
        PrefsFixture::SetUp();
    }
    void TearDown() override {
        PrefsFixture::TearDown();
        language_.reset();
    }
    std::unique_ptr<ScopedLanguage> language_;
};

TEST_P(RightToLeftPrefsTest, TheResultFormatPreviewAndTheCustomFactorReadLeftToRight) {
    CPropSheet& sheet = OpenSheetOn(1);
    const WindowDriver results(sheet.m_results);
    EXPECT_TRUE(results.ReadsLeftToRight(IDC_PREVIEW));
    EXPECT_EQ(results.ReadsLeftToRight(IDC_PRECISION), !GetParam().rightToLeft);
    ClickTab(3);
    const WindowDriver custom(sheet.m_custom);
    EXPECT_TRUE(custom.ReadsLeftToRight(IDC_FACTOR));
    EXPECT_EQ(custom.ReadsLeftToRight(IDC_UNIT_NAME), !GetParam().rightToLeft);
}

TEST_P(RightToLeftPrefsTest, TheSheetsButtonsFollowTheReadingDirection) {
    CPropSheet& sheet = OpenSheet();
    const WindowDriver user(sheet);
    const ScreenRect ok = user.PlaceOnScreen(IDOK);
    const ScreenRect cancel = user.PlaceOnScreen(IDCANCEL);
    // OK comes first, then Cancel, in the reading direction.
    EXPECT_TRUE(StandsBefore(ok, cancel, GetParam().rightToLeft));
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftPrefsTest, ::testing::ValuesIn(kDirections), NameOf);

} // namespace
} // namespace ambrel::test_support
