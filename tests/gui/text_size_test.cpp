// The windows follow the user's text size: the desktop's general font over the toolkit's
// default one scales every template font, and the windows grow with it.
#include <QScreen>

#include "main_window_fixture.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/text_size.h"
#include "preferences/result_preview.h"
#include "test_looks.h"

namespace ambrel {
namespace {

using test_support::Look;
using test_support::LookInUse;
using test_support::MainWindowTest;

Look TextOf(double points) { return {"text", QApplication::palette(), points}; }

TEST(TextSizeTest, TheScaleIsTheGeneralFontOverTheToolkitsDefault) {
    EXPECT_DOUBLE_EQ(platform::DesktopTextScale(), 1.0) << "the toolkit's default font is 9 points";
    const std::pair<double, double> cases[] = {{9, 1.0}, {18, 2.0}, {6.75, 0.75}, {12, 12.0 / 9}};
    for (const auto& [points, scale] : cases) {
        const LookInUse text(TextOf(points));
        EXPECT_DOUBLE_EQ(platform::DesktopTextScale(), scale) << points;
        EXPECT_DOUBLE_EQ(platform::ResolveTemplateFont("MS Sans Serif", 8).pointSizeF(), 8 * scale) << points;
    }
}

TEST(TextSizeTest, AGeneralFontSetInPixelsCountsAtTheLogicalResolution) {
    QFont general = QApplication::font();
    general.setPixelSize(24);
    const Look pixels{"pixels", QApplication::palette(), 0};
    const LookInUse keep(pixels);
    QApplication::setFont(general);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    EXPECT_NEAR(platform::DesktopTextScale(), 24 * 72 / dpi / 9, 1e-9);
}

TEST_F(MainWindowTest, WindowsGrowWithTheDesktopsTextSize) {
    Start();
    const QSize usual = window()->size();
    EXPECT_EQ(window()->font().pointSizeF(), 8.0);
    dialog.reset();
    app.reset();

    const LookInUse larger(TextOf(16));
    Start();
    EXPECT_DOUBLE_EQ(window()->font().pointSizeF(), 8.0 * 16 / 9);
    // Dialog units follow the font's letters, so the window grows about as much as the text.
    const double wider = double(window()->width()) / usual.width();
    const double taller = double(window()->height()) / usual.height();
    EXPECT_GT(wider, 1.5);
    EXPECT_LT(wider, 2.1);
    EXPECT_GT(taller, 1.5);
    EXPECT_LT(taller, 2.1);
}

TEST(TextSizeTest, TheResultFormatPreviewGrowsWithTheText) {
    const LookInUse larger(TextOf(18));
    const int usual = -PreviewFontHeight(96);
    EXPECT_EQ(qRound(platform::ScaledToTextSize(usual)), 2 * usual);
}

} // namespace
} // namespace ambrel
