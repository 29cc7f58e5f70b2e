// Text stays readable: contrast is computed (relative luminance), and in a light, a dark and
// a high-contrast palette every text colour on every window reaches 4.5:1 against what it is
// drawn on, while the light palette keeps the colours the windows ask for.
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
#include "platform/qt/contrast.h"
#include "res/resource_ids.h"
#include "test_looks.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using platform::ContrastRatio;
using platform::kReadableContrast;
using platform::ReadableTextColour;
using test_support::ForEveryWindow;
using test_support::MainWindowTest;

TEST(ContrastTest, RatiosFollowRelativeLuminance) {
    struct Case {
        QColor first, second;
        double ratio;
    };
    // clang-format off
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(118, 118, 118), Qt::white, 4.54},  // the greyest grey still readable on white
        {QColor(0, 51, 153), QColor(42, 42, 42), 1.32},  // the Help headings on a dark box
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01) << c.first.name().toStdString();
        EXPECT_DOUBLE_EQ(ContrastRatio(c.first, c.second), ContrastRatio(c.second, c.first));
    }
    EXPECT_DOUBLE_EQ(platform::RelativeLuminance(Qt::white), 1.0);
    EXPECT_DOUBLE_EQ(platform::RelativeLuminance(Qt::black), 0.0);
}

TEST(ContrastTest, TheAskedColourThenThePalettesThenTheNearestOfItsHue) {
    const QColor blue(0, 0, 255);
    const QColor heading(0, 51, 153);
    EXPECT_EQ(ReadableTextColour(blue, QColor(239, 239, 239), Qt::red), blue);
    EXPECT_EQ(ReadableTextColour(blue, Qt::black, Qt::yellow), QColor(Qt::yellow));

    struct Case {
        QColor wanted, background, themed;
    };
    // clang-format off
    const Case adjusted[] = {
        {heading, QColor(42, 42, 42), QColor(42, 130, 218)},  // the palette's colour is too dark as well
        {blue, QColor(53, 53, 53), QColor()},
        {QColor(255, 255, 0), Qt::white, QColor(255, 255, 200)},  // made darker, on a light face
        {QColor(128, 128, 128), QColor(120, 120, 120), QColor()},
    };
    // clang-format on
    for (const Case& c : adjusted) {
        const QColor chosen = ReadableTextColour(c.wanted, c.background, c.themed);
        EXPECT_GE(ContrastRatio(chosen, c.background), kReadableContrast) << c.wanted.name().toStdString();
        if (c.wanted.hslSaturation() > 0) {
            EXPECT_NEAR(chosen.hslHueF(), c.wanted.hslHueF(), 0.01) << c.wanted.name().toStdString();
        }
        // Nearest: one step back towards the asked lightness is no longer readable.
        const double step = chosen.lightnessF() > c.wanted.lightnessF() ? -0.02 : 0.02;
        const QColor nearer =
            QColor::fromHslF(std::max(0.0f, chosen.hslHueF()), chosen.hslSaturationF(), chosen.lightnessF() + step);
        EXPECT_LT(ContrastRatio(nearer, c.background), kReadableContrast) << c.wanted.name().toStdString();
    }
}

// Every text the window draws with the colour it is drawn in and the colour behind it.
struct DrawnText {
    std::string what;
    QColor text, background;
};

void CollectTexts(const QWidget* window, std::vector<DrawnText>& texts) {
    const auto add = [&](const QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background,
                         const QString& what) {
        if (widget->isVisible() && widget->isEnabled()) {
            const QPalette& palette = widget->palette();
            texts.push_back({what.toStdString(), palette.color(text), palette.color(background)});
        }
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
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
                if (format.foreground().style() != Qt::NoBrush) {
                    texts.push_back({run.fragment().text().toStdString(), format.foreground().color(), base});
                }
            }
        }
    }
}

TEST_F(MainWindowTest, EveryTextOfEveryWindowIsReadableInEachPalette) {
    for (const test_support::Look& look : test_support::ColourLooks()) {
        const test_support::LookInUse inUse(look);
        Start();
        ForEveryWindow(*dialog, state, [&](platform::CDialog& window, const std::string& name) {
            std::vector<DrawnText> texts;
            CollectTexts(platform::WidgetOf(window), texts);
            EXPECT_GT(texts.size(), 1u) << name;
            for (const DrawnText& text : texts) {
                EXPECT_GE(ContrastRatio(text.text, text.background), kReadableContrast)
                    << look.name << " " << name << ": " << text.what << " " << text.text.name().toStdString() << " on "
                    << text.background.name().toStdString();
            }
        });
        dialog.reset();
        app.reset();
    }
}

TEST_F(MainWindowTest, TheLightPaletteKeepsTheColoursTheWindowsAskFor) {
    const test_support::LookInUse inUse(test_support::ColourLooks().front());
    Start();
    CAboutDlg about;
    test_support::ShowBuilt(about);
    EXPECT_EQ(platform::DlgItemWidget(about, res::IDC_PRODUCT_LINK)->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    CHelpDlg help;
    test_support::ShowBuilt(help);
    std::vector<std::string> headings;
    const auto* text = static_cast<QTextEdit*>(platform::DlgItemWidget(help, res::IDC_HELP_TEXT));
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextCharFormat format = run.fragment().charFormat();
            if (format.foreground().style() != Qt::NoBrush) {
                headings.push_back(run.fragment().text().toStdString());
                EXPECT_EQ(format.foreground().color(), QColor(0, 51, 153)) << headings.back();
            }
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Use", "Preferences", "Customizations", "More"}));
}

} // namespace
} // namespace ambrel
