#include "platform/property_sheet.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "platform/dialog_units.h"

namespace ambrel::platform {
namespace {

// The sheet's own metrics: its buttons and margins follow the pages' font.
constexpr std::string_view kSheetFont = "MS Sans Serif";
constexpr int kSheetPointSize = 8;

const ControlTemplate kOkButton{IDOK, ControlKind::PushButton, "OK", 0, 0, 50, 14, kTabStop | kDefault};
const ControlTemplate kCancelButton{IDCANCEL, ControlKind::PushButton, "Cancel", 0, 0, 50, 14, kTabStop};

} // namespace

BOOL CPropertyPage::OnSetActive() {
    if (firstActivation_) {
        firstActivation_ = false;  // OnInitDialog has just exchanged the members
    } else {
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CPropertySheet::CPropertySheet(std::string_view caption, CWnd* parent, int firstPage)
    : CDialog(sheetTemplate_, parent),
      sheetTemplate_{0, caption, 0, 0, kSheetFont, kSheetPointSize, nullptr, false, {}},
      firstPage_(firstPage) {}

void CPropertySheet::AddPage(CPropertyPage* page) { pages_.push_back(page); }

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    QWidget* window = GetSafeHwnd();
    const DialogUnits units(window->font());
    const int margin = units.ToPixelsX(7);

    // Every tab is as large as the largest page.
    QSize pageSize;
    for (CPropertyPage* page : pages_) {
        const DialogTemplate& pageTemplate = page->GetTemplate();
        const DialogUnits pageUnits(ResolveTemplateFont(pageTemplate.fontName, pageTemplate.pointSize));
        pageSize = pageSize.expandedTo(pageUnits.ToPixels(0, 0, pageTemplate.cx, pageTemplate.cy).size());
    }
    tabs_ = new QTabWidget(window);
    for (CPropertyPage* page : pages_) {
        auto* holder = new QWidget;
        holder->setFixedSize(pageSize);
        tabs_->addTab(holder, QString::fromUtf8(page->GetTemplate().caption.data(),
                                                qsizetype(page->GetTemplate().caption.size())));
    }
    tabs_->setGeometry(QRect(QPoint(margin, margin), tabs_->sizeHint()));

    const QRect okRect = units.ToPixels(0, 0, kOkButton.cx, kOkButton.cy);
    const int buttonsTop = tabs_->geometry().bottom() + 1 + margin;
    const int right = tabs_->geometry().right() + 1;
    auto* ok = new QPushButton(QStringLiteral("OK"), window);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), window);
    cancel->setGeometry(right - okRect.width(), buttonsTop, okRect.width(), okRect.height());
    ok->setGeometry(cancel->x() - margin / 2 - okRect.width(), buttonsTop, okRect.width(), okRect.height());
    for (auto [button, control] : {std::pair{ok, &kOkButton}, std::pair{cancel, &kCancelButton}}) {
        button->setAutoDefault(false);
        button->setProperty("ambrelControlId", control->id);
        button->setProperty("ambrelStyle", control->style);
        AddControl(*control, button);
    }
    ok->setDefault(true);
    window->setFixedSize(right + margin, buttonsTop + okRect.height() + margin);

    QObject::connect(tabs_, &QTabWidget::currentChanged, window, [this](int index) { Activate(index); });
    const int first = firstPage_ >= 0 && firstPage_ < GetPageCount() ? firstPage_ : 0;
    {
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(first);
    }
    if (!pages_.empty()) {
        Activate(first);
    }
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (!tabs_ || index < 0 || index >= GetPageCount()) {
        return FALSE;
    }
    tabs_->setCurrentIndex(index);
    return TRUE;
}

void CPropertySheet::Activate(int index) {
    if (index == active_) {
        return;
    }
    if (active_ >= 0) {
        pages_[std::size_t(active_)]->OnKillActive();
    }
    active_ = index;
    CPropertyPage* page = pages_[std::size_t(index)];
    if (!page->GetSafeHwnd()) {
        QWidget* holder = tabs_->widget(index);
        page->CreateAsChild(holder);
        page->GetSafeHwnd()->show();
    }
    page->OnSetActive();
}

void CPropertySheet::OnOK() {
    if (active_ >= 0) {
        pages_[std::size_t(active_)]->OnKillActive();
    }
    for (CPropertyPage* page : pages_) {
        if (page->GetSafeHwnd()) {
            page->OnOK();
        }
    }
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    for (CPropertyPage* page : pages_) {
        if (page->GetSafeHwnd()) {
            page->OnCancel();
        }
    }
    EndDialog(IDCANCEL);
}

} // namespace ambrel::platform
