#include "platform/property_sheet.h"

#include <QPushButton>
#include <QTabBar>

#include "platform/dialog_units.h"

namespace ambrel::platform {
namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The frame's measures in dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;

// One tab's area. A page's window lives in it but belongs to the page object, which may
// outlive the sheet's window: the tab hands the window back instead of deleting it.
class PageTab : public QWidget {
public:
    explicit PageTab(QSize pageSize) : pageSize_(pageSize) {}
    ~PageTab() override {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->setParent(nullptr);
        }
    }
    QSize sizeHint() const override { return pageSize_; }
    QSize minimumSizeHint() const override { return pageSize_; }

private:
    QSize pageSize_;
};

} // namespace

CPropertyPage::CPropertyPage(const DialogTemplate& pageTemplate) : CDialog(pageTemplate) {}

BOOL CPropertyPage::OnSetActive() { return UpdateData(FALSE); }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

bool CPropertyPage::CreatePage(QWidget* tab) {
    // While the page initialises, its controls cannot take the focus: bringing a page up
    // leaves the focus where the user put it (on the tabs after a click on one).
    tab->setEnabled(false);
    const bool built = CreateAsChild(tab) != FALSE;
    tab->setEnabled(true);
    if (!built) {
        return false;
    }
    created_ = true;
    GetSafeHwnd()->show();
    return true;
}

CPropertySheet::CPropertySheet(std::string_view caption, CWnd* parent, UINT selectPage)
    : SheetFrame{std::string(caption), {}}, CDialog(frame, parent), startPage_(static_cast<int>(selectPage)) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (page) {
        pages_.push_back(page);
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const { return activeIndex_; }

BOOL CPropertySheet::SetActivePage(int index) {
    if (!tabs_ || !GetPage(index)) {
        return FALSE;
    }
    tabs_->setCurrentIndex(index);
    return TRUE;
}

int CPropertySheet::DoModal() {
    BuildFrame();
    const int result = CDialog::DoModal();
    activeIndex_ = -1;
    return result;
}

BOOL CPropertySheet::Create() {
    BuildFrame();
    return CDialog::Create();
}

void CPropertySheet::BuildFrame() {
    // The size is a first guess; LayOut fits the window to the tabs once they exist.
    const DialogTemplate* largest = pages_.empty() ? nullptr : &pages_.front()->GetTemplate();
    const int cx = (largest ? largest->cx : 200) + 2 * kMargin;
    const int cy = (largest ? largest->cy : 100) + 3 * kMargin + 2 * kButtonHeight;
    frame = DialogTemplate{0, caption, cx, cy, "MS Sans Serif", 8, nullptr, false, {}};
    frame.controls.push_back({IDOK, ControlKind::PushButton, "OK", 0, 0, kButtonWidth, kButtonHeight,
                              kDefault | kTabStop | kGroup});
    frame.controls.push_back({IDCANCEL, ControlKind::PushButton, "Cancel", 0, 0, kButtonWidth, kButtonHeight,
                              kTabStop});
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) {
        // Nothing marks a page as changed, so Apply never has anything to do.
        frame.controls.push_back({kApplyButton, ControlKind::PushButton, "&Apply", 0, 0, kButtonWidth,
                                  kButtonHeight, kTabStop | kDisabled});
    }
}

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    QWidget* client = GetDlgItem(IDOK)->parentWidget();
    const DialogUnits units(GetSafeHwnd()->font());
    QSize pageSize;
    for (CPropertyPage* page : pages_) {
        const DialogTemplate& page_template = page->GetTemplate();
        pageSize = pageSize.expandedTo(units.ToPixels(0, 0, page_template.cx, page_template.cy).size());
    }
    tabs_ = new QTabWidget(client);
    // A click on a tab puts the focus on the tabs, as in the original sheets.
    tabs_->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (CPropertyPage* page : pages_) {
        tabs_->addTab(new PageTab(pageSize), Utf8(page->GetCaption()));
    }
    LayOut();
    if (!GetPage(startPage_)) {
        startPage_ = 0;
    }
    if (GetPage(startPage_)) {
        tabs_->setCurrentIndex(startPage_);
        OnTabChanged(startPage_);
    }
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) { OnTabChanged(index); });
    tabs_->tabBar()->setFocus(Qt::OtherFocusReason);
    return FALSE;  // the focus is placed
}

void CPropertySheet::LayOut() {
    const DialogUnits units(GetSafeHwnd()->font());
    const int marginX = units.ToPixelsX(kMargin);
    const int marginY = units.ToPixelsY(kMargin);
    const QSize tabsSize = tabs_->sizeHint();
    tabs_->setGeometry(marginX, marginY, tabsSize.width(), tabsSize.height());

    // The buttons stand under the tabs, right-aligned, in frame order from left to right.
    const int buttonWidth = units.ToPixelsX(kButtonWidth);
    const int buttonHeight = units.ToPixelsY(kButtonHeight);
    const int gap = units.ToPixelsX(kButtonGap);
    const int buttonTop = tabs_->geometry().bottom() + 1 + marginY;
    std::vector<QWidget*> buttons;
    for (const ControlTemplate& control : frame.controls) {
        buttons.push_back(GetDlgItem(control.id));
    }
    int left = tabs_->geometry().right() + 1 - static_cast<int>(buttons.size()) * (buttonWidth + gap) + gap;
    for (QWidget* button : buttons) {
        button->setGeometry(left, buttonTop, buttonWidth, buttonHeight);
        left += buttonWidth + gap;
    }
    const QSize clientSize(tabs_->geometry().right() + 1 + marginX, buttonTop + buttonHeight + marginY);
    tabs_->parentWidget()->resize(clientSize);
    GetSafeHwnd()->setFixedSize(clientSize);
}

void CPropertySheet::OnTabChanged(int index) {
    if (CPropertyPage* leaving = GetPage(activeIndex_); leaving && activeIndex_ != index) {
        leaving->OnKillActive();
    }
    activeIndex_ = index;
    BringUp(index);
}

void CPropertySheet::BringUp(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page) {
        return;
    }
    if (!page->IsCreated()) {
        page->CreatePage(tabs_->widget(index));
        // The page's controls come after the tabs and before the buttons, as Tab goes.
        QWidget* previous = GetSafeHwnd()->previousInFocusChain();
        for (const ControlTemplate& control : frame.controls) {
            QWidget* button = GetDlgItem(control.id);
            QWidget::setTabOrder(previous, button);
            previous = button;
        }
    } else {
        page->OnSetActive();
    }
}

void CPropertySheet::OnOK() {
    if (CPropertyPage* active = GetActivePage()) {
        active->OnKillActive();
    }
    for (CPropertyPage* page : pages_) {
        if (page->IsCreated()) {
            page->OnOK();
        }
    }
    EndDialog(IDOK);
}

} // namespace ambrel::platform
