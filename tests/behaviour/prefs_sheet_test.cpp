// The preferences sheet as a user drives it: tabs, lazy pages, exchange on leaving and
// returning, OK and Cancel, Enter and Escape, Tab and the page keys.
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "tests/behaviour/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;
using PrefsTest = PrefsFixture;

TEST_F(PrefsTest, OpensOnGeneralWithFourTabsOkAndCancelOnly) {
    CPropSheet& sheet = OpenSheet();
    const SheetDriver tabs(sheet);
    EXPECT_EQ(sheet.GetWindowText(), "Preferences");
    EXPECT_EQ(tabs.Tabs(), (std::vector<CString>{"General", "Result Format", "Visible Categories", "Custom"}));
    EXPECT_EQ(tabs.CurrentTab(), 0);
    // The first control of the page in front has the focus.
    EXPECT_TRUE(WindowDriver(sheet.m_general).HasFocus(IDC_ALWAYS_ON_TOP));
    ASSERT_NE(sheet.GetDlgItem(IDOK), nullptr);
    ASSERT_NE(sheet.GetDlgItem(IDCANCEL), nullptr);
    EXPECT_TRUE(sheet.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_TRUE(sheet.GetDlgItem(IDCANCEL)->IsWindowVisible());
    EXPECT_EQ(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW), nullptr);

    // Only the page in front has a window.
    EXPECT_TRUE(sheet.m_general.WasCreated());
    EXPECT_FALSE(sheet.m_results.WasCreated());
    EXPECT_FALSE(sheet.m_visible.WasCreated());
    EXPECT_FALSE(sheet.m_custom.WasCreated());
}

TEST_F(PrefsTest, WithoutTheNoApplyFlagTheSheetHasADisabledApplyButton) {
    sheet = std::make_unique<CPropSheet>("Preferences", mainWindow.get(), 0, state);
    ASSERT_TRUE(sheet->Create());
    const CWnd* apply = sheet->GetDlgItem(CPropertySheet::ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->IsWindowEnabled());
}

TEST_F(PrefsTest, APageIsCreatedWhenItsTabIsFirstBroughtUp) {
    CPropSheet& sheet = OpenSheetOn(3);
    EXPECT_TRUE(sheet.m_custom.WasCreated());
    EXPECT_FALSE(sheet.m_results.WasCreated());
    EXPECT_FALSE(sheet.m_visible.WasCreated());
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_custom);
}

TEST_F(PrefsTest, LeavingAPageTakesItsControlsAndReturningShowsItsMembers) {
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_FIXED);
    EXPECT_EQ(sheet.m_results.m_format, 0); // clicks exchange nothing
    ClickTab(0);
    EXPECT_EQ(sheet.m_results.m_format, 2);

    sheet.m_results.m_format = 1;
    ClickTab(1);
    EXPECT_TRUE(page.IsChecked(IDC_SCIENTIFIC));
    EXPECT_FALSE(page.IsChecked(IDC_FIXED));
}

TEST_F(PrefsTest, OkRunsEveryBroughtUpPageInPageOrderAndEndsWithOk) {
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver page(sheet.m_results);
    page.Click(IDC_FIXED);
    page.Pick(IDC_PRECISION, "2");
    WindowDriver(sheet).Click(IDOK);
    EXPECT_EQ(sheet.GetModalResult(), IDOK);
    EXPECT_EQ(Stored("Settings", "Precision"), "2");
    EXPECT_EQ(Stored("Settings", "Format"), "2");
    // "Precision" is written first, so it stands first in a new section.
    const std::string bytes = FileBytes();
    EXPECT_LT(bytes.find("Precision="), bytes.find("Format="));
}

TEST_F(PrefsTest, EnterInAPageConfirmsAndEscapeCancels) {
    struct Case {
        int tab;
        int control; // in the Custom page; 0 for the tabs
        UINT key;
        int result;
    };
    const Case cases[] = {
        {3, IDC_CATEGORY_NAME, VK_RETURN, IDOK},
        {0, 0, VK_RETURN, IDOK},
        {3, IDC_CATEGORY_NAME, VK_ESCAPE, IDCANCEL},
        {0, 0, VK_ESCAPE, IDCANCEL},
    };
    for (const Case& c : cases) {
        CPropSheet& sheet = OpenSheet();
        ClickTab(c.tab);
        if (c.control) {
            WindowDriver(sheet.m_custom).Press(c.control, c.key);
        } else {
            SheetDriver(sheet).PressOnTabs(c.key);
        }
        EXPECT_EQ(sheet.GetModalResult(), c.result) << c.tab << " " << c.key;
        EXPECT_FALSE(WindowDriver(sheet).IsShown());
    }
}

TEST_F(PrefsTest, EnterOnAFocusedPageButtonPressesThatButton) {
    CPropSheet& sheet = OpenSheetOn(3);
    WindowDriver page(sheet.m_custom);
    page.Type(IDC_CATEGORY_NAME, "Ab");
    page.Press(IDC_ADD_CATEGORY, VK_RETURN);
    EXPECT_EQ(sheet.GetModalResult(), -1);
    EXPECT_EQ(state.catalogue.UnitNames[CustomRow(1)][0], "Ab");
}

// Tab from the tabs goes through the page's controls, then OK and Cancel, whichever page
// was brought up and whichever kind of control stands last in its template.
TEST_F(PrefsTest, TabGoesThroughThePageBeforeOkAndCancel) {
    struct Case {
        int tab;
        std::vector<int> order; // control numbers after the tabs, back to the tabs
    };
    const Case cases[] = {
        {0, {IDC_ALWAYS_ON_TOP, IDC_REMEMBER_LAST, IDC_DECIMAL_COMMA, IDC_LANGUAGE, IDOK, IDCANCEL}},
        {1, {IDC_AUTOFORMAT, IDOK, IDCANCEL}},
        {2, {IDC_VISIBLE_LIST, IDC_DISPLAY_ALL, IDOK, IDCANCEL}},
        {3, {IDC_ADD_CATEGORY_MODE, IDC_CATEGORY_NAME, IDC_ADD_CATEGORY, IDOK, IDCANCEL}},
    };
    for (const Case& c : cases) {
        CPropSheet& sheet = OpenSheet();
        ClickTab(c.tab);
        SheetDriver tabs(sheet);
        ASSERT_TRUE(tabs.TabsHaveFocus()) << c.tab;
        WindowDriver page(*sheet.GetPage(c.tab));
        WindowDriver buttons(sheet);
        std::vector<int> order;
        for (bool first = true; order.size() <= c.order.size(); first = false) {
            if (first) {
                tabs.PressOnTabs(VK_TAB);
            } else {
                buttons.PressOnFocus(VK_TAB);
            }
            if (tabs.TabsHaveFocus()) {
                break;
            }
            const int onPage = page.Focused();
            order.push_back(onPage != kNoControlId ? onPage : buttons.Focused());
        }
        EXPECT_EQ(order, c.order) << "tab " << c.tab;
        sheet.EndDialog(IDCANCEL);
    }
}

TEST_F(PrefsTest, CtrlTabOnTheSheetsButtonsTurnsThePages) {
    struct Case {
        int button;
        int startTab;
        unsigned modifiers;
        int expectedTab;
    };
    const Case cases[] = {
        {IDOK, 0, FCONTROL, 1},
        {IDCANCEL, 2, FCONTROL, 3},
        {IDOK, 3, FCONTROL, 0},
        {IDCANCEL, 0, FCONTROL | FSHIFT, 3},
    };
    for (const Case& c : cases) {
        CPropSheet& sheet = OpenSheet();
        ClickTab(c.startTab);
        WindowDriver(sheet).Press(c.button, VK_TAB, c.modifiers);
        EXPECT_EQ(SheetDriver(sheet).CurrentTab(), c.expectedTab) << c.button << " from " << c.startTab;
        EXPECT_EQ(sheet.GetActivePage(), sheet.GetPage(c.expectedTab));
        EXPECT_EQ(sheet.GetModalResult(), -1);
        sheet.EndDialog(IDCANCEL);
    }
}

// A page turned with Ctrl+Tab, from a page's control or a button, is worked in at once: the
// focus goes to its first control (the checked button of a radio group). On the tabs it stays.
TEST_F(PrefsTest, CtrlTabPutsTheFocusOnTheNewPagesFirstControl) {
    Write("Settings", "Format", "1");
    CPropSheet& sheet = OpenSheet();
    WindowDriver buttons(sheet);
    WindowDriver results(sheet.m_results);
    buttons.PressOnFocus(VK_TAB, FCONTROL);
    EXPECT_TRUE(results.HasFocus(IDC_SCIENTIFIC));
    results.PressOnFocus(VK_DOWN);
    EXPECT_TRUE(results.IsChecked(IDC_FIXED));

    buttons.Press(IDCANCEL, VK_TAB, FCONTROL);
    EXPECT_TRUE(WindowDriver(sheet.m_visible).HasFocus(IDC_VISIBLE_LIST));

    // Back to a page seen before: its first control again.
    buttons.PressOnFocus(VK_TAB, FCONTROL | FSHIFT);
    EXPECT_TRUE(results.HasFocus(IDC_FIXED));

    ClickTab(3);
    SheetDriver tabs(sheet);
    tabs.PressOnTabs(VK_TAB, FCONTROL);
    EXPECT_EQ(tabs.CurrentTab(), 0);
    EXPECT_TRUE(tabs.TabsHaveFocus());
}

TEST_F(PrefsTest, CancelRunsNoPage) {
    Write("Settings", "Format", "1");
    Write("Settings", "Precision", "3");
    const std::string before = FileBytes();
    CPropSheet& sheet = OpenSheetOn(1);
    WindowDriver(sheet.m_results).Click(IDC_FIXED);
    WindowDriver(sheet).Click(IDCANCEL);
    EXPECT_EQ(sheet.GetModalResult(), IDCANCEL);
    EXPECT_EQ(FileBytes(), before);
}

} // namespace
} // namespace ambrel::test_support
