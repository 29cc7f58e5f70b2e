// Pictures of the four pages for a person to compare with their templates. Written only
// when AMBREL_SCREENSHOT_DIR names a folder.
#include "tests/gui/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

TEST_F(PrefsTest, PagesRenderWithEveryTemplateControl) {
    const QString folder = qEnvironmentVariable("AMBREL_SCREENSHOT_DIR");
    CPropSheet& sheet = OpenSheet();
    const char* names[] = {"general", "result-format", "visible-categories", "custom"};
    for (int tab = 0; tab < 4; ++tab) {
        ClickTab(tab);
        platform::CPropertyPage* page = sheet.GetPage(tab);
        ASSERT_TRUE(page->WasCreated());
        // Every control of the template stands inside the page.
        const QRect area = page->GetSafeHwnd()->rect();
        for (const platform::ControlTemplate& control : page->GetTemplate().controls) {
            if (control.id != platform::kNoControlId) {
                QWidget* widget = page->GetDlgItem(control.id);
                ASSERT_NE(widget, nullptr);
                EXPECT_TRUE(area.contains(widget->geometry())) << names[tab] << " " << control.id;
            }
        }
        QTest::qWait(50); // lists lay their items out after the events of the tab change
        const QPixmap picture = sheet.GetSafeHwnd()->grab();
        EXPECT_FALSE(picture.isNull());
        if (!folder.isEmpty()) {
            picture.save(QDir(folder).filePath(QStringLiteral("preferences-%1.png").arg(names[tab])));
        }
    }
}

} // namespace
} // namespace ambrel::test_support
