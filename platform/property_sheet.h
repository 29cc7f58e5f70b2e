// CPropertySheet and CPropertyPage: a modal window of tabbed pages with OK and Cancel.
//
// Each page is a dialog template of its own; its tab reads the template's caption. A page's
// window, and its OnInitDialog, come only when its tab is first brought up. Leaving a page
// exchanges its controls into its members; bringing it back exchanges members into controls.
// OK exchanges the page in front, runs OnOK of every page whose window exists, in page
// order, and ends the sheet with IDOK. Cancel and Escape end it with IDCANCEL and run no
// page. Enter presses the focused push button, else OK.
#pragma once

#include <QPointer>
#include <QTabWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"

namespace ambrel::platform {

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(const DialogTemplate& pageTemplate);

    // The tab's text: the template's caption (UTF-8).
    std::string_view GetCaption() const { return GetTemplate().caption; }
    // The page has been brought up during this run of its sheet (its window exists).
    bool IsCreated() const { return created_; }

    // Bringing the page up again: members into controls.
    virtual BOOL OnSetActive();
    // Leaving the page: controls into members.
    virtual BOOL OnKillActive();
    // Confirming the sheet: a page applies its own settings here; the sheet closes itself.
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class CPropertySheet;
    // Builds the page inside the sheet's tab; false when it exists already.
    bool CreatePage(QWidget* tab);

    bool created_ = false;
};

inline constexpr unsigned PSH_NOAPPLYNOW = 0x0080;

struct PROPSHEETHEADER {
    unsigned dwFlags = 0;
};

namespace detail {
// The sheet's frame (caption, buttons), made before the CDialog that is built from it.
struct SheetFrame {
    std::string caption;
    DialogTemplate frame;
};
} // namespace detail

class CPropertySheet : private detail::SheetFrame, public CDialog {
public:
    // The button numbers of the frame.
    static constexpr int kApplyButton = 0x3021;

    CPropertySheet(std::string_view caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Pages in the order their tabs read, left to right. The sheet does not own them.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    // Brings page `index` up as a click on its tab does.
    BOOL SetActivePage(int index);
    // The tabs, for code that shows or drives the sheet.
    QTabWidget* GetTabControl() const { return tabs_; }

    // Build the frame from the header flags (PSH_NOAPPLYNOW: no Apply button), then
    // CDialog's DoModal or Create.
    int DoModal();
    BOOL Create();

    BOOL OnInitDialog() override;
    void OnOK() override;

    PROPSHEETHEADER m_psh;

private:
    void BuildFrame();
    void LayOut();
    void OnTabChanged(int index);
    void BringUp(int index);

    std::vector<CPropertyPage*> pages_;
    QPointer<QTabWidget> tabs_;
    int startPage_;
    int activeIndex_ = -1;
};

} // namespace ambrel::platform
