// Every window at a larger and a smaller desktop text size and in a dark and a high-contrast
// palette: every control stands inside its window, no two numbered controls overlap, and
// no caption is cut. Pictures are written for a person to look at when AMBREL_SCREENSHOT_DIR
// names a folder.
#include <QAbstractButton>
#include <QLabel>

#include "every_window.h"
#include "main_window_fixture.h"
#include "screenshot.h"
#include "test_looks.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using test_support::ExpectControlsInsideAndApart;
using test_support::ForEveryWindow;
using test_support::Look;
using test_support::MainWindowTest;
using test_support::SavePicture;

void CheckNothingCut(platform::CDialog& window, const std::string& where) {
    ExpectControlsInsideAndApart(window, where, 1);
    const QWidget* area = platform::WidgetOf(window);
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
            const QString file = QString::fromStdString(look.name + "-" + name).replace(QLatin1Char(' '), '-');
            SavePicture(platform::WidgetOf(window)->window()->grab(), file.toLower());
        });
        dialog.reset();
        app.reset();
    }
}

} // namespace
} // namespace ambrel
