// The property sheet is a dialog of the layer's own: a tab control, the pages as child
// dialogs over its display area, and OK, Cancel and (unless suppressed) Apply under it. The
// system's PropertySheetW creates every page through its own procedure and runs its own loop;
// the layer's contract (a page built when first brought up, exchanges when pages change, OnOK
// of the built pages in order) is kept here directly.
#include "platform/property_sheet.h"

#include <algorithm>

#include "platform/win32/dialog_units.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/dialog_window.h"

namespace ambrel::platform {
namespace {

::HWND Handle(HWND window) { return reinterpret_cast<::HWND>(window); }

// Where the pages stand: the tabs' display area, in the sheet's client coordinates.
RECT PageArea(::HWND tabs) {
    RECT area{};
    GetWindowRect(tabs, &area);
    MapWindowPoints(nullptr, GetParent(tabs), reinterpret_cast<POINT*>(&area), 2);
    ::SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}

} // namespace

void CPropertyPage::CreateIn(HWND holder) {
    CreateAsChild(holder);
    created_ = true;
}

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    const ::HWND sheet = Handle(GetSafeHwnd());
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(sheet, WM_GETFONT, 0, 0));
    RECT margins{7, 7, 50, 14};
    MapDialogRect(sheet, &margins);
    const int margin = margins.left;
    const SIZE button{margins.right, margins.bottom};

    // Every page has the room of the largest one.
    SIZE pageSize{0, 0};
    for (CPropertyPage* page : pages_) {
        const DialogTemplate& pageTemplate = page->GetTemplate();
        const SIZE size =
            DialogUnitsToPixels(pageTemplate.fontName, pageTemplate.pointSize, pageTemplate.cx, pageTemplate.cy);
        pageSize.cx = std::max(pageSize.cx, size.cx);
        pageSize.cy = std::max(pageSize.cy, size.cy);
    }
    // A click on a tab puts the focus on the tabs, as in Windows property sheets.
    const ::HWND tabs =
        CreateWindowExW(0, WC_TABCONTROLW, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_FOCUSONBUTTONDOWN, margin,
                        margin, 100, 100, sheet, nullptr, GetModuleHandleW(nullptr), nullptr);
    tabs_ = reinterpret_cast<HWND>(tabs);
    ::SendMessageW(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        std::wstring caption = WideFromUtf8(pages_[index]->GetTemplate().caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        ::SendMessageW(tabs, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
    }
    RECT tabsRect{margin, margin, margin + pageSize.cx, margin + pageSize.cy};
    ::SendMessageW(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&tabsRect));
    OffsetRect(&tabsRect, margin - tabsRect.left, margin - tabsRect.top);
    ::MoveWindow(tabs, tabsRect.left, tabsRect.top, tabsRect.right - tabsRect.left, tabsRect.bottom - tabsRect.top,
                 FALSE);
    // The pages come after the tabs in tab order, so they stand below them; the tabs leave
    // their display area to the pages instead of painting over them.
    RECT display{0, 0, tabsRect.right - tabsRect.left, tabsRect.bottom - tabsRect.top};
    ::SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    const HRGN frameOnly = CreateRectRgn(0, 0, tabsRect.right - tabsRect.left, tabsRect.bottom - tabsRect.top);
    const HRGN pageHole = CreateRectRgn(display.left, display.top, display.right, display.bottom);
    CombineRgn(frameOnly, frameOnly, pageHole, RGN_DIFF);
    DeleteObject(pageHole);
    SetWindowRgn(tabs, frameOnly, FALSE); // the window owns the region from now on

    // The buttons under the tabs, right-aligned: OK, Cancel and, unless suppressed, Apply.
    const std::vector<const ControlTemplate*> buttonTemplates = ButtonTemplates();
    const int buttonsTop = tabsRect.bottom + margin;
    int left = tabsRect.right - static_cast<int>(buttonTemplates.size()) * (button.cx + margin / 2) + margin / 2;
    buttons_.clear();
    for (const ControlTemplate* control : buttonTemplates) {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ((control->style & kDisabled) ? WS_DISABLED : 0u) |
                            ((control->style & kDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const ::HWND created = CreateWindowExW(
            0, WC_BUTTONW, WideFromUtf8(control->text).c_str(), style, left, buttonsTop, button.cx, button.cy, sheet,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control->id)), GetModuleHandleW(nullptr), nullptr);
        ::SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        left += button.cx + margin / 2;
        AddControl(*control, reinterpret_cast<HWND>(created));
        buttons_.push_back(reinterpret_cast<HWND>(created));
    }
    RECT frame{0, 0, tabsRect.right + margin, buttonsTop + button.cy + margin};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(sheet, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(sheet, GWL_EXSTYLE)));
    // Centred over the window it belongs to.
    RECT over{};
    const ::HWND owner = GetWindow(sheet, GW_OWNER);
    if (owner) {
        GetWindowRect(owner, &over);
    } else {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    }
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    ::SetWindowPos(sheet, nullptr, std::max<int>(0, (over.left + over.right - width) / 2),
                   std::max<int>(0, (over.top + over.bottom - height) / 2), width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(sheet, DM_SETDEFID, IDOK, 0);

    if (DialogWindow* window = DialogWindow::Of(sheet)) {
        window->onNotify_ = [this](const NMHDR& header) {
            if (header.code == static_cast<UINT>(TCN_SELCHANGE)) {
                Activate(static_cast<int>(::SendMessageW(Handle(tabs_), TCM_GETCURSEL, 0, 0)));
            }
        };
    }
    const int first = GetPage(firstPage_) ? firstPage_ : 0;
    ::SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(first), 0);
    if (!pages_.empty()) {
        Activate(first); // which puts the focus on the page's first control
    }
    return FALSE; // the focus is placed
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (!GetTabControl() || !GetPage(index)) {
        return FALSE;
    }
    ::SendMessageW(Handle(tabs_), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    Activate(index);
    return TRUE;
}

void CPropertySheet::Activate(int index) {
    if (index == active_ || !GetPage(index)) {
        return;
    }
    if (CPropertyPage* leaving = GetPage(active_)) {
        leaving->OnKillActive();
        ::ShowWindow(Handle(leaving->GetSafeHwnd()), SW_HIDE);
    }
    active_ = index;
    CPropertyPage* page = pages_[std::size_t(index)];
    const ::HWND tabs = Handle(tabs_);
    if (!page->GetSafeHwnd()) {
        page->CreateIn(GetSafeHwnd());
        const RECT area = PageArea(tabs);
        // Tab goes from the tabs through the page in front to OK, Cancel and Apply.
        ::SetWindowPos(Handle(page->GetSafeHwnd()), tabs, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    page->OnSetActive();
    ::ShowWindow(Handle(page->GetSafeHwnd()), SW_SHOW);
    // Turned from the keyboard, the sheet goes on in the new page, as it opens on one; a click
    // on a tab leaves the focus on the tabs.
    if (GetFocus() != tabs) {
        page->FocusFirstTabStop();
    }
}

} // namespace ambrel::platform
