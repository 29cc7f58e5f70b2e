// Text stays readable: in a light, a dark and a high-contrast palette every text colour on every
// window reaches 4.5:1 against what it is drawn on, while the light palette keeps the colours
// the windows ask for. (The arithmetic itself: tests/platform/contrast_arithmetic_test.cpp.)
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "every_window.h"
#include "main_window_fixture.h"
#include "platform/contrast.h"
#include "platform/qt/colours.h"
#include "res/resource_ids.h"
#include "test_looks.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using platform::ContrastRatio;
using platform::kReadableContrast;
using test_support::ForEveryWindow;
using test_support::MainWindowTest;

// Every text the window draws with the colour it is drawn in and the colour behind it.
struct DrawnText {
    // Names the text in a failure message: the text itself, or the class name for edit boxes and
    // lists.
    std::string what;
    QColor text, background;
};

// Appends to `texts` and reads colours from palettes and character formats, not from pixels. A new
// kind of widget that draws text needs its own branch here, or its colours go unchecked.
void CollectTexts(const QWidget* window, std::vector<DrawnText>& texts) {
    const auto add = [&](const QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background,
                         const QString& what) {
        // Hidden and disabled widgets are left out; isVisible() is also false when a parent is
        // hidden.
        if (widget->isVisible() && widget->isEnabled()) {
            const QPalette& palette = widget->palette();
            texts.push_back({what.toStdString(), palette.color(text), palette.color(background)});
        }
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            // Asks the label for its roles, as a label can be set to draw with others than the
            // usual pair.
            add(label, label->foregroundRole(), label->backgroundRole(), label->text());
        }
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        add(box, QPalette::WindowText, QPalette::Window, box->title());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        add(button, QPalette::ButtonText, QPalette::Button, button->text());
    }
    for (const QWidget* box : window->findChildren<QWidget*>()) {
        // These classes draw their content with Text on Base. The class name stands in for the
        // content, which may be empty.
        if (qobject_cast<const QLineEdit*>(box) || qobject_cast<const QPlainTextEdit*>(box) ||
            qobject_cast<const QTextEdit*>(box) || qobject_cast<const QListWidget*>(box) ||
            qobject_cast<const QComboBox*>(box)) {
            add(box, QPalette::Text, QPalette::Base, QString::fromLatin1(box->metaObject()->className()));
        }
    }
    // Runs of a rich-text box in a colour of their own.
    for (const QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        const QColor base = edit->palette().color(QPalette::Base);
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            for (auto run = block.begin(); !run.atEnd(); ++run) {
                const QTextCharFormat format = run.fragment().charFormat();
                // NoBrush means the run sets no colour of its own; it is drawn in the box's Text
                // colour, which the loop above has already added.
                if (format.foreground().style() != Qt::NoBrush) {
                    texts.push_back({run.fragment().text().toStdString(), format.foreground().color(), base});
                }
            }
        }
    }
}

TEST_F(MainWindowTest, EveryTextOfEveryWindowIsReadableInEachPalette) {
    for (const test_support::Look& look : test_support::ColourLooks()) {
        // The look must be in use before Start() builds the window and must outlast it, hence its
        // place at the top of the loop body.
        const test_support::LookInUse inUse(look);
        Start();
        ForEveryWindow(*dialog, state, [&](platform::CDialog& window, const std::string& name) {
            std::vector<DrawnText> texts;
            CollectTexts(platform::WidgetOf(window), texts);
            // An empty list would pass the loop below without checking anything.
            EXPECT_GT(texts.size(), 1u) << name;
            for (const DrawnText& text : texts) {
                // The limit itself passes. Black on white gives 21:1, the highest ratio there is,
                // and two equal colours give 1:1.
                EXPECT_GE(ContrastRatio(platform::ColorRefOf(text.text), platform::ColorRefOf(text.background)),
                          kReadableContrast)
                    << look.name << " " << name << ": " << text.what << " " << text.text.name().toStdString() << " on "
                    << text.background.name().toStdString();
            }
        });
        // The window goes before the application, since widgets must not outlive it; the next
        // round's Start() then begins afresh under the next look.
        dialog.reset();
        app.reset();
    }
}

TEST_F(MainWindowTest, TheLightPaletteKeepsTheColoursTheWindowsAskFor) {
    // Takes the first look as the light one, so the order of ColourLooks() matters here.
    const test_support::LookInUse inUse(test_support::ColourLooks().front());
    Start();
    CAboutDlg about;
    test_support::ShowBuilt(about);
    EXPECT_EQ(platform::DlgItemWidget(about, res::IDC_PRODUCT_LINK)->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    CHelpDlg help;
    test_support::ShowBuilt(help);
    std::vector<std::string> headings;
    // The cast is unchecked: the control under this id has to be a QTextEdit.
    const auto* text = static_cast<QTextEdit*>(platform::DlgItemWidget(help, res::IDC_HELP_TEXT));
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextCharFormat format = run.fragment().charFormat();
            if (format.foreground().style() != Qt::NoBrush) {
                // Added before the colour check, because the failure message names the run through
                // headings.back().
                headings.push_back(run.fragment().text().toStdString());
                EXPECT_EQ(format.foreground().color(), QColor(0, 51, 153)) << headings.back();
            }
        }
    }
    // Holds each run with a colour of its own in document order, so a missing heading, an extra
    // coloured word or a heading split into two runs fails.
    EXPECT_EQ(headings, (std::vector<std::string>{"Use", "Preferences", "Customizations", "More"}));
}

} // namespace
} // namespace ambrel
