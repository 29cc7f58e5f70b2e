// Pictures of the four pages for a person to compare with their templates. Written only
// when AMBREL_SCREENSHOT_DIR names a folder.
#include <QGroupBox>

#include "tests/gui/prefs_fixture.h"
#include "tests/gui/screenshot.h"
#include "platform/qt/handles.h"

namespace ambrel::test_support {
namespace {

TEST_F(PrefsTest, PagesRenderWithEveryTemplateControl) {
    CPropSheet& sheet = OpenSheet();
    const char* names[] = {"general", "result-format", "visible-categories", "custom"};
    for (int tab = 0; tab < 4; ++tab) {
        ClickTab(tab);
        platform::CPropertyPage* page = sheet.GetPage(tab);
        ASSERT_TRUE(page->WasCreated());
        // Every control of the template stands inside the page.
        const QRect area = platform::WidgetOf(*page)->rect();
        for (const platform::ControlTemplate& control : page->GetTemplate().controls) {
            if (control.id != platform::kNoControlId) {
                QWidget* widget = platform::DlgItemWidget(*page, control.id);
                ASSERT_NE(widget, nullptr);
                EXPECT_TRUE(area.contains(widget->geometry())) << names[tab] << " " << control.id;
            }
        }
        QTest::qWait(50); // lists lay their items out after the events of the tab change
        SavePicture(platform::WidgetOf(sheet)->grab(), QStringLiteral("preferences-%1").arg(names[tab]));
    }
}

// A group box's caption stands on the page's own face: the blanks that end a caption show the
// page behind them, not a strip of the window's colour, while the frame line goes on after them.
TEST_F(PrefsTest, GroupBoxCaptionsStandOnThePagesFace) {
    CPropSheet& sheet = OpenSheet();
    int checked = 0;
    for (int tab = 0; tab < 4; ++tab) {
        ClickTab(tab);
        QTest::qWait(50);
        QWidget* window = platform::WidgetOf(sheet);
        const QImage picture = window->grab().toImage();
        for (const QGroupBox* box : platform::WidgetOf(*sheet.GetPage(tab))->findChildren<QGroupBox*>()) {
            const QString caption = box->title();
            QString words = caption;
            while (words.endsWith(QLatin1Char(' '))) {
                words.chop(1);
            }
            if (words.isEmpty() || words == caption) {
                continue;
            }
            ++checked;
            const QFontMetrics metrics = box->fontMetrics();
            const QPoint origin = box->mapTo(window, QPoint(0, 0));
            const int line = origin.y() + metrics.height() / 2;
            // Half way along the blanks after the last word, on the frame line's height.
            const int blank = origin.x() + metrics.averageCharWidth() +
                              (metrics.horizontalAdvance(words) + metrics.horizontalAdvance(caption)) / 2;
            const QColor face = picture.pixelColor(blank, origin.y() - 2);
            EXPECT_EQ(picture.pixelColor(blank, line), face) << words.toStdString();
            EXPECT_NE(picture.pixelColor(origin.x() + box->width() - 4, line), face) << words.toStdString();
        }
    }
    EXPECT_EQ(checked, 5); // every captioned group box of the pages ends with blanks
}

} // namespace
} // namespace ambrel::test_support
