// What the property sheet and its pages do the same way on every backend: the exchanges when
// pages change, the page keys, OK and Cancel. Each backend builds the tabs and the buttons and
// brings a page up (OnInitDialog, SetActivePage, Activate).
#include "platform/property_sheet.h"

#include "text/translation.h"

namespace ambrel::platform {
namespace {

// The sheet's own metrics: its buttons and margins follow the pages' font.
constexpr std::string_view kSheetFont = "MS Sans Serif";
constexpr int kSheetPointSize = 8;

// The sheet's window: its caption only; the pages and the buttons are built by the backend.
DialogTemplate SheetTemplate(std::string_view caption) {
    return {0, caption, 0, 0, kSheetFont, kSheetPointSize, nullptr, false, {}};
}

std::vector<ControlTemplate> TranslatedButtons() {
    return {
        {IDOK, ControlKind::PushButton, Translated(Translatable("OK")), 0, 0, 50, 14, kTabStop | kDefault},
        {IDCANCEL, ControlKind::PushButton, Translated(Translatable("Cancel")), 0, 0, 50, 14, kTabStop},
        {CPropertySheet::ID_APPLY_NOW, ControlKind::PushButton, Translated(Translatable("&Apply")), 0, 0, 50, 14,
         kTabStop | kDisabled},
    };
}

} // namespace

BOOL CPropertyPage::OnSetActive() {
    if (firstActivation_) {
        firstActivation_ = false; // OnInitDialog has just exchanged the members
    } else {
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::PreTranslateMessage(MSG* msg) {
    if (sheet_ && sheet_->TurnPageByKey(*msg)) {
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

CPropertySheet::CPropertySheet(std::string_view caption, CWnd* parent, int firstPage)
    : CDialog(SheetTemplate(caption), parent), buttonTemplates_(TranslatedButtons()), firstPage_(firstPage) {}

std::vector<const ControlTemplate*> CPropertySheet::ButtonTemplates() const {
    std::vector<const ControlTemplate*> buttons = {&buttonTemplates_[0], &buttonTemplates_[1]};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) {
        buttons.push_back(&buttonTemplates_[2]);
    }
    return buttons;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    page->sheet_ = this;
    pages_.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[std::size_t(index)] : nullptr;
}

HWND CPropertySheet::GetTabControl() const { return GetSafeHwnd() ? tabs_ : nullptr; }

// Ctrl+Tab, Ctrl+PgDn (next) and Ctrl+Shift+Tab, Ctrl+PgUp (previous) turn the pages from
// every control: a page offers its keys to its sheet first, so a drop-down list or a list box
// cannot keep them for itself.
bool CPropertySheet::TurnPageByKey(const MSG& msg) {
    const int count = GetPageCount();
    const bool pageKey = msg.wParam == VK_TAB || msg.wParam == VK_NEXT || msg.wParam == VK_PRIOR;
    if (!GetTabControl() || count < 2 || msg.message != WM_KEYDOWN || !pageKey ||
        (msg.modifiers & (FCONTROL | FALT)) != FCONTROL) {
        return false;
    }
    const bool back = msg.wParam == VK_PRIOR || (msg.wParam == VK_TAB && (msg.modifiers & FSHIFT));
    SetActivePage((active_ + (back ? count - 1 : 1)) % count);
    return true;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
    return TurnPageByKey(*msg) ? TRUE : CDialog::PreTranslateMessage(msg);
}

void CPropertySheet::OnOK() {
    if (CPropertyPage* active = GetActivePage()) {
        active->OnKillActive();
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
