// The platform layer's contracts, on a small window of its own.
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qt_text.h"
#include "text/windows1252.h"
#include "platform/ddx.h"
#include "platform/qt/dialog_units.h"
#include "platform/dialog.h"
#include "platform/qt/keys.h"
#include "platform/services.h"
#include "res/images.h"
#include "platform/graphics.h"
#include "platform/qt/graphics.h"
#include "platform/qt/handles.h"

namespace ambrel::platform {
namespace {

// Checks how the platform layer's dialogs, lists, data exchange, keys, pictures, cursor, fonts and
// text behave on Qt. kTestTemplate describes a small window, TestDialog adds handlers that append
// a word to `events`, and PlatformTest creates and activates one for each test. A test acts
// through the layer's wrappers, such as `m_list`, or on the Qt widget with the same id, then
// compares the other side's state and `events`. The tests that need no such window build their own
// objects.
constexpr int kEdit = 200, kList = 201, kCombo = 202, kDefaultButton = 203, kRadio1 = 204, kRadio2 = 205, kCheck = 206,
              kButton = 207;

// clang-format off
const DialogTemplate kTestTemplate{
    900, "Test", 200, 120, "MS Sans Serif", 8, nullptr, false,
    {
        {kCombo, ControlKind::ComboBox, "", 5, 5, 80, 60, kSorted | kTabStop},
        {kList, ControlKind::ListBox, "", 5, 25, 80, 50, kSorted | kNotify | kBorder | kTabStop},
        {kEdit, ControlKind::Edit, "", 100, 5, 80, 14, kBorder | kTabStop},
        {kRadio1, ControlKind::RadioButton, "One", 100, 25, 50, 10, kGroup | kTabStop},
        {kRadio2, ControlKind::RadioButton, "Two", 100, 37, 50, 10, kNone},
        {kCheck, ControlKind::CheckBox, "Check", 100, 49, 50, 10, kGroup | kTabStop},
        {kButton, ControlKind::PushButton, "Press", 100, 70, 50, 14, kTabStop},
        {kDefaultButton, ControlKind::PushButton, "Default", 190, 0, 6, 6, kDefault | kHidden | kDisabled},
    }};
// clang-format on

// Records what reaches it; drops typed characters outside "0123456789" and backspace.
class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(kTestTemplate) {}

    CEdit m_edit;
    CListBox m_list;
    CComboBox m_combo;
    std::vector<std::string> events;
    // Start values that Create() carries into the controls: "12" in the edit box, index 1 for the
    // second radio button, and 1 for a ticked check box.
    CString m_text = "12";
    int m_radio = 1;
    int m_check = 1;

    // One body serves both directions, and `dx` says which: UpdateData(FALSE) fills the controls
    // from the members, UpdateData(TRUE) reads them back.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, kEdit, m_edit);
        DDX_Control(dx, kList, m_list);
        DDX_Control(dx, kCombo, m_combo);
        DDX_Text(dx, kEdit, m_text);
        // Named by the first button of the group; the member is the index counted from it, or -1
        // for none. The group ends before kCheck, which starts the next one.
        DDX_Radio(dx, kRadio1, m_radio);
        DDX_Check(dx, kCheck, m_check);
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_CHAR && msg->hwnd == m_edit.GetSafeHwnd()) {
            const auto c = static_cast<char>(msg->wParam);
            // TRUE swallows the character before the edit box sees it. 'a' (0x61) lies above '9'
            // (0x39) and is dropped, as is the 0x16 that Ctrl+V types; 8 is Backspace and has to
            // pass, or nothing could be erased.
            if (c != 8 && (c < '0' || c > '9')) {
                return TRUE;
            }
        }
        return CDialog::PreTranslateMessage(msg);
    }
    void OnCancel() override {
        events.push_back("cancel");
        CDialog::OnCancel();
    }
    void OnClose() override {
        // Noted before the base class runs, because its OnClose() goes on to OnCancel(): a close
        // request therefore leaves "close", then "cancel".
        events.push_back("close");
        CDialog::OnClose();
    }
    bool OnWndMsg(const WindowMessage& message, LRESULT& result) override {
        // Built once and shared by all TestDialog objects, which is why Dispatch() is given the
        // object to call the handler on.
        static const MessageMap<TestDialog> map = {
            map::OnNotify(LBN_SELCHANGE, kList, &TestDialog::OnListChange),
            map::OnNotify(CBN_SELCHANGE, kCombo, &TestDialog::OnComboChange),
            map::OnCommand(kDefaultButton, &TestDialog::OnDefault),
            map::OnCommand(kButton, &TestDialog::OnButton),
            map::OnMessage(WM_USER + 7, &TestDialog::OnUserMessage),
        };
        // The base class is asked only when the map did not handle the message.
        return map.Dispatch(*this, message, result) || CDialog::OnWndMsg(message, result);
    }
    void OnListChange() { events.push_back("list"); }
    void OnComboChange() { events.push_back("combo"); }
    void OnDefault() { events.push_back("default"); }
    void OnButton() { events.push_back("button"); }
    LRESULT OnUserMessage(WPARAM w, LPARAM l) {
        // Both parameters go into the text, so a test can see that they arrived unchanged, a
        // negative one included.
        events.push_back("user " + std::to_string(w) + " " + std::to_string(l));
        return 42;
    }
};

class PlatformTest : public testing::Test {
protected:
    void SetUp() override {
        dialog.Create();
        window()->show();
        window()->activateWindow();
        // Keys and focus need an active window. A failed assertion in SetUp() keeps the test body
        // from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }
    QWidget* window() { return platform::WidgetOf(dialog); }
    template <class W>
    W* item(int id) {
        // An unchecked cast: the caller names the class Qt uses for that kind of control, or a
        // base of it such as QAbstractButton.
        return static_cast<W*>(platform::DlgItemWidget(dialog, id));
    }
    TestDialog dialog;
};

TEST_F(PlatformTest, SortedListsIgnoreLetterCaseAndProgrammaticChangesNotifyNobody) {
    for (const char* name : {"beta", "Alpha", "gamma", "Delta"}) {
        dialog.m_list.AddString(name);
        dialog.m_combo.AddString(name);
    }
    // Plain byte order would put the capitals first: Alpha, Delta, beta, gamma.
    const std::vector<std::string> sorted = {"Alpha", "beta", "Delta", "gamma"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog.m_list.GetText(i), sorted[std::size_t(i)]);
        EXPECT_EQ(dialog.m_combo.GetLBText(i), sorted[std::size_t(i)]);
    }
    EXPECT_EQ(dialog.m_list.GetCurSel(), -1);
    EXPECT_EQ(dialog.m_list.SetCurSel(2), 2);
    EXPECT_EQ(dialog.m_combo.SetCurSel(3), 3);
    EXPECT_EQ(dialog.m_combo.GetWindowText(), "gamma");
    // Leaves the list with three entries while the combo box keeps four, which the indices below
    // depend on.
    dialog.m_list.DeleteString(0);
    EXPECT_TRUE(dialog.events.empty()) << "programmatic changes raised a notification";
    // -1 asks for no selection, and 4 and 500 lie past the end of both controls; all three must
    // clear. Entry 1 is selected first each time, so that there is something to clear.
    for (int cleared : {-1, 4, 500}) {
        dialog.m_list.SetCurSel(1);
        EXPECT_EQ(dialog.m_list.SetCurSel(cleared), -1);
        EXPECT_EQ(dialog.m_list.GetCurSel(), -1);
        dialog.m_combo.SetCurSel(1);
        dialog.m_combo.SetCurSel(cleared);
        EXPECT_EQ(dialog.m_combo.GetCurSel(), -1);
    }
    EXPECT_EQ(dialog.m_list.GetText(99), "");
    // The search starts at the top with -1 and ignores case: "DELTA" finds "Delta", still at index
    // 2 because only the list lost an entry.
    EXPECT_EQ(dialog.m_combo.FindStringExact(-1, "DELTA"), 2);
}

// A set of names and the one order that both the list box and the combo box must show them in.
struct SortCase {
    const char* what;
    std::vector<std::string> added;  // in the order they are added
    std::vector<std::string> sorted; // as the list shows them
};

const SortCase kSortCases[] = {
    {"an accented letter sorts beside its plain letter",
     {"Pferdestz", "Pferdestärke (ps)", "Pferdestb", "Pferdestarke", "Petawatt"},
     {"Petawatt", "Pferdestarke", "Pferdestärke (ps)", "Pferdestb", "Pferdestz"}},
    {"letter case and accents of the same text keep the order they came in",
     {"PFERDESTÄRKE (ps)", "pferdestärke (ps)", "PferdestÄrke (PS)"},
     {"PFERDESTÄRKE (ps)", "pferdestärke (ps)", "PferdestÄrke (PS)"}},
    {"plain text before accented text that is otherwise the same",
     {"Café", "Cafe", "CAFÉS", "cafes"},
     {"Cafe", "Café", "cafes", "CAFÉS"}},
    {"superscripts and ordinals as their digits and letters, ligatures spelt out",
     {"Meters3", "Meters²", "Meters1", "Œuvre", "Odd", "Oe", "BTU (39 º F)", "BTU (39 n)", "BTU (39 p)"},
     {"BTU (39 n)", "BTU (39 º F)", "BTU (39 p)", "Meters1", "Meters²", "Meters3", "Odd", "Oe", "Œuvre"}},
    {"other scripts by code point after folding, a character beyond U+FFFF last",
     {"長さ", "\U0001F600", "масса", "\uE000", "Длина", "Zeta"},
     {"Zeta", "Длина", "масса", "長さ", "\uE000", "\U0001F600"}},
};

TEST_F(PlatformTest, ADropDownListOpensBelowItsBoxAsTallAsTheTemplateAllows) {
    // More entries than the template's 60 units of height have room for, at eight units to a line,
    // so the limit on the height is put to the test.
    for (int i = 0; i < 30; ++i) {
        dialog.m_combo.AddString("Entry " + std::to_string(100 + i));
    }
    // An entry well down the list, since a popup that lines its selected entry up with the box
    // would then reach above it.
    dialog.m_combo.SetCurSel(12);
    auto* combo = item<QComboBox>(kCombo);
    // In screen coordinates, because the popup is a window of its own.
    const int boxBottom = combo->mapToGlobal(QPoint(0, combo->height())).y();
    combo->showPopup();
    // Placed at once: below the box, not over it around the selected entry.
    const QRect list = combo->view()->window()->geometry();
    EXPECT_GE(list.top(), boxBottom - 1);
    // One row more than the visible ones leaves room for the popup's frame.
    EXPECT_LE(list.height(), (combo->maxVisibleItems() + 1) * combo->view()->sizeHintForRow(0));
    combo->hidePopup();
}

TEST_F(PlatformTest, SortedListsPlaceAccentedLettersBesideTheirPlainLetters) {
    for (const SortCase& c : kSortCases) {
        // Both controls are emptied for each case, or names from the case before would mix into
        // the order.
        dialog.m_list.ResetContent();
        dialog.m_combo.ResetContent();
        for (const std::string& name : c.added) {
            dialog.m_list.AddString(name);
            dialog.m_combo.AddString(name);
        }
        std::vector<std::string> list, combo;
        for (int i = 0; i < dialog.m_list.GetCount(); ++i) {
            list.push_back(dialog.m_list.GetText(i));
            combo.push_back(dialog.m_combo.GetLBText(i));
        }
        EXPECT_EQ(list, c.sorted) << c.what;
        EXPECT_EQ(combo, c.sorted) << c.what;
    }
}

TEST_F(PlatformTest, UserSelectionsNotify) {
    for (const char* name : {"b", "a", "c"}) {
        dialog.m_list.AddString(name);
        dialog.m_combo.AddString(name);
    }
    auto* list = item<QListWidget>(kList);
    const QRect second = list->visualItemRect(list->item(1));
    // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(dialog.m_list.GetCurSel(), 1);
    auto* combo = item<QComboBox>(kCombo);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    // One entry for each action: neither the click nor the key may notify twice.
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"list", "combo"}));
}

TEST_F(PlatformTest, EscapeCancelsAndTheCloseRequestTakesItsOwnPath) {
    QTest::keyClick(item<QLineEdit>(kEdit), Qt::Key_Escape);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"cancel"}));
    EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);

    // A second window, as Escape has already ended the first. Its events show the difference:
    // Escape goes straight to "cancel", while a close request passes through "close" first.
    TestDialog other;
    other.Create();
    platform::WidgetOf(other)->show();
    platform::WidgetOf(other)->close();
    EXPECT_EQ(other.events, (std::vector<std::string>{"close", "cancel"}));
    EXPECT_FALSE(platform::WidgetOf(other)->isVisible());
}

TEST_F(PlatformTest, EnterPressesTheDefaultButtonOnlyWhenItIsEnabled) {
    // The template's default button is hidden and disabled, so Enter finds nothing to press and
    // must not end the window either.
    QTest::keyClick(item<QLineEdit>(kEdit), Qt::Key_Return);
    EXPECT_TRUE(dialog.events.empty());
    EXPECT_EQ(dialog.GetModalResult(), -1);
    // Enabling is enough: the button is still hidden when Enter presses it.
    item<QPushButton>(kDefaultButton)->setEnabled(true);
    QTest::keyClick(item<QLineEdit>(kEdit), Qt::Key_Return);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"default"}));
    // A push button with the focus takes Enter for itself, ahead of the default button, although
    // that one is enabled by now.
    item<QPushButton>(kButton)->setFocus();
    QTest::keyClick(item<QPushButton>(kButton), Qt::Key_Return);
    EXPECT_EQ(dialog.events.back(), "button");
}

TEST_F(PlatformTest, SendMessageRunsTheMappedHandlerAtOnce) {
    // The handler has run and its 42 is back before SendMessage() returns, with no event loop in
    // between.
    EXPECT_EQ(dialog.SendMessage(WM_USER + 7, 3, -2), 42);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"user 3 -2"}));
    // A message without a map entry yields 0 and records nothing.
    EXPECT_EQ(dialog.SendMessage(WM_USER + 8, 0, 0), 0);
}

TEST_F(PlatformTest, DataExchangeBothWays) {
    EXPECT_EQ(item<QLineEdit>(kEdit)->text(), "12");
    EXPECT_TRUE(item<QAbstractButton>(kRadio2)->isChecked());
    EXPECT_TRUE(item<QAbstractButton>(kCheck)->isChecked());
    QTest::mouseClick(item<QAbstractButton>(kRadio1), Qt::LeftButton);
    QTest::mouseClick(item<QAbstractButton>(kCheck), Qt::LeftButton);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_radio, 0);
    EXPECT_EQ(dialog.m_check, 0);
    // A round trip for "none chosen": FALSE has to uncheck both buttons for TRUE to read -1 again.
    // The first button was checked before, so a transfer that did nothing would give 0.
    dialog.m_radio = -1;
    dialog.UpdateData(FALSE);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_radio, -1);
}

// A key event and the character it should count as. `typed` is an int so that it can hold code
// points up to 0x1F600 as well as -1; Ctrl+V counts as 0x16 whichever text the platform gives it.
struct TypedKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int typed; // -1: types nothing
};

// The same keys as an X server and as the offscreen platform report them.
const TypedKey kTypedKeys[] = {
    {"letter a", Qt::Key_A, Qt::NoModifier, "a", 'a'},
    {"capital E", Qt::Key_E, Qt::ShiftModifier, "E", 'E'},
    {"space", Qt::Key_Space, Qt::NoModifier, " ", ' '},
    {"backspace X", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
    {"backspace offscreen", Qt::Key_Backspace, Qt::NoModifier, "", 8},
    {"delete X", Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
    {"delete offscreen", Qt::Key_Delete, Qt::NoModifier, "", -1},
    {"ctrl+v X", Qt::Key_V, Qt::ControlModifier, "\x16", 0x16},
    {"ctrl+v offscreen", Qt::Key_V, Qt::ControlModifier, "v", 0x16},
    {"left arrow", Qt::Key_Left, Qt::NoModifier, "", -1},
    {"alt+c", Qt::Key_C, Qt::AltModifier, "c", -1},
    {"enter X", Qt::Key_Return, Qt::NoModifier, "\r", -1},
    {"tab X", Qt::Key_Tab, Qt::NoModifier, "\t", -1},
    {"escape X", Qt::Key_Escape, Qt::NoModifier, "\x1b", -1},
    {"euro sign", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), 0x20AC},
    {"cyrillic", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0416)), 0x0416},
    {"japanese", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x9577)), 0x9577},
    {"beyond U+FFFF", Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(U"\U0001F600"), 0x1F600},
};

TEST(TypedCharacterTest, DecidedFromTheKeyAndItsModifiers) {
    for (const TypedKey& c : kTypedKeys) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        const std::optional<char32_t> typed = TypedCharacter(event);
        if (c.typed < 0) {
            EXPECT_FALSE(typed.has_value()) << c.what;
        } else {
            // No case expects 0, so a missing character shows up as a mismatch instead of an
            // exception.
            EXPECT_EQ(typed.value_or(0), static_cast<char32_t>(c.typed)) << c.what;
        }
    }
}

TEST_F(PlatformTest, OnlyTypedCharactersAreFiltered) {
    auto* edit = item<QLineEdit>(kEdit);
    edit->setFocus();
    edit->setText("12");
    edit->setCursorPosition(2);
    for (const TypedKey& c : kTypedKeys) {
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        // Sent to the box itself, so the keys listed after Tab and Escape still arrive there,
        // wherever the focus has gone.
        QApplication::sendEvent(edit, &press);
    }
    // Letters, blanks and control characters were dropped; Backspace (twice), Delete at the
    // end and the arrow reached the box.
    EXPECT_EQ(edit->text(), "");
    edit->setText("123");
    // With the caret after the 1, Delete removes the 2, Right steps past the 3, Backspace removes
    // it, and the typed 5 makes "15".
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(edit->text(), "15");
}

TEST_F(PlatformTest, TextAnInputMethodCommitsIsFilteredLikeTypedCharacters) {
    auto* edit = item<QLineEdit>(kEdit);
    edit->setFocus();
    edit->setText("");
    // The filter works on single characters, not on whole commits: "2a3" loses its letter and
    // keeps both digits, while the accented and the Cyrillic letter vanish entirely.
    for (const char* committed : {"1", "\u00e9", "2a3", "\u0416"}) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(committed));
        QApplication::sendEvent(edit, &event);
    }
    EXPECT_EQ(edit->text(), "123");
}

// A picture and a read-only box without a border, as the About window has them.
// clang-format off
const DialogTemplate kPictureTemplate{
    901, "Pictures", 200, 100, "MS Sans Serif", 8, nullptr, false,
    {
        {300, ControlKind::Bitmap, "", 20, 30, 40, 10, kCenterImage, res::IDB_BANNER},
        {301, ControlKind::Edit, "", 5, 70, 100, 20, kMultiline | kReadOnly},
        {302, ControlKind::Edit, "", 110, 70, 80, 20, kMultiline | kReadOnly | kBorder},
    }};
// clang-format on

TEST(PictureTest, APictureLargerThanItsControlShowsWholeAroundTheSameCentre) {
    CDialog dialog(kPictureTemplate);
    dialog.Create();
    auto* picture = static_cast<QLabel*>(platform::DlgItemWidget(dialog, 300));
    // Measured in device-independent pixels, so the expected size also holds on a high-density
    // screen.
    const QSize drawn = picture->pixmap().deviceIndependentSize().toSize();
    EXPECT_EQ(drawn, QSize(448, 70));
    const QWidget* client = picture->parentWidget();
    // The label grows from its small template rectangle to the picture's size, but stops at the
    // window's width where that is less than 448.
    EXPECT_EQ(picture->width(), std::min(448, client->width()));
    EXPECT_EQ(picture->height(), 70);
    EXPECT_TRUE(client->rect().contains(picture->geometry()));
}

TEST(PictureTest, AReadOnlyBoxWithoutABorderTakesTheWindowsFace) {
    CDialog dialog(kPictureTemplate);
    dialog.Create();
    const QPalette bare = platform::DlgItemWidget(dialog, 301)->palette();
    EXPECT_EQ(bare.color(QPalette::Base), bare.color(QPalette::Window));
    const QPalette framed = platform::DlgItemWidget(dialog, 302)->palette();
    // QApplication::palette() gives the default colours for this class of widget: the border alone
    // decides that the box keeps them.
    EXPECT_EQ(framed.color(QPalette::Base),
              QApplication::palette(platform::DlgItemWidget(dialog, 302)).color(QPalette::Base));
}

TEST(CursorTest, TheHotSpotIsTheFingertipInTheImageShown) {
    const QCursor hand = CursorOf(LoadCursor(res::IDCUR_HAND));
    ASSERT_EQ(hand.shape(), Qt::BitmapCursor);
    const QImage image = hand.pixmap().toImage();
    const qreal ratio = hand.pixmap().devicePixelRatio();
    // The X server reads the hot spot in the image's pixels; other window systems scale it.
    const bool imagePixels = QGuiApplication::platformName() == QLatin1String("xcb");
    // At a pixel ratio of 2, a hot spot of (5, 2) lies at image pixel (10, 4). On X the cursor
    // already holds (10, 4); elsewhere it holds (5, 2) and is scaled here.
    const QPoint spot = imagePixels ? hand.hotSpot() : (QPointF(hand.hotSpot()) * ratio).toPoint();
    EXPECT_EQ(QPointF(spot) / ratio, QPointF(5, 2)); // as res/images/cursor-hand.hotspot gives it
    EXPECT_GT(qAlpha(image.pixel(spot)), 0) << "the hot spot is not on the hand";
    // Nothing of the hand stands above the fingertip.
    for (int y = 0; y < spot.y() - int(ratio); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
        }
    }
}

struct FontCase {
    const char* family;
    int pointSize;
};

// Which of these faces exist depends on the machine, so the test looks each one up and expects
// either the face itself or the fallback.
const FontCase kFonts[] = {{"MS Sans Serif", 8}, {"Verdana", 8}, {"DejaVu Sans", 10}, {"No Such Face", 12}};

TEST(TemplateFontTest, TheNamedFaceWhereInstalledElseASansFaceAtTheSameSize) {
    const QStringList installed = QFontDatabase::families();
    for (const FontCase& c : kFonts) {
        const QFont font = ResolveTemplateFont(c.family, c.pointSize);
        const QString wanted = QString::fromLatin1(c.family);
        EXPECT_EQ(font.pointSize(), c.pointSize) << c.family;
        // QFontInfo tells the face really used; the font's own family() would only repeat what was
        // asked for.
        const QString shown = QFontInfo(font).family();
        EXPECT_TRUE(installed.contains(shown, Qt::CaseInsensitive)) << c.family;
        if (installed.contains(wanted, Qt::CaseInsensitive)) {
            EXPECT_EQ(shown.compare(wanted, Qt::CaseInsensitive), 0) << c.family;
        } else {
            EXPECT_FALSE(QFontDatabase::isFixedPitch(shown)) << c.family << " became " << shown.toStdString();
            // "Serif" alone marks a serif face, but together with "Sans", as in "MS Sans Serif",
            // it is allowed.
            EXPECT_FALSE(shown.contains("Serif") && !shown.contains("Sans")) << shown.toStdString();
        }
        // Four dialog units across are the average letter width, eight down the line height.
        const DialogUnits units = UnitsOf(font);
        const QFontMetrics metrics(font);
        EXPECT_EQ(units.ToPixelsY(8), metrics.height()) << c.family;
        const double letters =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        // Pixels are whole numbers, so the result may be up to half a pixel from the average; the
        // tiny extra absorbs floating-point error.
        EXPECT_NEAR(units.ToPixelsX(4), letters, 0.5 + 1e-9) << c.family;
        // The edges are converted, not the sizes: the width is the pixel at 10 + 30 = 40 less the
        // pixel at 10. Neighbouring controls that share an edge in dialog units thus share it in
        // pixels too, which rounding each width by itself would not ensure.
        EXPECT_EQ(PixelRect(units, 10, 20, 30, 40),
                  QRect(units.ToPixelsX(10), units.ToPixelsY(20), units.ToPixelsX(40) - units.ToPixelsX(10),
                        units.ToPixelsY(60) - units.ToPixelsY(20)));
    }
}

TEST(QtTextTest, EveryCharacterCrossesToQStringAndBack) {
    // Each character of Windows-1252, Cyrillic and Japanese, and one beyond U+FFFF (a pair).
    std::string utf8;
    // Starts at 1, so byte b ends up at index b - 1 of the string: the euro sign, byte 0x80, at
    // 127, and the words added after the loop from 255 on.
    for (int byte = 1; byte < 256; ++byte) {
        utf8 += Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
    }
    utf8 += "Масса 長さ \U0001F600";
    const QString text = QStringOf(utf8);
    EXPECT_EQ(text.at(0x80 - 1), QChar(0x20AC)); // the euro sign
    EXPECT_EQ(text.mid(255), QString::fromUcs4(U"\u041C\u0430\u0441\u0441\u0430 \u9577\u3055 \U0001F600"));
    // The pair of UTF-16 units must come back as one four-byte sequence, not as two halves.
    EXPECT_EQ(Utf8Of(text), utf8);
    // What is not UTF-8 becomes the replacement character.
    EXPECT_EQ(QStringOf("a\xFF"
                        "b"),
              QString::fromUcs4(U"a\uFFFDb"));
}

} // namespace
} // namespace ambrel::platform
