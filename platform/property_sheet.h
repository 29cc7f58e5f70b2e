// CPropertySheet and CPropertyPage: a modal window of tabbed pages with OK and Cancel and
// no Apply button.
//
// A page's window is created when its tab is first brought to the front (its OnInitDialog
// runs then). Leaving a page exchanges its controls into its members (OnKillActive);
// bringing it back exchanges the members into the controls (OnSetActive). OK exchanges the
// page in front, then runs OnOK of every page whose window exists, in page order, and ends
// the sheet with IDOK. Cancel, Escape and the close request run OnCancel of those pages and
// end it with IDCANCEL.
#pragma once

#include <vector>

#include "platform/dialog.h"

class QTabWidget;

namespace ambrel::platform {

class CPropertyPage : public CDialog {
public:
    // The tab shows the template's caption.
    explicit CPropertyPage(const DialogTemplate& pageTemplate) : CDialog(pageTemplate) {}

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // Pages apply their settings here when the sheet is confirmed; the default does nothing.
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class CPropertySheet;
    bool firstActivation_ = true;
};

class CPropertySheet : public CDialog {
public:
    CPropertySheet(std::string_view caption, CWnd* parent = nullptr, int firstPage = 0);

    void AddPage(CPropertyPage* page);
    CPropertyPage* GetPage(int index) const { return pages_.at(std::size_t(index)); }
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    int GetActiveIndex() const { return active_; }
    // Brings page `index` to the front as a click on its tab does.
    BOOL SetActivePage(int index);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Activate(int index);

    DialogTemplate sheetTemplate_;
    std::vector<CPropertyPage*> pages_;
    QTabWidget* tabs_ = nullptr;
    int firstPage_;
    int active_ = -1;
};

} // namespace ambrel::platform
