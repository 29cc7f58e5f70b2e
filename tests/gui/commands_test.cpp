// The main window's commands as only Qt's widgets tell them: the menus opened by their
// mnemonics, the calculator found on the search path, the banner, the menu bar and the input
// box's tip, and the looks of About and Help. What a user does with them on every desktop is
// tested in tests/behaviour/commands_test.cpp and info_windows_test.cpp.
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "program_identity.h"
#include "main_window_fixture.h"
#include "platform/services.h"
#include "url_recorder.h"
#include "res/resource_ids.h"
#include "tests/behaviour/modal_window.h"
#include "tests/support/scoped_env.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using namespace res;
using test_support::MainWindowTest;

// Chooses the item along `path` of the main window's menu and runs `inspect` on the window it
// opens, from inside its modal run; false when none opened.
bool InspectModal(platform::CDialog& mainWindow, std::initializer_list<std::string_view> path,
                  const std::function<void(QWidget*)>& inspect) {
    // Two callbacks work here: the first chooses the menu item, the second gets the opened window
    // as a dialog and hands its Qt widget to `inspect`. This helper does not close the window
    // itself, so the About and Help tests end their `inspect` with a key press that does.
    return test_support::DriveModal<platform::CDialog>(
        [&] { test_support::WindowDriver(mainWindow).ChooseMenu(path); },
        [&](platform::CDialog& window) { inspect(platform::WidgetOf(window)); });
}

// findChildren searches the whole tree below `window` and takes hidden labels too, so finding a
// text here proves that the label exists, not that it can be seen.
QStringList LabelTexts(const QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

// `menu` is the title as QAction::text() returns it, ampersand included, because the test compares
// the two strings exactly.
struct MnemonicCase {
    Qt::Key key;
    const char* menu;
};

// The key has to be the letter after the ampersand in the same row; a changed mnemonic in the menu
// bar needs both values changed here.
const MnemonicCase kMnemonicCases[] = {{Qt::Key_F, "&File"}, {Qt::Key_O, "&Options"}, {Qt::Key_H, "&Help"}};

TEST_F(MainWindowTest, AltWithTheMnemonicOpensEachMenu) {
    Start();
    // The casts give the two controls one common type, which a braced list in a range-for needs.
    for (QWidget* control : {static_cast<QWidget*>(category()), static_cast<QWidget*>(input())}) {
        for (const MnemonicCase& c : kMnemonicCases) {
            SCOPED_TRACE(c.menu);
            // The menu opened in the round before may have taken the focus, so it is set anew
            // before the key.
            control->setFocus();
            QTest::keyClick(control, c.key, Qt::AltModifier);
            // Stays null when no title matches, and then the comparison with the open popup below
            // fails.
            QMenu* expected = nullptr;
            for (QAction* top : window()->findChild<QMenuBar*>()->actions()) {
                if (top->text() == c.menu) {
                    expected = top->menu();
                }
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            EXPECT_EQ(QApplication::activePopupWidget(), expected);
            // An open menu left over would satisfy the next round's wait at once and be compared
            // with the wrong title.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
        }
    }
    // The letter must not reach the control as well: a line edit could insert it, and a combo box
    // could jump to an entry beginning with it. Both controls must still hold what they had at the
    // start.
    EXPECT_EQ(input()->text(), "1") << "a mnemonic typed into the box";
    EXPECT_EQ(category()->currentText(), "Acceleration");
    EXPECT_TRUE(window()->isVisible());
}

// Escape out of a dropped menu leaves the bar to the keyboard with the menu's title highlighted,
// so a user sees where the keys go; a second Escape gives them back to the control.
TEST_F(MainWindowTest, EscapeOutOfAMenuKeepsItsTitleHighlighted) {
    Start();
    auto* bar = window()->findChild<QMenuBar*>();
    // Titles count from 0, so 1 is Options, between File and Help.
    QAction* options = bar->actions().at(1);
    // Grabs just the rectangle of the Options title and counts pixels of exactly the highlight
    // colour. A quarter is enough, since the letters and their smoothed edges have other colours.
    // A title of 60 x 20 pixels has 1200, so 300 matches give false and 301 give true.
    const auto highlighted = [&] {
        const QImage picture = bar->grab(bar->actionGeometry(options)).toImage();
        const QRgb highlight = bar->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                count += picture.pixel(x, y) == highlight ? 1 : 0;
            }
        }
        return count > picture.width() * picture.height() / 4;
    };
    // Without this check a bar that always looks highlighted would pass the later one.
    ASSERT_FALSE(highlighted());
    input()->setFocus();
    QTest::keyClick(input(), Qt::Key_O, Qt::AltModifier);
    // ASSERT and not EXPECT, because the next line sends a key to the popup and needs one to
    // exist.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_TRUE(bar->hasFocus()) << "the bar left the keyboard";
    EXPECT_EQ(bar->activeAction(), options);
    EXPECT_TRUE(highlighted()) << "the bar takes the keys and shows no title highlighted";
    // The key goes to the bar, since the first Escape closed the menu but left the focus there.
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_TRUE(input()->hasFocus());
    EXPECT_FALSE(highlighted());
}

// A window opened from a menu by its keys gives the focus back to the control that had it, also
// when the bar had the keys before (Escape out of another menu first).
TEST_F(MainWindowTest, AfterAWindowOpenedByTheMenuKeysTheFocusIsBackOnTheControl) {
    Start();
    for (const bool escapedFirst : {false, true}) {
        SCOPED_TRACE(escapedFirst ? "after Escape out of Options" : "from the input box");
        // Both rounds begin from the input box, so that it is the control the focus has to return
        // to even when the bar holds the keys in between.
        input()->setFocus();
        if (escapedFirst) {
            QTest::keyClick(input(), Qt::Key_O, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
        // The first callback opens About with Alt+H and then A; the second runs on the opened
        // window and closes it with Escape. The result is false if no window came up.
        const bool opened = test_support::DriveModal<platform::CDialog>(
            [this] {
                // Sent to whatever has the focus: the input box in the first round, the menu bar
                // in the second.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
                if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000)) {
                    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
                }
            },
            [](platform::CDialog& about) { test_support::WindowDriver(about).PressOnFocus(platform::VK_ESCAPE); });
        EXPECT_TRUE(opened);
        // The focus may come back only after further events are handled, hence the wait instead of
        // a plain check.
        EXPECT_TRUE(QTest::qWaitFor([this] { return input()->hasFocus(); }, 2000))
            << "the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        EXPECT_FALSE(window()->findChild<QMenuBar*>()->activeAction());
    }
}

TEST_F(MainWindowTest, AltLStartsTheFirstCalculatorOnTheSearchPath) {
    QTemporaryDir bin;
    const QString marker = bin.filePath("started");
    // Writes an executable shell script that appends its own name to the marker file, so "kcalc"
    // adds the line kcalc. Appending keeps a trace of every start. The script needs nothing from
    // PATH: /bin/sh is an absolute path and echo is built into the shell.
    const auto install = [&](const QString& name) {
        QFile script(bin.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho " + name + " >> '" + marker + "'\n").toUtf8());
        // Closing writes out the buffered text and ends the write access; a script still open for
        // writing may be refused when it is run.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    install("kcalc");
    install("xcalc");
    // With PATH reduced to the temporary directory, a calculator installed on the machine cannot
    // be started instead of the scripts.
    const test_support::ScopedEnv onlyTheScripts("PATH", bin.path().toStdString());
    Start();
    QTest::keyClick(input(), Qt::Key_L, Qt::AltModifier);
    // Until a script has run there is no marker file, and that reads as empty, which is what the
    // wait below polls for.
    const auto started = [&] {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !started().isEmpty(); }, 5000));
    // The exact text shows that kcalc ran once and that xcalc, though also present, did not.
    EXPECT_EQ(started(), "kcalc\n");

    // No calculator at all: nothing happens, nothing is shown.
    int boxes = 0;
    {
        // The unnamed QTemporaryDir is destroyed at the end of this statement and removes its
        // directory, so PATH names a place that no longer exists.
        const test_support::ScopedEnv noCalculator("PATH", QTemporaryDir().path().toStdString());
        // The comma expression counts the request and then answers it with IDOK.
        const platform::ScopedMessageBoxHook countBoxes(
            [&](const platform::MessageBoxRequest&) { return ++boxes, platform::IDOK; });
        MenuAction("&Options", "Calculator\tAlt+L")->trigger();
    }
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(window()->isVisible());
}

// The items of each menu are tested in tests/behaviour/commands_test.cpp.
TEST_F(MainWindowTest, TheMenuBarHasItsThreeMenusAndTheInputBoxItsTip) {
    Start();
    QStringList texts;
    for (QAction* top : window()->findChild<QMenuBar*>()->actions()) {
        texts << top->text();
    }
    // Lists compare by length and order too, so a fourth menu or a swapped pair fails.
    EXPECT_EQ(texts, (QStringList{"&File", "&Options", "&Help"}));
    EXPECT_EQ(
        input()->toolTip(),
        QString::fromUtf8("Enter your value in the Input Box :\n\nas Decimal, e.g. 1.75\nas Exponent, e.g. "
                          "1.2e-5\nas Partial Fraction, e.g. 7/8  or\nas Mixed Fraction, e.g. 2+3/4  (for 2¾). "));
    // Qt takes the duration in milliseconds, so the tip stays for 30 seconds.
    EXPECT_EQ(input()->toolTipDuration(), 30000);
}

TEST_F(MainWindowTest, TheBannerOpensTheMakersSite) {
    UrlRecorder urls;
    Start();
    QWidget* banner = platform::DlgItemWidget(*dialog, IDC_BANNER);
    // BitmapCursor is the shape Qt reports for a cursor made from a picture; the hot spot tells
    // where in that picture the click counts.
    EXPECT_EQ(banner->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(banner->cursor().hotSpot(), QPoint(5, 2));
    QTest::mouseClick(banner, Qt::LeftButton);
    // One click must give exactly one entry.
    EXPECT_EQ(urls.opened, QStringList{QString::fromUtf8(kMakerSiteAddress.data())});
}

TEST_F(MainWindowTest, AboutShowsItsTextsOpensItsAddressesAndCloses) {
    UrlRecorder urls;
    Start();
    const bool inspected = InspectModal(*dialog, {"&Help", "&About"}, [](QWidget* about) {
        const QStringList labels = LabelTexts(about);
        EXPECT_TRUE(labels.contains("Ambrel Unit Converter Version 5.1"));
        EXPECT_TRUE(labels.contains("For more information and complete terms of use visit :"));
        auto* terms = about->findChild<QPlainTextEdit*>();
        ASSERT_NE(terms, nullptr);
        EXPECT_TRUE(terms->isReadOnly());
        EXPECT_EQ(terms->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QLabel* link = nullptr;
        for (QLabel* label : about->findChildren<QLabel*>()) {
            // The link is an ordinary label, known by its text being the address itself.
            if (label->text() == QString::fromUtf8(kProductPageAddress.data())) {
                link = label;
            }
        }
        ASSERT_NE(link, nullptr);
        // Reads the inactive colour group, so the blue has to hold while the window is not the
        // active one.
        EXPECT_EQ(link->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_FALSE(link->font().underline());
        EXPECT_EQ(link->cursor().hotSpot(), QPoint(5, 2));
        QTest::mouseClick(link, Qt::LeftButton);
        // Comes 500 ms later and at another point, as a click of its own. Both clicks must open
        // the page, which gives the two equal entries compared after the window has closed.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2), 500);
        EXPECT_TRUE(about->isVisible()) << "a click on the link closed the window";
        QTest::keyClick(about->findChild<QPushButton*>(), Qt::Key_Return);
    });
    EXPECT_TRUE(inspected);
    const QString page = QString::fromUtf8(kProductPageAddress.data());
    EXPECT_EQ(urls.opened, (QStringList{page, page}));
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(MainWindowTest, HelpShowsItsFormattedTextReadOnly) {
    Start();
    const bool inspected = InspectModal(*dialog, {"&Help", "Help"}, [](QWidget* help) {
        auto* text = help->findChild<QTextEdit*>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        // Headings bold and coloured; the paragraphs plain; nothing italic or underlined.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            // A fragment is a run of text in one character format, so a heading counts as one only
            // if its whole word forms a single run.
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                const QString piece = fragment.fragment().text();
                const bool heading =
                    piece == "Use" || piece == "Preferences" || piece == "Customizations" || piece == "More";
                // Checks both directions: "Use" not in bold fails, and so does a bold word inside
                // a paragraph.
                EXPECT_EQ(format.fontWeight() == QFont::Bold, heading) << piece.toStdString();
                EXPECT_FALSE(format.fontItalic());
                EXPECT_FALSE(format.fontUnderline());
            }
        }
        // The key goes to the text box, which must let it through for the window to close.
        QTest::keyClick(text, Qt::Key_Escape);
    });
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(window()->isVisible());
}

} // namespace
} // namespace ambrel
