#include "platform/win32/dialog_template_bytes.h"

#include <cstring>
#include <string>

#include "platform/layout_direction.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {
namespace {

// Appends values byte after byte without padding. A struct would not do, as texts of varying
// length stand between the fields.
class TemplateWriter {
public:
    void Word(WORD value) { Raw(&value, sizeof value); }
    void Dword(DWORD value) { Raw(&value, sizeof value); }
    void Short(short value) { Raw(&value, sizeof value); }
    // Includes the closing zero. An empty text is thus a single zero word, which the format reads
    // as none.
    void Text(const std::wstring& text) { Raw(text.c_str(), (text.size() + 1) * sizeof(wchar_t)); }
    // The leading 0xFFFF tells the system that a number follows where a text could stand.
    void Ordinal(WORD value) {
        Word(0xFFFF);
        Word(value);
    }
    void AlignToDword() {
        while (bytes_.size() % 4 != 0) {
            bytes_.push_back(0);
        }
    }
    // Moves the buffer out, so it comes last.
    std::vector<unsigned char> Take() { return std::move(bytes_); }

private:
    void Raw(const void* data, std::size_t size) {
        const auto* from = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), from, from + size);
    }
    std::vector<unsigned char> bytes_;
};

DWORD CommonStyle(unsigned style) {
    DWORD common = WS_CHILD;
    // The one flag that works in reverse: a control is visible unless it is marked hidden.
    common |= (style & kHidden) ? 0 : WS_VISIBLE;
    common |= (style & kDisabled) ? WS_DISABLED : 0;
    common |= (style & kTabStop) ? WS_TABSTOP : 0;
    common |= (style & kGroup) ? WS_GROUP : 0;
    common |= (style & kVScroll) ? WS_VSCROLL : 0;
    return common;
}

// A non-null name takes precedence, and the ordinal is then not written.
struct ControlClass {
    DWORD style;
    DWORD exStyle;
    WORD ordinal;        // the system's predefined classes by number
    const wchar_t* name; // the others by name
};

ControlClass ClassOf(const ControlTemplate& control) {
    const unsigned style = control.style;
    const DWORD border = (style & kBorder) ? WS_EX_CLIENTEDGE : 0;
    switch (control.kind) {
    case ControlKind::Label:
        return {SS_LEFT | ((style & kNoPrefix) ? SS_NOPREFIX : 0u) | ((style & kNotify) ? SS_NOTIFY : 0u), 0, 0x0082,
                nullptr};
    case ControlKind::GroupBox:
        return {BS_GROUPBOX, 0, 0x0080, nullptr};
    case ControlKind::PushButton:
        return {DWORD((style & kDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, 0x0080, nullptr};
    case ControlKind::CheckBox:
        return {BS_AUTOCHECKBOX, 0, 0x0080, nullptr};
    case ControlKind::RadioButton:
        return {BS_AUTORADIOBUTTON, 0, 0x0080, nullptr};
    case ControlKind::Edit:
        return {ES_LEFT | ((style & kAutoHScroll) ? ES_AUTOHSCROLL : 0u) |
                    ((style & kAutoVScroll) ? ES_AUTOVSCROLL : 0u) | ((style & kReadOnly) ? ES_READONLY : 0u) |
                    ((style & kMultiline) ? ES_MULTILINE : 0u),
                border, 0x0081, nullptr};
    case ControlKind::ComboBox:
        // kSorted is the backend's own insertion (kSortedProperty), never CBS_SORT or LBS_SORT.
        return {CBS_DROPDOWNLIST, 0, 0x0085, nullptr};
    case ControlKind::ListBox:
        // The scroll bar stays (disabled while everything fits): a list refilled at each key
        // (Find Unit) would otherwise change its frame twice a key, and under Wine the window
        // then shows its changes one event late.
        return {LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | ((style & kNotify) ? LBS_NOTIFY : 0u) |
                    ((style & kVScroll) ? LBS_DISABLENOSCROLL : 0u),
                border, 0x0083, nullptr};
    case ControlKind::ListView:
        return {LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE, 0, WC_LISTVIEWW};
    case ControlKind::RichEdit:
        return {ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ((style & kReadOnly) ? ES_READONLY : 0u), border, 0,
                kRichEditClass};
    case ControlKind::Icon:
        return {SS_ICON | ((style & kCenterImage) ? SS_CENTERIMAGE : 0u) | ((style & kNotify) ? SS_NOTIFY : 0u), 0,
                0x0082, nullptr};
    case ControlKind::Bitmap:
        return {SS_BITMAP | ((style & kCenterImage) ? SS_CENTERIMAGE : 0u) | ((style & kNotify) ? SS_NOTIFY : 0u), 0,
                0x0082, nullptr};
    }
    return {0, 0, 0x0082, nullptr};
}

} // namespace

std::vector<unsigned char> DialogTemplateBytes(const DialogTemplate& dialog, DialogPlacement placement) {
    TemplateWriter out;
    DWORD style = DS_SETFONT;
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (WindowLayoutDirection() == LayoutDirection::RightToLeft) {
        // Mirrored, with every control in it: the system places them from the right edge.
        exStyle |= WS_EX_LAYOUTRTL;
    }
    if (placement == DialogPlacement::Child) {
        style |= DS_CONTROL | WS_CHILD;
    } else {
        style |= DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
        if (dialog.minimizeBox) {
            style |= WS_MINIMIZEBOX;
            exStyle |= WS_EX_APPWINDOW; // the converter's own window shows in the task bar
        }
    }
    out.Word(1);      // dlgVer
    out.Word(0xFFFF); // signature of the extended form
    out.Dword(0);     // helpID
    out.Dword(exStyle);
    out.Dword(style);
    out.Word(static_cast<WORD>(dialog.controls.size()));
    out.Short(0);
    out.Short(0);
    out.Short(static_cast<short>(dialog.cx));
    out.Short(static_cast<short>(dialog.cy));
    out.Word(0); // the menu is built from its template after creation
    out.Word(0); // the system's dialog class
    out.Text(placement == DialogPlacement::Child ? std::wstring() : WideFromUtf8(dialog.caption));
    out.Word(static_cast<WORD>(dialog.pointSize));
    out.Word(FW_NORMAL);
    out.Word(0x0100); // not italic; DEFAULT_CHARSET
    out.Text(WideFromUtf8(dialog.fontName));

    for (const ControlTemplate& control : dialog.controls) {
        out.AlignToDword();
        const ControlClass kind = ClassOf(control);
        out.Dword(0);
        out.Dword(kind.exStyle);
        out.Dword(CommonStyle(control.style) | kind.style);
        out.Short(static_cast<short>(control.x));
        out.Short(static_cast<short>(control.y));
        out.Short(static_cast<short>(control.cx));
        out.Short(static_cast<short>(control.cy));
        out.Dword(control.id == kNoControlId ? DWORD(0xFFFF) : DWORD(control.id));
        if (kind.name) {
            out.Text(kind.name);
        } else {
            out.Ordinal(kind.ordinal);
        }
        // Pictures name their image by resource number: the control loads it from the program.
        if (control.kind == ControlKind::Icon || control.kind == ControlKind::Bitmap) {
            out.Ordinal(static_cast<WORD>(control.image));
        } else {
            out.Text(WideFromUtf8(control.text));
        }
        out.Word(0); // no creation data
    }
    return out.Take();
}

} // namespace ambrel::platform
