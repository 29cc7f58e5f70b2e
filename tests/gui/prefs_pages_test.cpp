// What the pages show and do that only Qt's widgets tell: the window's on-top band, the
// preview's font and place, the Visible Categories list view's items and clicks. What a user
// does on the pages on every desktop is tested in tests/behaviour/prefs_pages_test.cpp.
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

// --- Result Format ---

TEST_F(PrefsTest, TheDenominatorStandsOnTheFractionButtonsLine) {
    CPropSheet& sheet = OpenSheet();
    ClickTab(1);
    // On the Fraction button's line, as the decimals stand on Fixed's, and below them.
    QWidget* list = platform::DlgItemWidget(sheet.m_results, IDC_DENOMINATOR);
    QWidget* fraction = platform::DlgItemWidget(sheet.m_results, IDC_FRACTION);
    EXPECT_GT(list->x(), fraction->geometry().right());
    EXPECT_LT(std::abs(list->geometry().center().y() - fraction->geometry().center().y()), list->height() / 2);
    // Under the decimals' box, as wide as it.
    const QWidget* decimals = platform::DlgItemWidget(sheet.m_results, IDC_PRECISION);
    EXPECT_GT(list->y(), decimals->y());
    EXPECT_EQ(list->x(), decimals->x());
    EXPECT_EQ(list->width(), decimals->width());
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

// --- Visible Categories ---

TEST_F(PrefsTest, VisibleCategoriesListsTheBuiltInsCheckedAsShown) {
    state.catalogue.CategoryVisible[5] = 0;
    CPropSheet& sheet = OpenSheet();
    ClickTab(2);
    auto* list = Item<QListWidget>(sheet.m_visible, IDC_VISIBLE_LIST);
    ASSERT_EQ(list->count(), kBuiltInCategories);
    for (int row = 0; row < kBuiltInCategories; ++row) {
        EXPECT_EQ(Utf8Of(list->item(row)->text()), state.catalogue.UnitNames[row][0]);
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
    EXPECT_EQ(scrollBarShown, last.bottom() >= list->viewport()->height());
    EXPECT_FALSE(Item<QAbstractButton>(sheet.m_visible, IDC_DISPLAY_ALL)->isChecked());
    EXPECT_EQ(state.VisibilityTouched, 0) << "bringing the page up gives the list no focus";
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

} // namespace
} // namespace ambrel::test_support
