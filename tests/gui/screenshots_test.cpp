// Pictures of the main, About and Help windows for a person to compare with their templates;
// written only when AMBREL_SCREENSHOT_DIR names a folder. Every control must stand inside
// its window, and no two numbered controls may overlap.
#include <QTimer>

#include "main_window_fixture.h"
#include "screenshot.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using test_support::ExpectControlsInsideAndApart;
using test_support::MainWindowTest;
using test_support::SavePicture;

TEST_F(MainWindowTest, WindowsRenderEveryTemplateControl) {
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=6\r\nLastUnitTo=3\r\n");
    Start();
    TypeInput("/8");
    ExpectControlsInsideAndApart(*dialog, "main-window");
    SavePicture(platform::WidgetOf(*dialog)->grab(), "main-window");
    for (const char* name : {"about", "help"}) {
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            SavePicture(modal->grab(), QString::fromLatin1(name));
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        if (std::string_view(name) == "about") {
            dialog->OnAbout();
        } else {
            dialog->OnShowHelp();
        }
    }
}

} // namespace
} // namespace ambrel
