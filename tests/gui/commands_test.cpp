// The main window's commands: accelerators, copy, calculator, banner, About and Help.
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "shared/catalogue_change.h"
#include "program_identity.h"
#include "settings/custom_data.h"
#include "main_window_fixture.h"
#include "platform/services.h"
#include "url_recorder.h"
#include "res/resource_ids.h"
#include "tests/support/scoped_env.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using namespace res;
using test_support::MainWindowTest;

// Runs `inspect` on the modal window a command opens, from inside its modal loop.
void WhenModalOpens(std::function<void(QWidget*)> inspect) {
    // Must be called before the command is triggered: the trigger does not return until the window
    // closes, and this timer fires inside the window's own event loop. For the same reason
    // `inspect` has to close the window, or the test hangs. Callers may capture their locals by
    // reference, because they are still waiting in the trigger when it runs.
    QTimer::singleShot(0, [inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_NE(modal, nullptr);
        inspect(modal);
    });
}

QStringList LabelTexts(const QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

TEST_F(MainWindowTest, AltCCopiesExactlyTheOutputText) {
    Start();
    // A known text, so that a copy which does nothing cannot pass unnoticed.
    QGuiApplication::clipboard()->setText("before");
    TypeInput("5");
    input()->setFocus();
    // Sent to the input box on purpose: the window has to take the accelerator before the box
    // treats it as typing.
    QTest::keyClick(input(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), output()->text());
    // The box starts with "1", so typing 5 gives 15, and the units selected at the start leave the
    // number as it is.
    EXPECT_EQ(output()->text(), "15");
    EXPECT_EQ(input()->text(), "15") << "Alt+C typed into the box";
    EXPECT_TRUE(input()->hasFocus());
}

TEST_F(MainWindowTest, CopyingAnEmptyOutputLeavesTheClipboardAsItWas) {
    Start();
    AddCustomCategory(state.catalogue, *profile, "empty");
    // The category was added straight to the catalogue, so the window has to be told before its
    // list can offer it. The message carries the category's index. It was added as "empty" but is
    // listed as "Empty".
    dialog->SendMessage(WM_CATALOGUECHANGED, WPARAM(*FindCategoryByName(state.catalogue, "Empty")),
                        LPARAM(CatalogueChange::CategoryAdded));
    category()->setCurrentIndex(category()->findText("Empty"));
    // The selection was set from code, so the window's handler is called by hand to bring the
    // units and the output up to date.
    dialog->OnSelchangeCategory();
    // The case depends on this: a category without units leaves nothing to copy.
    ASSERT_EQ(output()->text(), "");
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(input(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// The menu is given by its raw text, ampersand included, as it is compared with the action's own
// text.
struct MnemonicCase {
    Qt::Key key;
    const char* menu;
};

const MnemonicCase kMnemonicCases[] = {{Qt::Key_F, "&File"}, {Qt::Key_O, "&Options"}, {Qt::Key_H, "&Help"}};

TEST_F(MainWindowTest, AltWithTheMnemonicOpensEachMenu) {
    Start();
    // Tried from the drop-down and from the text box, since each has its own use for letter keys.
    for (QWidget* control : {static_cast<QWidget*>(category()), static_cast<QWidget*>(input())}) {
        for (const MnemonicCase& c : kMnemonicCases) {
            SCOPED_TRACE(c.menu);
            control->setFocus();
            QTest::keyClick(control, c.key, Qt::AltModifier);
            QMenu* expected = nullptr;
            for (QAction* top : window()->findChild<QMenuBar*>()->actions()) {
                if (top->text() == c.menu) {
                    expected = top->menu();
                }
            }
            // The menu may open only once events are processed, so it is waited for, up to two
            // seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            EXPECT_EQ(QApplication::activePopupWidget(), expected);
            // Closed before the next key; a menu left open would satisfy the next wait at once.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
        }
    }
    EXPECT_EQ(input()->text(), "1") << "a mnemonic typed into the box";
    // A letter that reached the drop-down could have selected another category.
    EXPECT_EQ(category()->currentText(), "Acceleration");
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(MainWindowTest, AltLStartsTheFirstCalculatorOnTheSearchPath) {
    QTemporaryDir bin;
    const QString marker = bin.filePath("started");
    // Writes an executable script that adds its own name to the marker file. Because it appends,
    // starting two calculators would leave two lines.
    const auto install = [&](const QString& name) {
        QFile script(bin.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho " + name + " >> '" + marker + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    install("kcalc");
    install("xcalc");
    // With only this folder on the path, a calculator installed on the machine cannot be started
    // instead. The scripts still run, as they name their shell by its full path.
    const test_support::ScopedEnv onlyTheScripts("PATH", bin.path().toStdString());
    Start();
    QTest::keyClick(input(), Qt::Key_L, Qt::AltModifier);
    // Gives empty bytes until the script has created the file, so it can be polled.
    const auto started = [&] {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !started().isEmpty(); }, 5000));
    // Both scripts are on the path, so this shows that kcalc is tried before xcalc and that the
    // search stops there.
    EXPECT_EQ(started(), "kcalc\n");

    // No calculator at all: nothing happens, nothing is shown.
    int boxes = 0;
    {
        // The temporary folder is deleted at the end of this statement, so the path names a folder
        // that no longer exists and no program can be found in it.
        const test_support::ScopedEnv noCalculator("PATH", QTemporaryDir().path().toStdString());
        // Counts message boxes and answers each with OK, so that one shown by mistake fails the
        // count below and does not block the test.
        const platform::ScopedMessageBoxHook countBoxes(
            [&](const platform::MessageBoxRequest&) { return ++boxes, platform::IDOK; });
        MenuAction("&Options", "Calculator\tAlt+L")->trigger();
    }
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(MainWindowTest, TheMenuHasItsExactTexts) {
    Start();
    QStringList texts;
    // Flattens the menu bar into one list: each title, then its items in order, with a dash for a
    // separator. Order, padding and tabs all count in the comparison.
    for (QAction* top : window()->findChild<QMenuBar*>()->actions()) {
        texts << top->text();
        for (QAction* action : top->menu()->actions()) {
            texts << (action->isSeparator() ? "-" : action->text());
        }
    }
    EXPECT_EQ(texts, (QStringList{"&File", "&Exit", "&Options", "Copy output\tAlt+C", "Calculator\tAlt+L", "-",
                                  "Preferences              ", "-", "Find Unit...\tCtrl+F", "Swap Units\tAlt+S",
                                  "Copy with Units\tCtrl+Shift+C", "-", "Add to Favorites\tCtrl+D", "Favorites",
                                  "&Help", "Help", "-", "&About"}));
    EXPECT_EQ(
        input()->toolTip(),
        QString::fromUtf8("Enter your value in the Input Box :\n\nas Decimal, e.g. 1.75\nas Exponent, e.g. "
                          "1.2e-5\nas Partial Fraction, e.g. 7/8  or\nas Mixed Fraction, e.g. 2+3/4  (for 2¾). "));
    EXPECT_EQ(input()->toolTipDuration(), 30000);
}

TEST_F(MainWindowTest, TheBannerOpensTheMakersSite) {
    UrlRecorder urls;
    Start();
    QWidget* banner = platform::DlgItemWidget(*dialog, IDC_BANNER);
    EXPECT_EQ(banner->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(banner->cursor().hotSpot(), QPoint(5, 2));
    QTest::mouseClick(banner, Qt::LeftButton);
    // Compares the whole list, so a click that opened the address twice would fail.
    EXPECT_EQ(urls.opened, QStringList{QString::fromUtf8(kMakerSiteAddress.data())});
}

TEST_F(MainWindowTest, AboutShowsItsTextsOpensItsAddressesAndCloses) {
    UrlRecorder urls;
    Start();
    bool inspected = false;
    WhenModalOpens([&](QWidget* about) {
        inspected = true;
        // The focus and the Return key checked below depend on the window being active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
        EXPECT_EQ(about->windowTitle(), "About Ambrel Unit Converter");
        const QStringList labels = LabelTexts(about);
        EXPECT_TRUE(labels.contains("Ambrel Unit Converter Version 5.1"));
        EXPECT_TRUE(labels.contains("For more information and complete terms of use visit :"));
        auto* terms = about->findChild<QPlainTextEdit*>();
        ASSERT_NE(terms, nullptr);
        EXPECT_TRUE(terms->isReadOnly());
        EXPECT_EQ(terms->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QLabel* link = nullptr;
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->text() == QString::fromUtf8(kProductPageAddress.data())) {
                link = label;
            }
        }
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_FALSE(link->font().underline());
        EXPECT_EQ(link->cursor().hotSpot(), QPoint(5, 2));
        QTest::mouseClick(link, Qt::LeftButton);
        // The half-second pause keeps this apart from the first click, so it does not count as a
        // double click. Each click must open the page, which is why two addresses are expected at
        // the end.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2), 500);
        EXPECT_TRUE(about->isVisible()) << "a click on the link closed the window";
        QPushButton* ok = about->findChild<QPushButton*>();
        EXPECT_EQ(about->focusWidget(), ok);
        // Return on the focused button closes the window and lets the trigger below come back.
        QTest::keyClick(ok, Qt::Key_Return);
    });
    MenuAction("&Help", "&About")->trigger();
    // Catches the case where no window opened and none of the checks inside ever ran.
    EXPECT_TRUE(inspected);
    const QString page = QString::fromUtf8(kProductPageAddress.data());
    EXPECT_EQ(urls.opened, (QStringList{page, page}));
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(MainWindowTest, HelpShowsItsFormattedTextReadOnlyAndCloses) {
    Start();
    bool inspected = false;
    WhenModalOpens([&](QWidget* help) {
        inspected = true;
        EXPECT_EQ(help->windowTitle(), "Help");
        auto* text = help->findChild<QTextEdit*>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        const QString plain = text->toPlainText();
        EXPECT_TRUE(plain.startsWith("Use\n\nSelect the category of your units"));
        EXPECT_TRUE(plain.contains(QString::fromUtf8("2+3/4  (for 2¾)\n")));
        EXPECT_TRUE(plain.contains("Output Box.\n\nPreferences\n\nUnder menu Options"));
        EXPECT_TRUE(plain.contains("under Custom\n\nCustomizations\n\nFor custom units"));
        // The text names the folder of the settings file in use, so the expected part is worked
        // out at run time.
        EXPECT_TRUE(plain.contains(QString::fromStdString(SettingsPath().parent_path().string())));
        EXPECT_TRUE(plain.endsWith("to transfer customizations."));
        // Headings bold and coloured; the paragraphs plain; nothing italic or underlined.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            // A fragment is a run of text in one format, so checking each fragment covers all of
            // the text.
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                const QString piece = fragment.fragment().text();
                const bool heading = piece == "Use" || piece == "Preferences" || piece == "Customizations";
                // Works in both directions: a heading must be bold, and anything else must not be.
                // A heading only partly bold would be split into fragments that match none of the
                // three names, and its bold piece would fail.
                EXPECT_EQ(format.fontWeight() == QFont::Bold, heading) << piece.toStdString();
                EXPECT_FALSE(format.fontItalic());
                EXPECT_FALSE(format.fontUnderline());
            }
        }
        // Sent to the text itself, which must let Escape through to close the window.
        QTest::keyClick(text, Qt::Key_Escape);
    });
    MenuAction("&Help", "Help")->trigger();
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(window()->isVisible());
}

} // namespace
} // namespace ambrel
