// The property sheet's contracts: lazy pages, exchange on leaving and returning, OK and
// Cancel reaching only the pages that exist.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ddx.h"
#include "platform/property_sheet.h"
#include "platform/qt/handles.h"

namespace ambrel::platform {
namespace {

// Drives a two-page sheet with simulated keys and tab switches, and checks when its pages are
// initialised, read and closed. Both pages append their events to one log owned by the fixture, so
// a single comparison shows which pages were reached and in what order. The fixture creates and
// shows the sheet before a test body runs, so the first page is already initialised there, while
// the second waits until its tab is selected.
constexpr int kBox = 300;

// clang-format off
const DialogTemplate kPageTemplates[] = {
    {901, "First", 120, 60, "MS Sans Serif", 8, nullptr, false,
     {{kBox, ControlKind::CheckBox, "Box", 7, 7, 60, 10, kTabStop}}},
    {902, "Second", 140, 80, "MS Sans Serif", 8, nullptr, false,
     {{kBox, ControlKind::CheckBox, "Box", 7, 7, 60, 10, kTabStop}}},
};
// clang-format on

class Page : public CPropertyPage {
public:
    Page(const DialogTemplate& t, std::string name, std::vector<std::string>& log)
        : CPropertyPage(t), name_(std::move(name)), log_(log) {}
    int m_box = 0;
    // Serves both directions: dx decides whether the check box is copied into m_box or m_box into
    // the check box.
    void DoDataExchange(CDataExchange* dx) override { DDX_Check(dx, kBox, m_box); }
    BOOL OnInitDialog() override {
        log_.push_back(name_ + " init");
        return CPropertyPage::OnInitDialog();
    }
    // Logs the member, not the widget, so "ok 1" proves that the exchange ran before OnOK.
    void OnOK() override { log_.push_back(name_ + " ok " + std::to_string(m_box)); }
    void OnCancel() override { log_.push_back(name_ + " cancel"); }
    QCheckBox* box() { return static_cast<QCheckBox*>(platform::DlgItemWidget(*this, kBox)); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class PropertySheetTest : public testing::Test {
protected:
    void SetUp() override {
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        sheet.Create();
        platform::WidgetOf(sheet)->show();
    }
    QTabWidget* tabs() { return platform::WidgetOf(sheet)->findChild<QTabWidget*>(); }
    // Declared before the pages and the sheet: members are destroyed in reverse order, so the log
    // outlives the pages that refer to it, and the pages outlive the sheet that was given their
    // addresses.
    std::vector<std::string> log;
    Page first{kPageTemplates[0], "first", log};
    Page second{kPageTemplates[1], "second", log};
    CPropertySheet sheet{"Sheet"};
};

TEST_F(PropertySheetTest, PagesAreCreatedWhenFirstBroughtUpAndOkReachesOnlyThose) {
    EXPECT_EQ(platform::WidgetOf(sheet)->windowTitle(), "Sheet");
    EXPECT_EQ(tabs()->tabText(0), "First");
    EXPECT_EQ(tabs()->tabText(1), "Second");
    EXPECT_EQ(log, (std::vector<std::string>{"first init"}));
    EXPECT_EQ(platform::WidgetOf(second), nullptr);
    first.box()->setFocus();
    QTest::keyClick(first.box(), Qt::Key_Space);
    QTest::keyClick(first.box(), Qt::Key_Return); // Enter presses OK
    EXPECT_EQ(log, (std::vector<std::string>{"first init", "first ok 1"}));
    EXPECT_EQ(sheet.GetModalResult(), IDOK);
}

TEST_F(PropertySheetTest, LeavingAPageExchangesControlsIntoMembersAndReturningTheOtherWay) {
    first.box()->setFocus();
    QTest::keyClick(first.box(), Qt::Key_Space);
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(first.m_box, 1);
    // The member now disagrees with the box, which is still checked; only an exchange from member
    // to control on return can clear it.
    first.m_box = 0;
    tabs()->setCurrentIndex(0);
    EXPECT_FALSE(first.box()->isChecked());
    QTest::keyClick(first.box(), Qt::Key_Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"first init", "second init", "first cancel", "second cancel"}));
    EXPECT_EQ(sheet.GetModalResult(), IDCANCEL);
}

TEST_F(PropertySheetTest, OkTakesThePageInFrontThenRunsEveryCreatedPageInPageOrder) {
    tabs()->setCurrentIndex(1);
    second.box()->setFocus();
    QTest::keyClick(second.box(), Qt::Key_Space);
    QTest::keyClick(second.box(), Qt::Key_Return);
    // The first page was created but never touched, hence 0; the 1 shows that the front page was
    // exchanged without being left.
    EXPECT_EQ(log, (std::vector<std::string>{"first init", "second init", "first ok 0", "second ok 1"}));
    EXPECT_EQ(sheet.GetModalResult(), IDOK);
}

TEST_F(PropertySheetTest, TheCloseRequestCancels) {
    platform::WidgetOf(sheet)->close();
    EXPECT_EQ(sheet.GetModalResult(), IDCANCEL);
    EXPECT_EQ(log.back(), "first cancel");
}

} // namespace
} // namespace ambrel::platform
