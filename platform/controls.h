// The control wrappers. Programmatic changes (adding, deleting, selecting) never raise a
// selection-change notification; only the user's own actions do. Sorted lists and combo
// boxes keep their entries in order without regard to letter case, so a list position is
// never a slot.
#pragma once

#include <string_view>

#include "platform/wnd.h"

namespace ambrel::platform {

inline constexpr int LB_ERR = -1;
inline constexpr int CB_ERR = -1;

class CStatic : public CWnd {
public:
    // The pointer shape while the mouse is over the control (LoadCursor).
    void SetCursor(HCURSOR cursor);
    // The label draws its text as a link in `wanted` where that can be read on the window's
    // face, else in the desktop's own link colour where that can, else in the shade of
    // `wanted` nearest to it that can (platform/contrast.h).
    void SetLinkColor(COLORREF wanted);
};

class CButton : public CWnd {
public:
    // 0 unchecked, 1 checked.
    int GetCheck() const;
    void SetCheck(int check);
};

class CEdit : public CWnd {
public:
    // Selects from start to end (end -1: to the end of the text) and shows the caret.
    void SetSel(int start, int end);
    // Copies the selection to the clipboard; nothing happens without a selection.
    void Copy();
    // Inserts the clipboard's text at the caret, unfiltered (the context menu's Paste).
    void Paste();
    void ReplaceSel(std::string_view text);
    void SetReadOnly(BOOL readOnly = TRUE);
};

// The entries of a combo box or list box, shared by both wrappers.
class CListEntries : public CWnd {
public:
    int GetCount() const;
    // The selected position, -1 with no selection.
    int GetCurSel() const;
    // Selects position `index`; -1 or a position past the end clears the selection
    // and returns -1.
    int SetCurSel(int index);
    // Adds in sorted place when the control is sorted, else at the end; returns the position.
    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    // Returns the number of entries left, -1 for a position that does not exist.
    int DeleteString(int index);
    void ResetContent();
    // The text at `index`; empty for a position that does not exist.
    CString GetItemText(int index) const;
    // The first entry from `startAfter` + 1 whose text equals `text` without regard to case.
    int FindStringExact(int startAfter, std::string_view text) const;
};

class CComboBox : public CListEntries {
public:
    CString GetLBText(int index) const { return GetItemText(index); }
};

class CListBox : public CListEntries {
public:
    CString GetText(int index) const { return GetItemText(index); }
};

inline constexpr unsigned LVS_EX_CHECKBOXES = 0x0004;

// The list of check boxes: items with a check mark each.
class CListCtrl : public CWnd {
public:
    // Only LVS_EX_CHECKBOXES has a meaning here; items inserted later start unchecked.
    void SetExtendedStyle(unsigned style);
    // Items flow left to right in columns of this width (pixels), wrapping at the list's edge.
    void SetColumnWidth(int column, int width);
    // The width (pixels) item `index` takes shown whole: its check box, the gaps and its text
    // in the list's font; 0 for no such item.
    int GetItemWidth(int index) const;
    int InsertItem(int index, std::string_view text);
    int GetItemCount() const;
    CString GetItemText(int index) const;
    BOOL GetCheck(int index) const;
    BOOL SetCheck(int index, BOOL check = TRUE);

private:
    bool checkBoxes_ = false;
};

// Character formats of the rich-text box.
inline constexpr unsigned CFM_BOLD = 0x00000001;
inline constexpr unsigned CFM_ITALIC = 0x00000002;
inline constexpr unsigned CFM_UNDERLINE = 0x00000004;
inline constexpr unsigned CFM_COLOR = 0x40000000;
inline constexpr unsigned CFE_BOLD = 0x0001;
inline constexpr unsigned CFE_ITALIC = 0x0002;
inline constexpr unsigned CFE_UNDERLINE = 0x0004;
inline constexpr unsigned CFE_AUTOCOLOR = 0x40000000;

struct CHARFORMAT2 {
    unsigned dwMask = 0;
    unsigned dwEffects = 0;
    COLORREF crTextColor = 0;
};

// Positions count a line break as one character.
class CRichEditCtrl : public CWnd {
public:
    void SetSel(int start, int end);
    void SetSelectionCharFormat(const CHARFORMAT2& format);
    // Replaces the selection; the layer keeps no undo history in read-only boxes.
    void ReplaceSel(std::string_view text, BOOL canUndo = FALSE);
    int GetTextLength() const;
};

// The input hint over a control.
inline constexpr int TTDT_AUTOPOP = 2;

// The tip must outlive its controls' windows, as a dialog's member does.
class CToolTipCtrl {
public:
    void AddTool(CWnd& control, std::string_view text);
    // How long the tip stays visible (TTDT_AUTOPOP), in milliseconds.
    void SetDelayTime(int which, int milliseconds);

private:
    friend struct DeferredTool; // the Win32 backend's tool whose tip is not made yet
    HWND tool_ = nullptr;
    int visibleFor_ = -1;
};

} // namespace ambrel::platform
