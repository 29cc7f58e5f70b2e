// Every window at a larger and a smaller desktop text size and in a dark and a high-contrast
// palette: every control stands inside its window, no two numbered controls overlap, and
// no caption is cut. Pictures are written for a person to look at when AMBREL_SCREENSHOT_DIR
// names a folder.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>

#include "every_window.h"
#include "main_window_fixture.h"
#include "test_looks.h"

namespace ambrel {
namespace {

using test_support::ForEveryWindow;
using test_support::Look;
using test_support::MainWindowTest;

void CheckNothingCut(platform::CDialog& window, const std::string& where) {
    const QWidget* area = window.GetSafeHwnd();
    std::vector<QRect> numbered;
    for (const platform::ControlTemplate& control : window.GetTemplate().controls) {
        const QWidget* widget = window.GetDlgItem(control.id);
        if (!widget || widget->isHidden()) {
            continue;
        }
        const QRect placed(widget->mapTo(area, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(area->rect().contains(placed)) << where << " " << control.id;
        for (const QRect& other : numbered) {
            // A box's caption grown to its text may touch its neighbour by a pixel.
            const QRect shared = other.intersected(placed);
            EXPECT_TRUE(shared.width() <= 1 || shared.height() <= 1) << where << " " << control.id;
        }
        numbered.push_back(placed);
    }
    for (const QLabel* label : area->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !label->text().contains(QLatin1Char('\n'))) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << where << " " << label->text().toStdString();
            if (label->font() == area->font()) { // the Result Format preview has a larger font of its own
                EXPECT_LE(label->fontMetrics().height(), label->height())
                    << where << " " << label->text().toStdString();
            }
        }
    }
    for (const QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), button->width())
                << where << " " << caption.toStdString();
        }
    }
}

TEST_F(MainWindowTest, EveryWindowKeepsItsControlsWholeInEveryLook) {
    const QString folder = qEnvironmentVariable("AMBREL_SCREENSHOT_DIR");
    const Look looks[] = {
        {"light", QApplication::palette(), 0},
        {"large-text", QApplication::palette(), 16},
        {"small-text", QApplication::palette(), 7},
        {"dark", test_support::DarkPalette(), 0},
        {"high-contrast", test_support::HighContrastPalette(), 0},
    };
    for (const Look& look : looks) {
        const test_support::LookInUse inUse(look);
        WriteSettings(
            "[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\nLastUnitFrom=6\r\nLastUnitTo=3\r\n");
        Start();
        TypeInput("/8");
        ForEveryWindow(*dialog, state, [&](platform::CDialog& window, const std::string& name) {
            CheckNothingCut(window, look.name + " " + name);
            const QPixmap picture = window.GetSafeHwnd()->window()->grab();
            EXPECT_FALSE(picture.isNull());
            if (!folder.isEmpty()) {
                QString file = QString::fromStdString(look.name + "-" + name + ".png").replace(QLatin1Char(' '), '-');
                picture.save(QDir(folder).filePath(file.toLower()));
            }
        });
        dialog.reset();
        app.reset();
    }
}

} // namespace
} // namespace ambrel
