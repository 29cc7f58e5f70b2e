// CPropertySheet and CPropertyPage: a modal window of tabbed pages with OK and Cancel.
//
// A page's window is created when its tab is first brought to the front (its OnInitDialog
// runs then); bringing a page up never moves the focus into it by itself. Leaving a page
// exchanges its controls into its members (OnKillActive); bringing it back exchanges the
// members into the controls (OnSetActive). OK exchanges the page in front, then runs OnOK of
// every page whose window exists, in page order, and ends the sheet with IDOK. Cancel, Escape
// and the close request run OnCancel of those pages and end it with IDCANCEL. Enter presses
// the focused push button, else OK. The sheet has an Apply button unless m_psh.dwFlags holds
// PSH_NOAPPLYNOW; nothing marks a page as changed, so that button stays disabled.
#pragma once

#include <vector>

#include "platform/dialog.h"

namespace ambrel::platform {

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    // The tab shows the template's caption.
    explicit CPropertyPage(const DialogTemplate& pageTemplate) : CDialog(pageTemplate) {}

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // The sheet's page keys (Ctrl+Tab, Ctrl+PgDn and back) turn the pages before any control
    // of the page sees them.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Pages apply their settings here when the sheet is confirmed; the default does nothing.
    void OnOK() override {}
    void OnCancel() override {}

    // The page was brought up in its sheet's run (true also after the sheet has closed).
    bool WasCreated() const { return created_; }

private:
    friend class CPropertySheet;
    void CreateIn(HWND holder);

    CPropertySheet* sheet_ = nullptr;
    bool firstActivation_ = true;
    bool created_ = false;
};

inline constexpr unsigned PSH_NOAPPLYNOW = 0x0080;

struct PROPSHEETHEADER {
    unsigned dwFlags = 0;
};

class CPropertySheet : public CDialog {
public:
    static constexpr int ID_APPLY_NOW = 0x3021;

    CPropertySheet(std::string_view caption, CWnd* parent = nullptr, int firstPage = 0);

    void AddPage(CPropertyPage* page);
    // nullptr for a page that does not exist.
    CPropertyPage* GetPage(int index) const;
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    int GetActiveIndex() const { return active_; }
    CPropertyPage* GetActivePage() const { return GetPage(active_); }
    // Brings page `index` to the front as a click on its tab does.
    BOOL SetActivePage(int index);
    // The tabs while the window exists, for code that shows or drives the sheet.
    HWND GetTabControl() const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Ctrl+Tab and Ctrl+PgDn turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the one
    // before, from the tabs, the buttons and (through the page) every control of a page.
    BOOL PreTranslateMessage(MSG* msg) override;

    PROPSHEETHEADER m_psh;

private:
    friend class CPropertyPage;
    bool TurnPageByKey(const MSG& msg);
    // The buttons under the tabs, in order: OK, Cancel and, unless suppressed, Apply; their
    // texts in the user's language.
    std::vector<const ControlTemplate*> ButtonTemplates() const;
    void Activate(int index);

    std::vector<ControlTemplate> buttonTemplates_; // OK, Cancel, Apply
    std::vector<CPropertyPage*> pages_;
    std::vector<HWND> buttons_;
    HWND tabs_ = nullptr;
    int firstPage_;
    int active_ = -1;
};

} // namespace ambrel::platform
