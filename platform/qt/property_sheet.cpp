#include "platform/property_sheet.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "platform/qt/control_properties.h"
#include "platform/qt/handles.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/layout_direction.h"

namespace ambrel::platform {
namespace {

// One tab's area, as large as the largest page.
class PageHolder : public QWidget {
public:
    explicit PageHolder(QSize pageSize) : pageSize_(pageSize) { setFixedSize(pageSize); }
    QSize sizeHint() const override { return pageSize_; }
    QSize minimumSizeHint() const override { return pageSize_; }

private:
    QSize pageSize_;
};

} // namespace

void CPropertyPage::CreateIn(HWND holder) {
    // A disabled holder keeps the new page's controls from taking the focus while the page
    // initialises: the focus stays where the user put it (on the tabs after a click on one).
    QWidget* place = WidgetOf(holder);
    place->setEnabled(false);
    CreateAsChild(holder);
    place->setEnabled(true);
    created_ = true;
    WidgetOf(*this)->show();
}

namespace {

QTabWidget* TabsOf(HWND tabs) { return static_cast<QTabWidget*>(WidgetOf(tabs)); }

// Tab goes from the tabs through the page in front to OK, Cancel and Apply. The buttons
// follow the page's last control that takes the focus: an order set after a label or a
// group box would be ignored, leaving the buttons before the page. (On Windows the dialog
// manager follows the order of the window's children, where each new page goes in right
// after the tabs.)
void PlaceButtonsLastInTabOrder(QWidget* window, const std::vector<HWND>& buttons) {
    QWidget* previous = window->previousInFocusChain();
    while (previous != window && previous->focusPolicy() == Qt::NoFocus) {
        previous = previous->previousInFocusChain();
    }
    for (const HWND handle : buttons) {
        QWidget* button = WidgetOf(handle);
        if (button != previous) {
            QWidget::setTabOrder(previous, button);
        }
        previous = button;
    }
}

} // namespace

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    QWidget* window = WidgetOf(*this);
    const DialogUnits units = UnitsOf(window->font());
    const int margin = units.ToPixelsX(7);

    // Every tab is as large as the largest page.
    QSize pageSize;
    for (CPropertyPage* page : pages_) {
        const DialogTemplate& pageTemplate = page->GetTemplate();
        const DialogUnits pageUnits = UnitsOf(ResolveTemplateFont(pageTemplate.fontName, pageTemplate.pointSize));
        pageSize = pageSize.expandedTo(PixelRect(pageUnits, 0, 0, pageTemplate.cx, pageTemplate.cy).size());
    }
    auto* tabs = new QTabWidget(window);
    tabs_ = HandleOf(tabs);
    // A click on a tab puts the focus on the tabs, as in Windows property sheets.
    tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    tabs->setUsesScrollButtons(false);
    for (CPropertyPage* page : pages_) {
        tabs->addTab(new PageHolder(pageSize), QString::fromUtf8(page->GetTemplate().caption.data(),
                                                                 qsizetype(page->GetTemplate().caption.size())));
    }
    tabs->setGeometry(QRect(QPoint(margin, margin), tabs->sizeHint()));

    // The buttons stand under the tabs, right-aligned: OK, Cancel and, unless suppressed, Apply.
    const std::vector<const ControlTemplate*> buttonTemplates = ButtonTemplates();
    const QRect buttonRect = PixelRect(units, 0, 0, buttonTemplates.front()->cx, buttonTemplates.front()->cy);
    const int buttonsTop = tabs->geometry().bottom() + 1 + margin;
    int left = tabs->geometry().right() + 1 -
               static_cast<int>(buttonTemplates.size()) * (buttonRect.width() + margin / 2) + margin / 2;
    buttons_.clear();
    for (const ControlTemplate* control : buttonTemplates) {
        auto* button =
            new QPushButton(QString::fromUtf8(control->text.data(), qsizetype(control->text.size())), window);
        button->setGeometry(left, buttonsTop, buttonRect.width(), buttonRect.height());
        left += buttonRect.width() + margin / 2;
        button->setAutoDefault(false);
        button->setDefault(control->style & kDefault);
        button->setEnabled(!(control->style & kDisabled));
        button->setProperty(kControlIdProperty, control->id);
        button->setProperty(kStyleProperty, control->style);
        AddControl(*control, HandleOf(button));
        buttons_.push_back(HandleOf(button));
    }
    window->setFixedSize(tabs->geometry().right() + 1 + margin, buttonsTop + buttonRect.height() + margin);
    MirrorPlaceInParent(tabs);
    for (const HWND button : buttons_) {
        MirrorPlaceInParent(WidgetOf(button));
    }

    QObject::connect(tabs, &QTabWidget::currentChanged, window, [this](int index) { Activate(index); });
    const int first = GetPage(firstPage_) ? firstPage_ : 0;
    {
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(first);
    }
    if (!pages_.empty()) {
        Activate(first); // which puts the focus on the page's first control
    }
    return FALSE; // the focus is placed
}

BOOL CPropertySheet::SetActivePage(int index) {
    QTabWidget* tabs = TabsOf(tabs_);
    if (!tabs || !GetPage(index)) {
        return FALSE;
    }
    tabs->setCurrentIndex(index);
    return TRUE;
}

void CPropertySheet::Activate(int index) {
    if (index == active_) {
        return;
    }
    if (CPropertyPage* leaving = GetPage(active_)) {
        leaving->OnKillActive();
    }
    active_ = index;
    CPropertyPage* page = pages_[std::size_t(index)];
    QTabWidget* tabs = TabsOf(tabs_);
    if (!page->GetSafeHwnd()) {
        page->CreateIn(HandleOf(tabs->widget(index)));
        PlaceButtonsLastInTabOrder(WidgetOf(*this), buttons_);
    }
    page->OnSetActive();
    // Turned from the keyboard, the sheet goes on in the new page, as it opens on one; a click
    // on a tab leaves the focus on the tabs.
    if (!tabs->tabBar()->hasFocus()) {
        page->FocusFirstTabStop();
    }
}

} // namespace ambrel::platform
