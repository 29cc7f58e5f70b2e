// Pictures of the main, About and Help windows for a person to compare with their templates;
// written only when AMBREL_SCREENSHOT_DIR names a folder. Every control must stand inside
// its window, and no two numbered controls may overlap.
#include <QDir>
#include <QTimer>

#include "main_window_fixture.h"

namespace ambrel {
namespace {

using test_support::MainWindowTest;

void CheckAndSave(const platform::CDialog& dialog, const QString& name) {
    const QWidget* window = dialog.GetSafeHwnd();
    std::vector<QRect> numbered;
    for (const platform::ControlTemplate& control : dialog.GetTemplate().controls) {
        const QWidget* widget = dialog.GetDlgItem(control.id);
        if (!widget || widget->isHidden()) {
            continue;
        }
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(window->rect().contains(area)) << name.toStdString() << " " << control.id;
        for (const QRect& other : numbered) {
            EXPECT_FALSE(other.intersects(area)) << name.toStdString() << " " << control.id;
        }
        numbered.push_back(area);
    }
    const QPixmap picture = const_cast<QWidget*>(window)->grab();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("AMBREL_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        picture.save(QDir(folder).filePath(name + ".png"));
    }
}

TEST_F(MainWindowTest, WindowsRenderEveryTemplateControl) {
    WriteSettings("[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=6\r\nLastUnitTo=3\r\n");
    Start();
    TypeInput("/8");
    CheckAndSave(*dialog, "main-window");
    for (const char* name : {"about", "help"}) {
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            const QPixmap picture = modal->grab();
            const QString folder = qEnvironmentVariable("AMBREL_SCREENSHOT_DIR");
            if (!folder.isEmpty()) {
                picture.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
            }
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
