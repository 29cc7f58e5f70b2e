// The About and Help windows on their own, over a running main window, as only Qt's widgets
// tell them: where the pointer turns into a hand, what a click opens, the link's colour, the
// terms box's scroll bars and the headings' formatting. What Help says, that neither window's
// text can be changed, and the ways they end are tested in tests/behaviour/info_windows_test.cpp.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "info/about_dlg.h"
#include "info/help_dlg.h"
#include "main_window_fixture.h"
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
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(label->palette().color(group, QPalette::WindowText) == blue, link) << label->text().toStdString();
        }
        EXPECT_FALSE(label->font().underline()) << label->text().toStdString();
    }
}

// That typing changes nothing in it is tested in tests/behaviour/info_windows_test.cpp.
TEST_F(MainWindowTest, AboutTermsBoxIsReadOnlyAndWithoutScrollBar) {
    Start();
    CAboutDlg about;
    Show(about);
    const auto* terms = static_cast<QPlainTextEdit*>(platform::DlgItemWidget(about, IDC_TERMS));
    EXPECT_TRUE(terms->isReadOnly());
    EXPECT_EQ(terms->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(terms->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MainWindowTest, HelpHeadingsAreBoldInAColourOfTheirOwnAndTheParagraphsPlain) {
    Start();
    CHelpDlg help;
    Show(help);
    auto* text = static_cast<QTextEdit*>(platform::DlgItemWidget(help, IDC_HELP_TEXT));
    QStringList headings;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            const bool bold = format.fontWeight() == QFont::Bold;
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
    EXPECT_EQ(headings, (QStringList{"Use", "Preferences", "Customizations", "More"}));
}

} // namespace
} // namespace ambrel
