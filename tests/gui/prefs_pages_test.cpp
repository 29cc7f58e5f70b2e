// The General, Result Format and Visible Categories pages as a user drives them, and
// what the settings file and the shared state hold afterwards.
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWindow>

#include "preferences/result_preview.h"
#include "tests/gui/prefs_fixture.h"
#include "tests/support/window_driver.h"
#include "res/resource_ids.h"
#include "platform/qt/handles.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// --- General ---

TEST_F(PrefsTest, GeneralBoxesShowOnlyAnExactTrue) {
    // The unstored row has to come first: written values stay in the settings file for the rest of
    // the test, so a null row placed later would read its predecessor's value. The comparison is
    // exact and case-sensitive, so "true" and "1" leave both boxes clear.
    const std::pair<const char*, bool> cases[] = {{nullptr, false}, {"TRUE", true},   {"true", false},
                                                  {"True", false},  {"FALSE", false}, {"1", false}};
    for (const auto& [stored, checked] : cases) {
        if (stored) {
            Write("Settings", "OnTop", stored);
            Write("Settings", "RememberCategory", stored);
        }
        CPropSheet& sheet = OpenSheet();
        const WindowDriver general(sheet.m_general);
        EXPECT_EQ(general.IsChecked(IDC_ALWAYS_ON_TOP), checked) << (stored ? stored : "-");
        EXPECT_EQ(general.IsChecked(IDC_REMEMBER_LAST), checked) << (stored ? stored : "-");
    }
}

TEST_F(PrefsTest, AlwaysOnTopActsAtOnceAndStaysAfterCancel) {
    CPropSheet& sheet = OpenSheet();
    QWidget* main = platform::WidgetOf(*mainWindow);
    // Taken before the click, because changing the flags of a shown QWidget through setWindowFlags
    // hides it and can give it a new native window. The id, visibility and position checks below
    // would notice either.
    const WId native = main->winId();
    const QPoint position = main->pos();
    Click(Item<QAbstractButton>(sheet.m_general, IDC_ALWAYS_ON_TOP));
    EXPECT_EQ(Stored("Settings", "OnTop"), "TRUE");
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The widget and its QWindow each keep their own flags, so a change made on one alone would
    // leave the other stale.
    EXPECT_TRUE(main->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Only the band changes: the same window stays where it was, under the sheet it runs.
    EXPECT_EQ(main->winId(), native);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->pos(), position);
    EXPECT_TRUE(platform::WidgetOf(sheet)->isVisible());
    // -1 means that the sheet is still running; OK or Cancel would have put IDOK or IDCANCEL here.
    EXPECT_EQ(sheet.GetModalResult(), -1);
    Click(SheetButton(IDCANCEL));
    EXPECT_EQ(Stored("Settings", "OnTop"), "TRUE");
    EXPECT_TRUE(platform::WidgetOf(*mainWindow)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    CPropSheet& again = OpenSheet();
    // The new sheet starts with the box checked from the stored "TRUE", so this one click clears
    // it and writes "FALSE" instead of removing the key.
    Click(Item<QAbstractButton>(again.m_general, IDC_ALWAYS_ON_TOP));
    EXPECT_EQ(Stored("Settings", "OnTop"), "FALSE");
    EXPECT_FALSE(platform::WidgetOf(*mainWindow)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(PrefsTest, RememberLastKeepsTheLastClick) {
    CPropSheet& sheet = OpenSheet();
    WindowDriver general(sheet.m_general);
    // Nothing is stored at first, so the box starts clear and the clicks alternate from "TRUE". OK
    // is never pressed: each click writes the file by itself.
    const char* expected[] = {"TRUE", "FALSE", "TRUE"};
    for (const char* value : expected) {
        general.Click(IDC_REMEMBER_LAST);
        EXPECT_EQ(Stored("Settings", "RememberCategory"), value);
    }
}

// --- Result Format ---

struct StoredFormatCase {
    const char* format;    // nullptr: not stored
    const char* precision; // nullptr: not stored
    int checked;           // button index, -1 none
    // The entries are "1" to "9", so a precision p in that range sits at index p - 1: 3 gives 2.
    // 0, negative and larger values select nothing.
    int selected;          // list index, -1 none
    bool listEnabled;
    std::string preview;
};

TEST_F(PrefsTest, ResultFormatPageShowsTheStoredChoice) {
    // The unstored row comes first because later rows leave their keys in the file; it shows the
    // defaults, Auto with 5 decimals. A stored precision outside the list still shapes the
    // preview: 0 gives "1e+002", a negative one falls back to six decimals as printf does, and
    // 2147483647 previews like kMaxPrecision. Format 7 matches no button, so the preview is empty.
    const StoredFormatCase cases[] = {
        {nullptr, nullptr, 0, 4, false, "123.45678976898"},
        {"2", "3", 2, 2, true, "123.457"},
        {"1", "0", 1, -1, true, "1e+002"},
        {"1", "-3", 1, -1, true, "1.234568e+002"},
        {"7", "5", -1, 4, true, ""},
        {"2", "2147483647", 2, -1, true, PreviewText(2, kMaxPrecision)},
        {"2", "-2147483648", 2, -1, true, "123.456790"},
        {"3", "3", 3, 2, false, "~123+7/16"},
    };
    for (const StoredFormatCase& c : cases) {
        // One test guards both writes, so a row with a null precision must have a null format too.
        if (c.format) {
            Write("Settings", "Format", c.format);
            Write("Settings", "Precision", c.precision);
        }
        CPropSheet& sheet = OpenSheet();
        ClickTab(1);
        const WindowDriver page(sheet.m_results);
        int checked = -1;
        // Relies on the four buttons having consecutive ids from IDC_AUTOFORMAT, in the order
        // Auto, Scientific, Fixed, Fraction. If none is checked, the result stays -1.
        for (int i = 0; i < 4; ++i) {
            if (page.IsChecked(IDC_AUTOFORMAT + i)) checked = i;
        }
        EXPECT_EQ(checked, c.checked) << c.format;
        EXPECT_EQ(page.Selection(IDC_PRECISION), c.selected) << c.format;
        EXPECT_EQ(page.IsEnabled(IDC_PRECISION), c.listEnabled) << c.format;
        EXPECT_EQ(page.Text(IDC_PREVIEW), c.preview) << c.format;
        EXPECT_EQ(page.Entries(IDC_PRECISION), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    }
}

TEST_F(PrefsTest, ThePreviewFollowsEveryChoice) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_SCIENTIFIC);
    // No precision is stored, so the default of 5 applies: 123.45678976898 becomes 1.23457 with a
    // three-digit exponent.
    EXPECT_EQ(page.Text(IDC_PREVIEW), "1.23457e+002");
    EXPECT_TRUE(page.IsEnabled(IDC_PRECISION));
    page.Click(IDC_FIXED);
    page.Pick(IDC_PRECISION, "9");
    // The tenth decimal is a 9, so the ninth rounds up: 123.45678976898 becomes 123.456789769.
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.456789769");
    page.Pick(IDC_PRECISION, "1");
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.5");
    page.Click(IDC_AUTOFORMAT);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.45678976898");
    EXPECT_FALSE(page.IsEnabled(IDC_PRECISION));
}

TEST_F(PrefsTest, TheFormatButtonsAreOneTabStopAndTheArrowsCheckAsTheyMove) {
    Write("Settings", "Format", "2");
    Write("Settings", "Precision", "2");
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    CResults& page = sheet.m_results;
    auto* list = Item<QComboBox>(page, IDC_PRECISION);
    auto* preview = Item<QLabel>(page, IDC_PREVIEW);
    QAbstractButton* autoFormat = Item<QAbstractButton>(page, IDC_AUTOFORMAT);
    QAbstractButton* fixed = Item<QAbstractButton>(page, IDC_FIXED);
    // The focused widget is looked up at each press, so a run of keys follows the focus as it
    // moves.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    // Tab from the tabs lands on the checked button, the next Tab leaves the group.
    static_cast<QTabWidget*>(platform::WidgetOf(sheet.GetTabControl()))->tabBar()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fixed);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list);
    // Going backwards also lands on the checked button, not on the last one of the group.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), fixed);

    // Each arrow moves the focus and the check; the preview follows; the group wraps round.
    // clang-format off
    const struct {
        // Down and Right go to the next button, Up and Left to the one before. From Fixed the walk
        // is Fraction, Auto (wrapped), Scientific, Auto, Fraction (wrapped back), Fixed. With
        // precision 2 stored, Scientific shows 1.23e+002 and Fixed 123.46, while Auto ignores the
        // precision.
        Qt::Key key;
        int focused;
        const char* preview;
    } steps[] = {
        {Qt::Key_Down, IDC_FRACTION, "~123+7/16"},         {Qt::Key_Down, IDC_AUTOFORMAT, "123.45678976898"},
        {Qt::Key_Right, IDC_SCIENTIFIC, "1.23e+002"},      {Qt::Key_Up, IDC_AUTOFORMAT, "123.45678976898"},
        {Qt::Key_Left, IDC_FRACTION, "~123+7/16"},         {Qt::Key_Up, IDC_FIXED, "123.46"},
    };
    // clang-format on
    for (const auto& step : steps) {
        press(step.key);
        QWidget* button = platform::DlgItemWidget(page, step.focused);
        EXPECT_EQ(QApplication::focusWidget(), button) << step.focused;
        EXPECT_TRUE(static_cast<QAbstractButton*>(button)->isChecked()) << step.focused;
        EXPECT_EQ(preview->text(), step.preview) << step.focused;
    }
    EXPECT_FALSE(autoFormat->isChecked());
    Click(SheetButton(IDOK));
    // The walk ended on Fixed, index 2, and OK stores the index of the checked button.
    EXPECT_EQ(Stored("Settings", "Format"), "2");
}

TEST_F(PrefsTest, FractionChoosesItsDenominatorWhereTheOthersChooseDecimals) {
    const std::vector<std::string> denominators = {"2", "4", "8", "16", "32", "64", "128"};
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver page(sheet.m_results);
    EXPECT_EQ(page.Entries(IDC_DENOMINATOR), denominators);
    // The entries are the powers of two from 2 to 128, so index 3 is 16.
    EXPECT_EQ(page.Selection(IDC_DENOMINATOR), 3) << "16 unless stored";
    EXPECT_FALSE(page.IsEnabled(IDC_DENOMINATOR));
    // On the Fraction button's line, as the decimals stand on Fixed's, and below them.
    QWidget* list = platform::DlgItemWidget(sheet.m_results, IDC_DENOMINATOR);
    QWidget* fraction = platform::DlgItemWidget(sheet.m_results, IDC_FRACTION);
    EXPECT_GT(list->x(), fraction->geometry().right());
    // The centres may differ by less than half the list's height, since a drop-down list and a
    // radio button need not be equally tall.
    EXPECT_LT(std::abs(list->geometry().center().y() - fraction->geometry().center().y()), list->height() / 2);
    EXPECT_GT(list->y(), platform::DlgItemWidget(sheet.m_results, IDC_PRECISION)->y());

    page.Click(IDC_FRACTION);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "~123+7/16");
    EXPECT_TRUE(page.IsEnabled(IDC_DENOMINATOR));
    EXPECT_FALSE(page.IsEnabled(IDC_PRECISION));
    // The fraction 0.45678976898 is rounded to the nearest part and then reduced: times 128 it is
    // 58.47, so 58/128 shows as 29/64; times 2 it is 0.91, so 1/2; times 32 it is 14.6, so 15/32.
    const std::pair<const char*, const char*> choices[] = {
        {"128", "~123+29/64"}, {"2", "~123+1/2"}, {"32", "~123+15/32"}};
    for (const auto& [entry, shown] : choices) {
        page.Pick(IDC_DENOMINATOR, entry);
        EXPECT_EQ(page.Text(IDC_PREVIEW), shown) << entry;
    }
    page.Click(IDC_FIXED);
    // Picking denominators left the decimals at their default of 5, and Fixed uses those again.
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123.45679");
    EXPECT_FALSE(page.IsEnabled(IDC_DENOMINATOR));
    EXPECT_TRUE(page.IsEnabled(IDC_PRECISION));
    page.Click(IDC_FRACTION);
    EXPECT_EQ(page.Text(IDC_PREVIEW), "~123+15/32") << "the denominator chosen before";

    // OK stores the three keys, the denominator between the others.
    Click(SheetButton(IDOK));
    // The decimals are stored even though their list is disabled while Fraction is checked.
    EXPECT_EQ(Stored("Settings", "Precision"), "5");
    EXPECT_EQ(Stored("Settings", "Denominator"), "32");
    EXPECT_EQ(Stored("Settings", "Format"), "3");
    const QByteArray bytes = FileBytes();
    // indexOf gives -1 for a key that is absent, which would also count as smaller; the stored
    // values checked above show that the keys exist.
    EXPECT_LT(bytes.indexOf("Precision="), bytes.indexOf("Denominator="));
    EXPECT_LT(bytes.indexOf("Denominator="), bytes.indexOf("Format="));

    CPropSheet& again = OpenSheet();
    ClickTab(1);
    const WindowDriver shown(again.m_results);
    EXPECT_TRUE(shown.IsChecked(IDC_FRACTION));
    EXPECT_EQ(shown.Text(IDC_DENOMINATOR), "32");
    EXPECT_TRUE(shown.IsEnabled(IDC_DENOMINATOR));
    EXPECT_EQ(shown.Text(IDC_PREVIEW), "~123+15/32");
    Click(SheetButton(IDCANCEL));

    // A denominator that is not offered shows as 16, and OK writes 16.
    Write("Settings", "Denominator", "12");
    CPropSheet& third = OpenSheet();
    ClickTab(1);
    const WindowDriver fallBack(third.m_results);
    EXPECT_EQ(fallBack.Text(IDC_DENOMINATOR), "16");
    EXPECT_EQ(fallBack.Text(IDC_PREVIEW), "~123+7/16");
    Click(SheetButton(IDOK));
    EXPECT_EQ(Stored("Settings", "Denominator"), "16");
}

TEST_F(PrefsTest, WithNoPrecisionChosenFixedPreviewsNoDecimals) {
    Write("Settings", "Format", "1");
    Write("Settings", "Precision", "0");
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_FIXED);
    // Precision 0 is not in the list, so no entry is selected, yet Fixed still previews: with no
    // decimals 123.4568 rounds to 123.
    EXPECT_EQ(page.Text(IDC_PREVIEW), "123");
}

TEST_F(PrefsTest, WithNoFormatCheckedAPrecisionChangeKeepsThePreviewEmpty) {
    Write("Settings", "Format", "7");
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver page(sheet.m_results);
    page.Pick(IDC_PRECISION, "3");
    EXPECT_EQ(page.Selection(IDC_PRECISION), 2);
    // -1 is the member's value for no checked button. Choosing a precision does not check one, so
    // there is no format to preview with.
    EXPECT_EQ(sheet.m_results.m_format, -1);
    EXPECT_TRUE(page.Text(IDC_PREVIEW).empty());
    // Auto and Fraction disable the decimals; with no button checked the list stays usable.
    EXPECT_TRUE(page.IsEnabled(IDC_PRECISION));
}

TEST_F(PrefsTest, ThePreviewIsBoldTenPointsAtTheScreensResolution) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    QLabel* preview = Item<QLabel>(sheet.m_results, IDC_PREVIEW);
    const QFont font = preview->font();
    // The height is negative, the Windows convention for asking for a character height, while Qt
    // wants a positive pixel size, hence the sign. Ten points at 96 dots per inch are about 13
    // pixels.
    EXPECT_EQ(font.pixelSize(), -PreviewFontHeight(preview->logicalDpiY()));
    EXPECT_EQ(font.weight(), QFont::Bold);
    // QFontInfo reports the font that Qt really matched, not the one that was asked for.
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
}

TEST_F(PrefsTest, OpeningTheResultFormatPageLoadsTheStoredValuesIntoTheSharedSettings) {
    Write("Settings", "Format", "7");
    Write("Settings", "Precision", "12");
    OpenSheet();
    ClickTab(1);
    // The raw values reach the shared settings as soon as the page comes up, without OK, even
    // though no button stands for 7 and no list entry for 12.
    EXPECT_EQ(state.resultStyle.format, 7);
    EXPECT_EQ(state.resultStyle.precision, 12);
}

TEST_F(PrefsTest, ConfirmingWithNothingCheckedWritesTheCarriedValues) {
    Write("Settings", "Format", "7");
    Write("Settings", "Precision", "12");
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    WindowDriver(sheet).Click(IDOK);
    // What is written comes from the controls, not from the 7 and 12 read before: no checked
    // button gives -1, and no selected entry gives 0, one more than the list's index of -1.
    EXPECT_EQ(Stored("Settings", "Format"), "-1");
    EXPECT_EQ(Stored("Settings", "Precision"), "0");
}

// --- Visible Categories ---

TEST_F(PrefsTest, VisibleCategoriesListsTheBuiltInsCheckedAsShown) {
    // Hidden before the page is created, so that the list has an unchecked row and "Display all
    // Categories" starts clear.
    state.catalogue.CategoryVisible[5] = 0;
    CPropSheet& sheet = OpenSheet();
    ClickTab(2);
    auto* list = Item<QListWidget>(sheet.m_visible, IDC_VISIBLE_LIST);
    // Fatal, because item() returns null past the end and the loop dereferences it.
    ASSERT_EQ(list->count(), kBuiltInCategories);
    for (int row = 0; row < kBuiltInCategories; ++row) {
        // List rows and catalogue rows share one index, and column 0 of a row holds the category's
        // own name. The catalogue keeps Windows-1252 bytes, so the item's text is converted before
        // comparing.
        EXPECT_EQ(ToCp1252(list->item(row)->text()), state.catalogue.UnitNames[row][0]);
        EXPECT_EQ(list->item(row)->checkState() == Qt::Checked, state.catalogue.CategoryVisible[row] != 0) << row;
        // Every name stays in its column: one too wide for it ends with an ellipsis instead of
        // running into the next column.
        EXPECT_EQ(list->visualItemRect(list->item(row)).width(), list->gridSize().width()) << row;
    }
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
    // The first row stands clear of the list's top border: each row is centred in a cell
    // taller than its line.
    EXPECT_GT(list->visualItemRect(list->item(0)).height(), list->fontMetrics().height() + 4);
    // Items below the list's edge are reached with its scroll bar (once the list has laid
    // its items out).
    const bool scrollBarShown = QTest::qWaitFor([list] { return list->verticalScrollBar()->isVisible(); }, 500);
    const QRect last = list->visualItemRect(list->item(kBuiltInCategories - 1));
    // bottom() is the last pixel row inside the rectangle: in a viewport 200 high, 199 still fits
    // and 200 does not.
    EXPECT_EQ(scrollBarShown, last.bottom() >= list->viewport()->height());
    EXPECT_FALSE(Item<QAbstractButton>(sheet.m_visible, IDC_DISPLAY_ALL)->isChecked());
    EXPECT_EQ(state.VisibilityTouched, 0) << "bringing the page up gives the list no focus";
}

TEST_F(PrefsTest, DisplayAllWithoutTheListEverFocusedChangesNothing) {
    state.catalogue.CategoryVisible[5] = 0;
    CPropSheet& sheet = OpenSheet();
    ClickTab(2);
    WindowDriver(sheet.m_visible).Click(IDC_DISPLAY_ALL);
    WindowDriver(sheet).Click(IDOK);
    // OK copies the check marks into the catalogue only when this flag is set, and clicking the
    // box does not set it, so category 5 stays hidden.
    EXPECT_EQ(state.VisibilityTouched, 0);
    EXPECT_EQ(state.catalogue.CategoryVisible[5], 0);
}

TEST_F(PrefsTest, AClickInTheListTouchesItAndUncheckingTimeHidesTime) {
    const int time = *FindCategoryByName(state.catalogue, "Time");
    state.catalogue.CategoryVisible.fill(1);
    CPropSheet& sheet = OpenSheet();
    ClickTab(2);
    auto* list = Item<QListWidget>(sheet.m_visible, IDC_VISIBLE_LIST);
    // Scrolled first, because a click at the position of a row outside the viewport would miss it;
    // the rectangle below is measured after the scroll.
    list->scrollToItem(list->item(time));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(time)).center());
    EXPECT_EQ(state.VisibilityTouched, 1);
    // The click made Time the current item and gave the list the focus without toggling the check
    // mark, so Space is what unchecks it.
    QTest::keyClick(list, Qt::Key_Space);
    Click(SheetButton(IDOK));
    for (int row = 0; row < kBuiltInCategories; ++row) {
        EXPECT_EQ(state.catalogue.CategoryVisible[row], row == time ? 0 : 1) << row;
    }
}

// Every way into the list marks it touched; a click on a tab or on "Display all Categories"
// does not, nor does a second visit to the page through its tab.
TEST_F(PrefsTest, OnlyTheListGettingTheFocusTouchesIt) {
    enum class Way { ClickItemText, ClickItemCheckBox, TabFromTheTabs, ClickDisplayAll, ClickTabsTwice };
    const std::pair<Way, int> cases[] = {{Way::ClickItemText, 1},
                                         {Way::ClickItemCheckBox, 1},
                                         {Way::TabFromTheTabs, 1},
                                         {Way::ClickDisplayAll, 0},
                                         {Way::ClickTabsTwice, 0}};
    for (const auto& [way, touched] : cases) {
        // The flag lives in the shared state and outlasts a sheet, so each round has to clear it.
        state.VisibilityTouched = 0;
        CPropSheet& sheet = OpenSheet();
        ClickTab(2);
        auto* list = Item<QListWidget>(sheet.m_visible, IDC_VISIBLE_LIST);
        const QRect item = list->visualItemRect(list->item(0));
        switch (way) {
        case Way::ClickItemText:
            // Near the right end of the cell, well away from the check box at its left.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(item.right() - 4, item.center().y()));
            EXPECT_EQ(list->item(0)->checkState(), Qt::Checked) << "a click on the text checks nothing";
            break;
        case Way::ClickItemCheckBox: {
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = item;
            // The style lays out a check box only for an item that declares one; without this
            // feature there would be no rectangle to click in.
            option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
            const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
            EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked) << "a click on the box unchecks it";
            break;
        }
        case Way::TabFromTheTabs:
            QTest::keyClick(Tabs()->tabBar(), Qt::Key_Tab);
            break;
        case Way::ClickDisplayAll:
            Click(Item<QAbstractButton>(sheet.m_visible, IDC_DISPLAY_ALL));
            break;
        case Way::ClickTabsTwice:
            // Page 2 already exists when its tab is clicked again, so this covers returning to a
            // page as well as creating it.
            ClickTab(3);
            ClickTab(2);
            break;
        }
        EXPECT_EQ(state.VisibilityTouched, touched) << static_cast<int>(way);
        // Cancel drops the unchecking done by the check box round, so the next sheet starts from
        // the same catalogue.
        Click(SheetButton(IDCANCEL));
    }
}

TEST_F(PrefsTest, TabbingIntoTheListTouchesItAndALaterDisplayAllShowsEverything) {
    state.catalogue.CategoryVisible[3] = 0;
    CPropSheet& sheet = OpenSheet();
    ClickTab(2);
    QTest::keyClick(Tabs()->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), platform::DlgItemWidget(sheet.m_visible, IDC_VISIBLE_LIST));
    EXPECT_EQ(state.VisibilityTouched, 1);
    Click(SheetButton(IDCANCEL));
    // Cancel leaves the catalogue alone but does not clear the touched flag. That is why OK on the
    // second sheet stores its check marks although its list never gets the focus.
    EXPECT_EQ(state.catalogue.CategoryVisible[3], 0);

    CPropSheet& again = OpenSheet();
    ClickTab(2);
    QAbstractButton* all = Item<QAbstractButton>(again.m_visible, IDC_DISPLAY_ALL);
    Click(all);
    // The first click checked every item and the second clears only the box itself, so OK still
    // stores category 3 as shown.
    Click(all); // unchecking it changes no item
    Click(SheetButton(IDOK));
    EXPECT_EQ(state.catalogue.CategoryVisible[3], 1);
}

TEST_F(PrefsTest, ASheetRunWithoutTheVisiblePageLeavesVisibilityAlone) {
    // With the flag already set, the page never having been brought up is all that keeps OK from
    // writing the visibility.
    state.VisibilityTouched = 1;
    state.catalogue.CategoryVisible[3] = 0;
    WindowDriver(OpenSheet()).Click(IDOK);
    EXPECT_EQ(state.catalogue.CategoryVisible[3], 0);
}

} // namespace
} // namespace ambrel::test_support
