#include "platform/controls.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/contrast.h"
#include "platform/layout_direction.h"

#include "platform/win32/win32_text.h"
#include "platform/win32/window_properties.h"
#include "platform/win32/windows_api.h"
#include "text/collation.h"

namespace ambrel::platform {
namespace {

::HWND Handle(HWND window) {
    return window && IsWindow(reinterpret_cast<::HWND>(window)) ? reinterpret_cast<::HWND>(window) : nullptr;
}

// The -1 for a missing window equals LB_ERR and CB_ERR, so a vanished control looks like a failed
// message.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    const ::HWND control = Handle(window);
    return control ? ::SendMessageW(control, message, wParam, lParam) : -1;
}

// The messages of a combo box or list box, behind one face.
struct EntryMessages {
    // Both tables below fill these fields by position: a field added or moved here must change in
    // both.
    UINT count, selected, select, add, insert, remove, reset, textLength, text, findExact;
};
constexpr EntryMessages kComboMessages{CB_GETCOUNT,     CB_GETCURSEL,      CB_SETCURSEL,    CB_ADDSTRING,
                                       CB_INSERTSTRING, CB_DELETESTRING,   CB_RESETCONTENT, CB_GETLBTEXTLEN,
                                       CB_GETLBTEXT,    CB_FINDSTRINGEXACT};
constexpr EntryMessages kListMessages{LB_GETCOUNT,     LB_GETCURSEL,      LB_SETCURSEL,    LB_ADDSTRING,
                                      LB_INSERTSTRING, LB_DELETESTRING,   LB_RESETCONTENT, LB_GETTEXTLEN,
                                      LB_GETTEXT,      LB_FINDSTRINGEXACT};

// Asks for the window class at each call, since combo and list boxes number the same requests
// differently. Without a window the list box table is returned, which does no harm: Send then
// sends nothing.
const EntryMessages& MessagesOf(HWND window) {
    wchar_t name[32] = {};
    if (const ::HWND control = Handle(window)) {
        GetClassNameW(control, name, 32);
    }
    return lstrcmpiW(name, WC_COMBOBOXW) == 0 ? kComboMessages : kListMessages;
}

// LB_ERR (-1) and LB_ERRSPACE (-2) both come out as -1.
int Result(LRESULT result) { return result < 0 ? -1 : static_cast<int>(result); }

bool IsSorted(HWND window) {
    const ::HWND control = Handle(window);
    return control && GetPropW(control, kSortedProperty) != nullptr;
}

// The list's keyboard caret, where Home and the arrows start from, is kept on the selected
// entry, or on the first with none. The system moves the selection, not the caret, when an
// entry goes in or out before it, and leaves the caret where a cleared selection was.

// Puts the caret back on the selected entry; false with no selection.
bool KeepCaretOnSelection(HWND window) {
    const EntryMessages& messages = MessagesOf(window);
    const int selected = Result(Send(window, messages.selected));
    if (selected >= 0) {
        Send(window, messages.select, static_cast<WPARAM>(selected));
    }
    return selected >= 0;
}

void PlaceCaret(HWND window) {
    if (KeepCaretOnSelection(window)) {
        return;
    }
    ::HWND list = Handle(window);
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (list && GetComboBoxInfo(list, &combo)) {
        list = combo.hwndList;
    }
    if (list) {
        ::SendMessageW(list, LB_SETCARETINDEX, 0, FALSE);
    }
}

} // namespace

void CStatic::SetCursor(HCURSOR cursor) {
    if (const ::HWND control = Handle(m_hWnd)) {
        // Read back on WM_SETCURSOR. A null cursor reads like no property at all, which leaves the
        // choice to the system.
        SetPropW(control, kCursorProperty, cursor);
    }
}

void CStatic::SetLinkColor(COLORREF wanted) {
    if (const ::HWND control = Handle(m_hWnd)) {
        // Stored plus one, because GetPropW answers null for a missing property and black is 0:
        // black is kept as 1, and the dialog procedure subtracts the one again.
        SetPropW(control, kLinkColourProperty, reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(wanted) + 1));
        // The colour is asked for only while the label paints, so it has to be painted anew.
        InvalidateRect(control, nullptr, TRUE);
    }
}

// An indeterminate box and a missing one both read as 0.
int CButton::GetCheck() const { return Send(m_hWnd, BM_GETCHECK) == BST_CHECKED ? 1 : 0; }

void CButton::SetCheck(int check) { Send(m_hWnd, BM_SETCHECK, check ? BST_CHECKED : BST_UNCHECKED); }

void CEdit::SetSel(int start, int end) {
    Send(m_hWnd, EM_SETSEL, static_cast<WPARAM>(start), end);
    // EM_SETSEL does not scroll by itself; this brings the caret into view.
    Send(m_hWnd, EM_SCROLLCARET);
}

void CEdit::Copy() { Send(m_hWnd, WM_COPY); }

void CEdit::Paste() { Send(m_hWnd, WM_PASTE); }

void CEdit::ReplaceSel(std::string_view text) {
    const std::wstring wide = WideFromUtf8(text);
    Send(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

void CEdit::SetReadOnly(BOOL readOnly) { Send(m_hWnd, EM_SETREADONLY, readOnly); }

// A missing control counts as empty, so the index checks that rely on this count reject every
// position.
int CListEntries::GetCount() const { return std::max(0, Result(Send(m_hWnd, MessagesOf(m_hWnd).count))); }

int CListEntries::GetCurSel() const { return Result(Send(m_hWnd, MessagesOf(m_hWnd).selected)); }

int CListEntries::SetCurSel(int index) {
    // -1 or a position past the end clears the selection (the system keeps it for the latter).
    const bool exists = index >= 0 && index < GetCount();
    const int selected =
        Result(Send(m_hWnd, MessagesOf(m_hWnd).select, exists ? static_cast<WPARAM>(index) : WPARAM(-1)));
    if (!exists) {
        PlaceCaret(m_hWnd);
    }
    return selected;
}

int CListEntries::AddString(std::string_view text) {
    const std::wstring wide = WideFromUtf8(text);
    const EntryMessages& messages = MessagesOf(m_hWnd);
    const int added = IsSorted(m_hWnd)
                          ? Result(Send(m_hWnd, messages.insert,
                                        static_cast<WPARAM>(SortedPosition(
                                            GetCount(), text, [this](int entry) { return GetItemText(entry); })),
                                        reinterpret_cast<LPARAM>(wide.c_str())))
                          : Result(Send(m_hWnd, messages.add, 0, reinterpret_cast<LPARAM>(wide.c_str())));
    // Without a selection the caret is on the first entry still (emptying the list, clearing the
    // selection and removing entries put it there): a list refilled at every key is spared more.
    KeepCaretOnSelection(m_hWnd);
    return added;
}

int CListEntries::InsertString(int index, std::string_view text) {
    const std::wstring wide = WideFromUtf8(text);
    const int inserted = Result(
        Send(m_hWnd, MessagesOf(m_hWnd).insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.c_str())));
    KeepCaretOnSelection(m_hWnd);
    return inserted;
}

int CListEntries::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) {
        return -1;
    }
    const int left = Result(Send(m_hWnd, MessagesOf(m_hWnd).remove, static_cast<WPARAM>(index)));
    PlaceCaret(m_hWnd);
    return left;
}

void CListEntries::ResetContent() { Send(m_hWnd, MessagesOf(m_hWnd).reset); }

CString CListEntries::GetItemText(int index) const {
    const EntryMessages& messages = MessagesOf(m_hWnd);
    if (index < 0 || index >= GetCount()) {
        return {};
    }
    const LRESULT length = Send(m_hWnd, messages.textLength, static_cast<WPARAM>(index));
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(std::max<LRESULT>(
        0, Send(m_hWnd, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data())))));
    return Utf8FromWide(text);
}

int CListEntries::FindStringExact(int startAfter, std::string_view text) const {
    // The search wraps round from the end to the start, and ignores letter case.
    const std::wstring wide = WideFromUtf8(text);
    return Result(Send(m_hWnd, MessagesOf(m_hWnd).findExact, static_cast<WPARAM>(startAfter),
                       reinterpret_cast<LPARAM>(wide.c_str())));
}

void CListCtrl::SetExtendedStyle(unsigned style) {
    checkBoxes_ = (style & LVS_EX_CHECKBOXES) != 0;
    // The third argument is a mask: only the check box style changes, and other bits in the
    // caller's style are not passed on.
    Send(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, checkBoxes_ ? LVS_EX_CHECKBOXES : 0);
}

void CListCtrl::SetColumnWidth(int column, int width) {
    Send(m_hWnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width);
}

int CListCtrl::GetItemWidth(int index) const {
    if (index < 0 || index >= GetItemCount()) {
        return 0;
    }
    const std::wstring text = WideFromUtf8(GetItemText(index));
    const int textWidth = Result(Send(m_hWnd, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
    // The check box and the gap after it come before the label; the label insets its text on
    // both sides, as a column sized to its text is padded.
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    RECT label{};
    label.left = LVIR_LABEL;
    Send(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&bounds));
    Send(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&label));
    constexpr int kLabelPadding = 12;
    return static_cast<int>(label.left - bounds.left) + textWidth + kLabelPadding;
}

int CListCtrl::InsertItem(int index, std::string_view text) {
    std::wstring wide = WideFromUtf8(text);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = IsSorted(m_hWnd)
                     ? SortedPosition(GetItemCount(), text, [this](int entry) { return GetItemText(entry); })
                     : index;
    item.pszText = wide.data();
    return Result(Send(m_hWnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::GetItemCount() const { return std::max(0, Result(Send(m_hWnd, LVM_GETITEMCOUNT))); }

CString CListCtrl::GetItemText(int index) const {
    if (index < 0 || index >= GetItemCount()) {
        return {};
    }
    std::wstring text(256, L'\0');
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    text.resize(static_cast<std::size_t>(std::max<LRESULT>(
        0, Send(m_hWnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))));
    return Utf8FromWide(text);
}

BOOL CListCtrl::GetCheck(int index) const {
    const LRESULT state = Send(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK);
    // The check box is a state image whose number sits in bits 12 to 15: 0x1000 gives 1,
    // unchecked, and 0x2000 gives 2, checked. An item without a box gives 0.
    return state > 0 && ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int index, BOOL check) {
    // The system takes index -1 to mean every item, so it must not get through.
    if (index < 0 || index >= GetItemCount()) {
        return FALSE;
    }
    LVITEMW item{};
    // Limits the change to the check box image; selection and focus stay as they are.
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(check ? 2 : 1);
    return Send(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) > 0 ? TRUE
                                                                                                           : FALSE;
}

void CRichEditCtrl::SetSel(int start, int end) {
    CHARRANGE range{start, end};
    Send(m_hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT2& format) {
    CHARFORMATW system{};
    system.cbSize = sizeof system;
    system.dwMask = format.dwMask;
    system.dwEffects = format.dwEffects;
    // An asked colour that cannot be read on the box's background (a dark desktop) gives way to
    // the desktop's link colour or the nearest readable shade of its own, as the Linux box does.
    system.crTextColor =
        (format.dwMask & CFM_COLOR) != 0
            ? ReadableTextColour(format.crTextColor, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_HOTLIGHT))
            : format.crTextColor;
    Send(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&system));
}

void CRichEditCtrl::ReplaceSel(std::string_view text, BOOL canUndo) {
    const std::wstring wide = WideFromUtf8(text);
    Send(m_hWnd, EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(wide.c_str()));
    if (WindowLayoutDirection() == LayoutDirection::RightToLeft) {
        // The box's paragraphs, the new ones too, read from the right in a right-to-left window.
        CHARRANGE kept{};
        Send(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
        CHARRANGE all{0, -1};
        Send(m_hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
        PARAFORMAT2 paragraphs{};
        paragraphs.cbSize = sizeof paragraphs;
        paragraphs.dwMask = PFM_RTLPARA | PFM_ALIGNMENT;
        paragraphs.wEffects = PFE_RTLPARA;
        paragraphs.wAlignment = PFA_RIGHT;
        Send(m_hWnd, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraphs));
        Send(m_hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
    }
}

// In the positions the selection counts: the box keeps a line end as one character, where
// WM_GETTEXTLENGTH counts the two of CR LF, and a character beyond U+FFFF as two UTF-16 units.
int CRichEditCtrl::GetTextLength() const {
    GETTEXTLENGTHEX how{GTL_NUMCHARS | GTL_PRECISE, 1200};
    return std::max(0, Result(Send(m_hWnd, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how))));
}

namespace {

void AddToolTo(::HWND tip, ::HWND tooled, std::wstring text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // In a right-to-left language a tip reads from the right, so a key in brackets ends it there.
    tool.uFlags =
        TTF_IDISHWND | TTF_SUBCLASS | (WindowLayoutDirection() == LayoutDirection::RightToLeft ? TTF_RTLREADING : 0u);
    tool.hwnd = GetParent(tooled);
    tool.uId = reinterpret_cast<UINT_PTR>(tooled);
    tool.lpszText = text.data();
    ::SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace

// A tip's window is made once its control first paints or the mouse first moves over it, not
// while the window that holds them is built: each tip is a window of its own, which cost the
// main window's start several milliseconds under Wine before it could show. It must exist by
// the time the window may be put into the topmost band: under Wine SetWindowPos(HWND_TOPMOST)
// on the main window changed nothing while no tip window was there yet. Until then the control
// is subclassed with the tool's text.
struct DeferredTool {
    CToolTipCtrl& tip;
    std::wstring text;

    // The tip's window, made at its first tool.
    static ::HWND Window(CToolTipCtrl& tip) {
        if (!tip.tool_) {
            // Without an owner: a dialog that owns a tool tip cannot be put into the topmost band
            // under Wine (SetWindowPos answers TRUE and changes nothing). The tip shows all the same.
            tip.tool_ = reinterpret_cast<HWND>(CreateWindowExW(
                WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
            // Line breaks in a tip's text break its lines.
            Send(tip.tool_, TTM_SETMAXTIPWIDTH, 0, 400);
            if (tip.visibleFor_ >= 0) {
                Send(tip.tool_, TTM_SETDELAYTIME, TTDT_AUTOPOP, tip.visibleFor_);
            }
        }
        return reinterpret_cast<::HWND>(tip.tool_);
    }

    static LRESULT CALLBACK Procedure(::HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR data) {
        if (message != WM_MOUSEMOVE && message != WM_PAINT && message != WM_NCDESTROY) {
            return DefSubclassProc(control, message, wParam, lParam);
        }
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        RemoveWindowSubclass(control, Procedure, id);
        const std::unique_ptr<DeferredTool> deferred(reinterpret_cast<DeferredTool*>(data));
        if (message != WM_NCDESTROY) {
            const ::HWND tip = Window(deferred->tip);
            AddToolTo(tip, control, std::move(deferred->text));
            if (message == WM_MOUSEMOVE) {
                // The tip watches the control's mouse from now on; this first move starts its wait.
                ::MSG move{control, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
                ::SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
            }
        }
        return result;
    }

    // Subclasses `control` until it first paints or the mouse moves over it, under the tool's
    // own number.
    static void Defer(CToolTipCtrl& tip, ::HWND control, std::wstring text) {
        auto deferred = std::make_unique<DeferredTool>(DeferredTool{tip, std::move(text)});
        if (SetWindowSubclass(control, Procedure, reinterpret_cast<UINT_PTR>(deferred.get()),
                              reinterpret_cast<DWORD_PTR>(deferred.get()))) {
            deferred.release();
        }
    }
};

void CToolTipCtrl::AddTool(CWnd& control, std::string_view text) {
    const ::HWND tooled = Handle(control.GetSafeHwnd());
    if (!tooled) {
        return;
    }
    if (tool_) {
        AddToolTo(reinterpret_cast<::HWND>(tool_), tooled, WideFromUtf8(text));
    } else {
        DeferredTool::Defer(*this, tooled, WideFromUtf8(text));
    }
}

// Only the display time is remembered for a tip window created later; the other delays reach just
// one that already exists.
void CToolTipCtrl::SetDelayTime(int which, int milliseconds) {
    if (which == TTDT_AUTOPOP) {
        visibleFor_ = milliseconds;
    }
    Send(tool_, TTM_SETDELAYTIME, static_cast<WPARAM>(which), milliseconds);
}

} // namespace ambrel::platform
