// The About and Help windows on their own, over a running main window: what they show, where
// the pointer turns into a hand, what a click opens, and the ways they end.
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include "program_identity.h"
#include "info/about_dlg.h"
#include "info/help_dlg.h"
#include "main_window_fixture.h"
#include "url_recorder.h"
#include "res/resource_ids.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using namespace res;
using test_support::MainWindowTest;

// Builds the window without its modal loop and brings it to the front.
void Show(platform::CDialog& window) {
    window.Create();
    platform::WidgetOf(window)->show();
    platform::WidgetOf(window)->activateWindow();
    // activateWindow only asks for activation, so the wait is needed before a test reads the
    // focus. A fatal assertion in a helper leaves only the helper: if the window does not become
    // active, the failure is recorded but the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform::WidgetOf(window)));
}

// The widget that takes the pointer at the centre of `control`.
QWidget* UnderPointer(const platform::CDialog& window, const QWidget* control) {
    QWidget* top = platform::WidgetOf(window);
    // The centre is mapped from the control's own coordinates to the window's, as childAt expects.
    // childAt returns the innermost visible widget at that point, so the result can be a part
    // inside the control or another widget lying over it, and is null where no child stands.
    return top->childAt(control->mapTo(top, control->rect().center()));
}

TEST_F(MainWindowTest, AboutShowsTheHandOverTheBannerAndTheLinkOnly) {
    Start();
    CAboutDlg about;
    Show(about);
    // Only the direct children of the OK button's parent are taken, so the inner parts of a
    // compound control do not count as controls of their own. Their number must equal that of the
    // dialog template, which makes the loop below cover the whole template.
    const QList<QWidget*> controls = platform::DlgItemWidget(about, platform::IDOK)
                                         ->parentWidget()
                                         ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(controls.size(), qsizetype(about.GetTemplate().controls.size()));
    int hands = 0;
    for (const QWidget* control : controls) {
        const QWidget* under = UnderPointer(about, control);
        ASSERT_NE(under, nullptr);
        const int id = platform::ControlIdOf(control);
        const bool hand = under->cursor().shape() == Qt::BitmapCursor;
        // The comparison works both ways: it fails when the banner or the link lacks the hand and
        // also when another control shows it. The id comes from the control, because the widget
        // under the pointer may be an inner part of it.
        EXPECT_EQ(hand, id == IDC_BANNER || id == IDC_PRODUCT_LINK) << "control " << id;
        if (hand) {
            ++hands;
            EXPECT_EQ(under->cursor().hotSpot(), QPoint(5, 2));
        }
    }
    // Without this count the test would also pass if neither id were among the controls and no
    // hand were found.
    EXPECT_EQ(hands, 2);
}

TEST_F(MainWindowTest, AboutLinkIsBlueAndPlainTheOtherLabelsKeepTheirColour) {
    Start();
    CAboutDlg about;
    Show(about);
    const QColor blue(0, 0, 255);
    for (const QLabel* label : platform::WidgetOf(about)->findChildren<QLabel*>()) {
        const bool link = platform::ControlIdOf(label) == IDC_PRODUCT_LINK;
        // Both groups are checked because Qt switches from the active to the inactive colours when
        // the window loses activation. One equality covers both directions: the link must be blue
        // and the other labels must not.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(label->palette().color(group, QPalette::WindowText) == blue, link) << label->text().toStdString();
        }
        EXPECT_FALSE(label->font().underline()) << label->text().toStdString();
    }
    EXPECT_EQ(static_cast<QLabel*>(platform::DlgItemWidget(about, IDC_PRODUCT_LINK))->text(),
              QString::fromUtf8(kProductPageAddress.data()));
}

TEST_F(MainWindowTest, AboutBannerAndLinkOpenTheirAddressesAndTheWindowStays) {
    UrlRecorder urls;
    Start();
    CAboutDlg about;
    Show(about);
    QTest::mouseClick(platform::DlgItemWidget(about, IDC_BANNER), Qt::LeftButton);
    QTest::mouseClick(platform::DlgItemWidget(about, IDC_PRODUCT_LINK), Qt::LeftButton);
    // This click lands near the banner's corner instead of at its centre, so the area by the edge
    // must react as well.
    QTest::mouseClick(platform::DlgItemWidget(about, IDC_BANNER), Qt::LeftButton, {}, QPoint(3, 3), 300);
    const QString site = QString::fromUtf8(kMakerSiteAddress.data());
    EXPECT_EQ(urls.opened, (QStringList{site, QString::fromUtf8(kProductPageAddress.data()), site}));
    EXPECT_TRUE(platform::WidgetOf(about)->isVisible());
    // -1 is the result while nothing has ended the window; IDOK or IDCANCEL would mean that a
    // click had closed it.
    EXPECT_EQ(about.GetModalResult(), -1);
}

TEST_F(MainWindowTest, AboutTermsBoxIsEmptyReadOnlyAndWithoutScrollBar) {
    Start();
    CAboutDlg about;
    Show(about);
    auto* terms = static_cast<QPlainTextEdit*>(platform::DlgItemWidget(about, IDC_TERMS));
    terms->setFocus();
    QTest::keyClicks(terms, "12 ab");
    QTest::keyClick(terms, Qt::Key_Return);
    EXPECT_EQ(terms->toPlainText(), "");
    EXPECT_TRUE(terms->isReadOnly());
    EXPECT_EQ(terms->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(terms->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

enum class Ending { OkClick, Enter, Escape, CloseBox };

struct EndingCase {
    const char* what;
    Ending ending;
    int result;
};

const EndingCase kEndings[] = {
    {"OK clicked", Ending::OkClick, platform::IDOK},
    {"Enter", Ending::Enter, platform::IDOK},
    {"Escape", Ending::Escape, platform::IDCANCEL},
    {"close box", Ending::CloseBox, platform::IDCANCEL},
};

void End(platform::CDialog& window, Ending ending) {
    QWidget* top = platform::WidgetOf(window);
    switch (ending) {
    case Ending::OkClick:
        QTest::mouseClick(platform::DlgItemWidget(window, platform::IDOK), Qt::LeftButton);
        break;
    case Ending::Enter:
        // The key goes to the control that holds the focus, not to the window, so it has to get
        // from there to the dialog. Once the Help test has moved the focus into the text, this
        // covers a text widget that could keep Enter for itself.
        QTest::keyClick(top->focusWidget(), Qt::Key_Return);
        break;
    case Ending::Escape:
        QTest::keyClick(top->focusWidget(), Qt::Key_Escape);
        break;
    case Ending::CloseBox:
        top->close();
        break;
    }
}

TEST_F(MainWindowTest, AboutAndHelpEndWithOkEnterEscapeAndTheCloseBox) {
    Start();
    for (const EndingCase& c : kEndings) {
        // The windows are built anew for each ending, since the modal result and the hidden window
        // left by one case would otherwise decide the next.
        CAboutDlg about;
        Show(about);
        EXPECT_EQ(platform::WidgetOf(about)->focusWidget(), platform::DlgItemWidget(about, platform::IDOK)) << c.what;
        End(about, c.ending);
        EXPECT_EQ(about.GetModalResult(), c.result) << "About, " << c.what;
        EXPECT_FALSE(platform::WidgetOf(about)->isVisible()) << "About, " << c.what;

        CHelpDlg help;
        Show(help);
        // The reader may click into the text first: Enter and Escape still end the window.
        platform::DlgItemWidget(help, IDC_HELP_TEXT)->setFocus();
        End(help, c.ending);
        EXPECT_EQ(help.GetModalResult(), c.result) << "Help, " << c.what;
        EXPECT_FALSE(platform::WidgetOf(help)->isVisible()) << "Help, " << c.what;
    }
}

TEST_F(MainWindowTest, HelpTextReadsInOrderAndNamesTheSettingsFolder) {
    Start();
    CHelpDlg help;
    Show(help);
    // toPlainText turns a paragraph end into a line feed, so two in a row stand for an empty line.
    // The folder comes from the fixture's settings path, known only at run time, so the text is
    // put together here.
    const QString expected =
        QString::fromUtf8(
            "Use\n\n"
            "Select the category of your units, and the units to convert to and from.Then enter your value in the "
            "Input Box :\n\nas Decimal, e.g. 1.75\nas Exponent, e.g. 1.2e-5\nas Partial Fraction, e.g. 7/8 or\nas "
            "Mixed Fraction, e.g. 2+3/4  (for 2¾)\n\nThe converted units are displayed instantly in the Output Box.\n\n"
            "Preferences\n\n"
            "Under menu Options, Preferences, you can:\n\nDisplay more/less categories under Visible Categories\n"
            "Remember last used categories and units under General\nAdd custom categories and units under Custom\n\n"
            "Customizations\n\n"
            "For custom units and preferences to be stored, a small file named UnitConverter.INI is written to the "
            "folder ") +
        QString::fromStdString(SettingsPath().parent_path().string()) +
        QString::fromUtf8(
            " on your computer. Write Access Privileges are required accordingly. You may transfer "
            "this file to other computers to transfer customizations.");
    EXPECT_EQ(static_cast<QTextEdit*>(platform::DlgItemWidget(help, IDC_HELP_TEXT))->toPlainText(), expected);
}

TEST_F(MainWindowTest, HelpHeadingsAreBoldInAColourOfTheirOwnAndTheParagraphsPlain) {
    Start();
    CHelpDlg help;
    Show(help);
    auto* text = static_cast<QTextEdit*>(platform::DlgItemWidget(help, IDC_HELP_TEXT));
    QStringList headings;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        // Qt splits a block into fragments where the character format changes, so a heading with
        // mixed formats would add several entries to the list and fail the comparison at the end.
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            const bool bold = format.fontWeight() == QFont::Bold;
            // A plain paragraph must carry no colour of its own, so that it follows the palette; a
            // heading must carry one.
            EXPECT_EQ(format.hasProperty(QTextFormat::ForegroundBrush), bold) << piece.fragment().text().toStdString();
            if (bold) {
                headings << piece.fragment().text();
                const QColor colour = format.foreground().color();
                EXPECT_NE(colour, text->palette().color(QPalette::Text)) << "the heading colour is not its own";
            }
            EXPECT_FALSE(format.fontItalic());
            EXPECT_FALSE(format.fontUnderline());
        }
    }
    EXPECT_EQ(headings, (QStringList{"Use", "Preferences", "Customizations"}));
}

TEST_F(MainWindowTest, HelpTextCanBeSelectedAndCopiedButNotChanged) {
    Start();
    CHelpDlg help;
    Show(help);
    auto* text = static_cast<QTextEdit*>(platform::DlgItemWidget(help, IDC_HELP_TEXT));
    const QString before = text->toPlainText();
    text->setFocus();
    QTest::keyClicks(text, "xyz");
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->toPlainText(), before);
    // Ctrl+Home puts the caret at the start, and three steps to the right with Shift select three
    // characters, the first heading "Use".
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Use");
    EXPECT_TRUE(platform::WidgetOf(help)->isVisible());
}

} // namespace
} // namespace ambrel
