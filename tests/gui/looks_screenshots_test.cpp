// Every window at a larger and a smaller desktop text size and in a dark and a high-contrast
// palette: every control stands inside its window, no two numbered controls overlap, and
// no caption is cut. Pictures are written for a person to look at when AMBREL_SCREENSHOT_DIR
// names a folder.
#include <QAbstractButton>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QListWidget>

#include "every_window.h"
#include "res/resource_ids.h"
#include "main_window_fixture.h"
#include "screenshot.h"
#include "test_looks.h"
#include "tests/support/qt/text_room.h"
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
    EXPECT_EQ(test_support::CutTexts(*area), std::vector<std::string>{}) << where;
    for (const QLabel* label : area->findChildren<QLabel*>()) {
        // The Result Format preview has a larger font of its own.
        if (!label->text().isEmpty() && !label->text().contains(QLatin1Char('\n')) && label->font() == area->font()) {
            EXPECT_LE(label->fontMetrics().height(), label->height()) << where << " " << label->text().toStdString();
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

// A unit list with the keyboard focus shows it in every palette: its current entry gets a
// dotted rectangle in the entry's own text colour, and nothing else of the list changes.
TEST_F(MainWindowTest, AFocusedUnitListMarksItsCurrentEntryInEveryLook) {
    for (const Look& look : test_support::ColourLooks()) {
        const test_support::LookInUse inUse(look);
        Start();
        QListWidget* list = listFrom();
        ASSERT_NE(list->currentItem(), nullptr) << look.name;
        input()->setFocus();
        const QImage unfocused = list->grab().toImage();
        list->setFocus();
        ASSERT_TRUE(list->hasFocus()) << look.name;
        const QImage focused = list->grab().toImage();
        SavePicture(QPixmap::fromImage(focused), QString::fromStdString(look.name + "-focused-unit-list"));

        const QRect entry(list->viewport()->mapTo(list, list->visualItemRect(list->currentItem()).topLeft()),
                          list->visualItemRect(list->currentItem()).size());
        const QColor mark = list->palette().color(QPalette::Active, QPalette::HighlightedText);
        int outside = 0;
        int marked = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == unfocused.pixel(x, y)) {
                    continue;
                }
                outside += !entry.contains(x, y);
                marked += focused.pixelColor(x, y) == mark;
            }
        }
        EXPECT_EQ(outside, 0) << look.name;
        // Dots every other pixel round the entry: about as many as the entry is wide.
        EXPECT_GE(marked, entry.width() / 2) << look.name << " entry " << entry.width() << "x" << entry.height();
        dialog.reset();
        app.reset();
    }
}

// A push button as it shows once the focus is on `focus`.
QImage ButtonWithFocusOn(QWidget* focus, QPushButton* button) {
    focus->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(focus->hasFocus());
    return button->grab().toImage();
}

// A keyboard user sees which push button has the focus, apart from the one Enter would press
// without it: the focused button is marked, and takes the default look from the window's default.
TEST_F(MainWindowTest, AFocusedPushButtonIsMarkedAndTakesTheDefaultLookInEveryLook) {
    for (const Look& look : test_support::ColourLooks()) {
        const test_support::LookInUse inUse(look);
        Start();
        {
            CHelpDlg help;
            test_support::ShowBuilt(help);
            auto* ok = qobject_cast<QPushButton*>(platform::DlgItemWidget(help, platform::IDOK));
            ASSERT_NE(ok, nullptr);
            const QImage waiting = ButtonWithFocusOn(platform::DlgItemWidget(help, res::IDC_HELP_TEXT), ok);
            EXPECT_NE(ButtonWithFocusOn(ok, ok), waiting) << look.name << ": Help's OK";
        }
        {
            CPropSheet sheet("Preferences", dialog.get(), 0, state);
            sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
            test_support::ShowBuilt(sheet);
            auto* ok = qobject_cast<QPushButton*>(platform::DlgItemWidget(sheet, platform::IDOK));
            auto* cancel = qobject_cast<QPushButton*>(platform::DlgItemWidget(sheet, platform::IDCANCEL));
            ASSERT_TRUE(ok && cancel);
            QWidget* tabs = platform::WidgetOf(sheet.GetTabControl());
            const QImage okAsDefault = ButtonWithFocusOn(tabs, ok);
            const QImage cancelAsUsual = ButtonWithFocusOn(tabs, cancel);
            SavePicture(platform::WidgetOf(sheet)->grab(),
                        QString::fromStdString(look.name + "-buttons-focus-on-tabs"));
            EXPECT_NE(ButtonWithFocusOn(ok, ok), okAsDefault) << look.name << ": the sheet's OK";
            EXPECT_NE(ButtonWithFocusOn(cancel, cancel), cancelAsUsual) << look.name << ": Cancel";
            EXPECT_NE(ButtonWithFocusOn(cancel, ok), okAsDefault) << look.name << ": OK with the focus on Cancel";
            SavePicture(platform::WidgetOf(sheet)->grab(),
                        QString::fromStdString(look.name + "-buttons-focus-on-cancel"));
            EXPECT_EQ(ButtonWithFocusOn(tabs, ok), okAsDefault) << look.name << ": OK once the focus left Cancel";
        }
        dialog.reset();
        app.reset();
    }
}

} // namespace
} // namespace ambrel
