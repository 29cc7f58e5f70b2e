#include "platform/dialog.h"

#include <algorithm>
#include <string>

#include "platform/contrast.h"
#include "platform/winapp.h"
#include "platform/win32/accessible_names.h"
#include "platform/win32/dialog_template_bytes.h"
#include "platform/win32/key_filter_hook.h"
#include "platform/win32/list_view_focus.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/window_properties.h"
#include "platform/win32/dialog_window.h"

namespace ambrel::platform {
namespace {

::HWND SystemHandle(HWND window) { return reinterpret_cast<::HWND>(window); }

// Control number 0xFFFF: a control nobody addresses.
int LayerId(WORD id) { return id == 0xFFFF ? kNoControlId : static_cast<int>(id); }

// The system's stand-in for the templates' font may be wider than the one they were laid out
// for: a one-line label grows to its text as far as the window allows, as on Linux, rather than
// wrapping its last words out of sight.
void WidenLabelsToTheirText(::HWND window, const std::vector<const ControlTemplate*>& templates,
                            const std::vector<::HWND>& controls) {
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const ControlTemplate& control = *templates[index];
        if (control.kind != ControlKind::Label || control.text.empty() ||
            control.text.find('\n') != std::string_view::npos) {
            continue;
        }
        const ::HWND label = controls[index];
        const int length = GetWindowTextLengthW(label);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), length + 1)));
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        RECT needed{0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                  DT_CALCRECT | DT_SINGLELINE | ((control.style & kNoPrefix) ? DT_NOPREFIX : 0u));
        SelectObject(dc, previous);
        RECT placed{};
        GetWindowRect(label, &placed);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&placed), 2);
        const LONG width = std::min<LONG>(needed.right + 1, client.right - placed.left);
        if (width > placed.right - placed.left) {
            SetWindowPos(label, nullptr, 0, 0, width, placed.bottom - placed.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ReleaseDC(window, dc);
}

// A mirrored window mirrors what its controls draw too. Pictures show as drawn, and a box that
// holds a number reads left to right: each is its own unmirrored window at its mirrored place.
// The rich-text box does not draw mirrored: it stays unmirrored and reads from the right with
// its scroll bar on the left, as the mirrored boxes have it (its paragraphs: CRichEditCtrl).
void UnmirrorWhatMustNotBeMirrored(const std::vector<const ControlTemplate*>& templates,
                                   const std::vector<::HWND>& controls) {
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const ControlTemplate& control = *templates[index];
        const LONG_PTR exStyle = GetWindowLongPtrW(controls[index], GWL_EXSTYLE);
        if (!(exStyle & WS_EX_LAYOUTRTL)) {
            continue;
        }
        const LONG_PTR unmirrored = exStyle & ~LONG_PTR(WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
        if (control.kind == ControlKind::RichEdit) {
            SetWindowLongPtrW(controls[index], GWL_EXSTYLE,
                              unmirrored | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR);
        } else if (control.kind == ControlKind::Icon || control.kind == ControlKind::Bitmap ||
                   (control.style & kLeftToRight)) {
            SetWindowLongPtrW(controls[index], GWL_EXSTYLE, unmirrored);
        } else {
            continue;
        }
        // The frame (the scroll bar's side) is worked out and drawn again.
        SetWindowPos(controls[index], nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        RedrawWindow(controls[index], nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    }
}

} // namespace

void PrepareSystemControls() {
    static const bool prepared = [] {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                                                             ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&classes);
        // The rich-text box of the Help window (riched20.dll's Unicode class, see kRichEditClass).
        LoadLibraryW(L"riched20.dll");
        return true;
    }();
    (void)prepared;
}

DialogWindow* DialogWindow::Of(::HWND window) {
    return window ? static_cast<DialogWindow*>(GetPropW(window, kDialogProperty)) : nullptr;
}

INT_PTR CALLBACK DialogWindow::Procedure(::HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        return reinterpret_cast<DialogWindow*>(lParam)->Initialise(window);
    }
    DialogWindow* dialog = Of(window);
    if (!dialog) {
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND:
        return dialog->Command(wParam, lParam);
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == static_cast<UINT>(NM_SETFOCUS)) {
            dialog->owner_.Notify(LayerId(static_cast<WORD>(header->idFrom)), NM_SETFOCUS);
        } else if (dialog->onNotify_) {
            dialog->onNotify_(*header);
        }
        return FALSE;
    }
    // Activated, and then given the focus (under Wine when the X server gives it), a window that
    // never had the focus moves it to its first control in tab order; where the focus was put
    // before it showed, it goes there instead. Once deactivated, the dialog manager keeps it.
    case WM_ACTIVATE:
    case WM_SETFOCUS:
        if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
            dialog->focusOnActivation_ = nullptr;
        }
        if (dialog->focusOnActivation_ && IsWindow(dialog->focusOnActivation_)) {
            ::SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog->focusOnActivation_), TRUE);
            if (message == WM_SETFOCUS) {
                dialog->focusOnActivation_ = nullptr;
            }
            return TRUE;
        }
        return FALSE;
    case WM_INITMENUPOPUP:
        // A submenu the window fills (platform/menu.h) is refilled as it opens.
        if (const auto found = dialog->refreshCommands_.find(reinterpret_cast<::HMENU>(wParam));
            found != dialog->refreshCommands_.end()) {
            dialog->owner_.SendMessage(WM_INITMENUPOPUP, static_cast<WPARAM>(found->second));
        }
        return FALSE;
    case WM_CLOSE:
        dialog->owner_.OnClose();
        return TRUE;
    case WM_SETCURSOR:
        if (const auto cursor = static_cast<::HCURSOR>(GetPropW(reinterpret_cast<::HWND>(wParam), kCursorProperty))) {
            ::SetCursor(cursor);
            SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_CTLCOLORSTATIC: {
        const auto control = reinterpret_cast<::HWND>(lParam);
        const auto colour = reinterpret_cast<std::uintptr_t>(GetPropW(control, kLinkColourProperty));
        if (!colour) {
            return FALSE;
        }
        const auto dc = reinterpret_cast<HDC>(wParam);
        // Worked out at each paint, so a change of the desktop's colours is followed: the colour
        // asked for where it can be read on the face, else the desktop's link colour, else the
        // nearest readable one of its hue.
        ::SetTextColor(dc, ReadableTextColour(static_cast<COLORREF>(colour - 1), GetSysColor(COLOR_BTNFACE),
                                              GetSysColor(COLOR_HOTLIGHT)));
        ::SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DESTROY:
        // The wrapper lets go of the handle, which the system may give to another window.
        RemovePropW(window, kDialogProperty);
        dialog->owner_.m_hWnd = nullptr;
        dialog->window_ = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL DialogWindow::Initialise(::HWND window) {
    window_ = window;
    SetPropW(window, kDialogProperty, this);
    owner_.m_hWnd = reinterpret_cast<HWND>(window);
    const DialogTemplate& dialog = owner_.GetTemplate();
    // The system created the controls in template order, which is also their order among
    // the window's children.
    ::HWND child = GetWindow(window, GW_CHILD);
    for (const ControlTemplate& control : dialog.controls) {
        if (!child) {
            break;
        }
        AddControl(control, child);
        child = GetWindow(child, GW_HWNDNEXT);
    }
    NameControlsForScreenReaders(dialog, controls_);
    UnmirrorWhatMustNotBeMirrored(templates_, controls_);
    WidenLabelsToTheirText(window, templates_, controls_);
    if (dialog.menu && !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
        BuildMenu(*dialog.menu);
    }
    return owner_.OnInitDialog();
}

void DialogWindow::BuildMenu(const MenuTemplate& menu) {
    HMENU bar = CreateMenu();
    for (const MenuPopupTemplate& popup : menu.popups) {
        HMENU items = CreatePopupMenu();
        for (const MenuItemTemplate& item : popup.items) {
            if (item.command == 0) {
                AppendMenuW(items, MF_SEPARATOR, 0, nullptr);
            } else {
                AppendMenuW(items, MF_STRING, static_cast<UINT_PTR>(item.command), WideFromUtf8(item.text).c_str());
            }
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(items), WideFromUtf8(popup.text).c_str());
    }
    // The template's size is the client area's: the window grows by the menu bar.
    RECT client{0, 0, 0, 0};
    GetClientRect(window_, &client);
    ::SetMenu(window_, bar);
    RECT frame = client;
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred again with its new height, as the template asks, where no owner places it.
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    ::SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
                   area.top + (area.bottom - area.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool DialogWindow::Command(WPARAM wParam, LPARAM lParam) {
    const int id = LayerId(LOWORD(wParam));
    const int code = HIWORD(wParam);
    if (lParam == 0) {
        // Enter where no enabled default button takes it: the dialog manager sends IDOK,
        // which such a window does not have. Enter does nothing there.
        if (id == IDOK && code == 0 && !Item(IDOK) && !HasEnabledDefault()) {
            return true;
        }
        // A menu command or an accelerator.
        owner_.SendMessage(WM_COMMAND, static_cast<WPARAM>(id & 0xFFFF));
        return true;
    }
    const auto control = reinterpret_cast<::HWND>(lParam);
    // The dialog manager reports Enter on a focused push button of a page to the top-level
    // dialog it runs for: the click is the page's.
    if (DialogWindow* page = Of(GetParent(control)); page && page != this) {
        return page->Command(wParam, lParam);
    }
    // A click on a disabled button (the dialog manager's Enter reaches it too) does nothing.
    if (code == BN_CLICKED && !IsWindowEnabled(control)) {
        return true;
    }
    if (RaisesNotification(control, code)) {
        owner_.Notify(id, code);
    }
    return true;
}

// The notifications the layer passes on, as every backend raises them: a user's click or
// choice, an edit box's text change. The system's others (focus changes, double clicks,
// drop-downs) reach no window.
bool DialogWindow::RaisesNotification(::HWND control, int code) const {
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        if (controls_[index] != control) {
            continue;
        }
        switch (templates_[index]->kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return code == BN_CLICKED;
        case ControlKind::Label:
        case ControlKind::Icon:
        case ControlKind::Bitmap:
            return code == STN_CLICKED;
        case ControlKind::ComboBox:
            return code == CBN_SELCHANGE;
        case ControlKind::ListBox:
            return code == LBN_SELCHANGE;
        case ControlKind::Edit:
            return code == EN_UPDATE || code == EN_CHANGE;
        default:
            return false;
        }
    }
    return false;
}

bool DialogWindow::HasEnabledDefault() const {
    for (std::size_t index = 0; index < templates_.size(); ++index) {
        if ((templates_[index]->style & kDefault) && IsWindowEnabled(controls_[index])) {
            return true;
        }
    }
    return false;
}

void DialogWindow::AddControl(const ControlTemplate& control, ::HWND controlWindow) {
    controls_.push_back(controlWindow);
    templates_.push_back(&control);
    if (control.kind == ControlKind::ListView) {
        TakeFocusOnClick(controlWindow);
    }
    if (control.style & kSorted) {
        SetPropW(controlWindow, kSortedProperty, reinterpret_cast<HANDLE>(1));
    }
    items_.Add(control.id, reinterpret_cast<HWND>(controlWindow));
}

std::vector<::HWND> DialogWindow::RadioGroup(int firstId) const {
    std::vector<::HWND> group;
    for (std::size_t index = 0; index < templates_.size(); ++index) {
        const ControlTemplate& control = *templates_[index];
        if (group.empty()) {
            if (control.id == firstId && control.kind == ControlKind::RadioButton) {
                group.push_back(controls_[index]);
            }
        } else if (control.kind == ControlKind::RadioButton && !(control.style & kGroup)) {
            group.push_back(controls_[index]);
        } else {
            break;
        }
    }
    return group;
}

void DialogWindow::FocusFirstTabStop() const {
    for (::HWND control : controls_) {
        const auto style = GetWindowLongPtrW(control, GWL_STYLE);
        // The control's own visibility: the window may not show yet.
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && IsWindowEnabled(control)) {
            // Through the dialog manager, so the default button and an edit box's selection follow.
            const ::HWND root = GetAncestor(window_, GA_ROOT);
            ::SendMessageW(root, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
            // A window not shown yet gets the focus again when first activated: the dialog
            // manager would then give it to the first control in tab order.
            if (DialogWindow* top = Of(root); top && !::IsWindowVisible(root)) {
                top->focusOnActivation_ = control;
            }
            return;
        }
    }
}

void DialogWindow::End(int result) {
    if (modal_) {
        ::EndDialog(window_, result);
    } else {
        ::ShowWindow(window_, SW_HIDE);
    }
}

void CDialog::WindowDeleter::operator()(DialogWindow* window) const {
    // A window built without a modal run goes with its dialog; a modal run ends its own.
    if (!window->modal_ && IsWindow(window->window_)) {
        ::DestroyWindow(window->window_);
    }
    delete window;
}

namespace {

::HWND OwnerWindow(CWnd* parent, const CDialog* dialog) {
    CWnd* owner = parent ? parent : AfxGetMainWnd();
    return owner && owner != dialog ? SystemHandle(owner->GetSafeHwnd()) : nullptr;
}

} // namespace

int CDialog::DoModal() {
    if (GetSafeHwnd()) {
        return -1;
    }
    PrepareSystemControls();
    modalResult_ = -1;
    window_.reset(new DialogWindow(*this, true));
    const std::vector<unsigned char> bytes = DialogTemplateBytes(template_, DialogPlacement::TopLevel);
    const KeyFilterHook keys;
    const ::HWND owner = OwnerWindow(parent_, this);
    const INT_PTR ended =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner,
                                DialogWindow::Procedure, reinterpret_cast<LPARAM>(window_.get()));
    window_.reset();
    m_hWnd = nullptr;
    // The owner takes the focus back, where the user was.
    if (owner && ::IsWindowVisible(owner)) {
        SetActiveWindow(owner);
    }
    return ended == -1 ? -1 : modalResult_;
}

BOOL CDialog::Create() {
    if (GetSafeHwnd()) {
        return FALSE;
    }
    PrepareSystemControls();
    window_.reset(new DialogWindow(*this, false));
    const std::vector<unsigned char> bytes = DialogTemplateBytes(template_, DialogPlacement::TopLevel);
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                      OwnerWindow(parent_, this), DialogWindow::Procedure,
                                      reinterpret_cast<LPARAM>(window_.get())) != nullptr;
}

BOOL CDialog::CreateAsChild(HWND parent) {
    if (GetSafeHwnd()) {
        return FALSE;
    }
    PrepareSystemControls();
    window_.reset(new DialogWindow(*this, false));
    const std::vector<unsigned char> bytes = DialogTemplateBytes(template_, DialogPlacement::Child);
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                      SystemHandle(parent), DialogWindow::Procedure,
                                      reinterpret_cast<LPARAM>(window_.get())) != nullptr;
}

void CDialog::AddControl(const ControlTemplate& control, HWND controlWindow) {
    if (window_ && controlWindow) {
        window_->AddControl(control, SystemHandle(controlWindow));
    }
}

void CDialog::FocusFirstTabStop() {
    if (window_ && window_->window_) {
        window_->FocusFirstTabStop();
    }
}

void CDialog::EndDialog(int result) {
    modalResult_ = result;
    if (window_ && window_->window_) {
        window_->End(result);
    }
}

CWnd* CDialog::GetDlgItem(int id) const { return GetSafeHwnd() && window_ ? window_->Item(id) : nullptr; }

int CDialog::GetCheckedRadioPosition(int firstId) const {
    if (!GetSafeHwnd() || !window_) {
        return -1;
    }
    const std::vector<::HWND> group = window_->RadioGroup(firstId);
    int position = -1;
    for (std::size_t index = 0; index < group.size(); ++index) {
        if (::SendMessageW(group[index], BM_GETCHECK, 0, 0) == BST_CHECKED) {
            position = static_cast<int>(index);
        }
    }
    return position;
}

void CDialog::CheckRadioPosition(int firstId, int position) {
    if (!GetSafeHwnd() || !window_) {
        return;
    }
    const std::vector<::HWND> group = window_->RadioGroup(firstId);
    for (std::size_t index = 0; index < group.size(); ++index) {
        ::SendMessageW(group[index], BM_SETCHECK, static_cast<int>(index) == position ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

} // namespace ambrel::platform
