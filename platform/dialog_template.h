// Dialog templates as data: what a window's controls are, where they stand (in dialog
// units) and how they behave. The backend builds real windows and controls from them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/resource_templates.h"

namespace ambrel::platform {

enum class ControlKind {
    Label, // static text
    GroupBox,
    PushButton,
    CheckBox,    // automatic check box
    RadioButton, // automatic radio button; a group runs from a Group control to the next
    Edit,
    ComboBox, // drop-down list without an edit field; its height includes the list
    ListBox,
    ListView, // report-less list with check boxes (the Visible Categories list)
    RichEdit,
    Icon,   // picture showing the icon numbered `image` in its own size
    Bitmap, // picture showing the bitmap numbered `image`
};

// Style flags; combine with |.
enum ControlStyle : unsigned {
    kNone = 0,
    kTabStop = 1u << 0,
    kGroup = 1u << 1,  // starts a group (radio buttons, tab navigation)
    kSorted = 1u << 2, // lists and combo boxes: sorted without regard to letter case
    kNotify = 1u << 3, // labels and pictures report clicks; lists report selection changes
    kReadOnly = 1u << 4,
    kMultiline = 1u << 5,
    kVScroll = 1u << 6, // a vertical scroll bar
    kHidden = 1u << 7,
    kDisabled = 1u << 8,
    kDefault = 1u << 9, // the window's default push button (Enter presses it)
    kBorder = 1u << 10, // border or sunken edge
    kCenterImage = 1u << 11,
    kNoPrefix = 1u << 12, // labels: '&' is shown, not a mnemonic
    kAutoHScroll = 1u << 13,
    kAutoVScroll = 1u << 14,
    // Reads and lays out its text left to right in a right-to-left window too: a box that holds
    // a number ("-3.5", "5+11/16"), whose sign, exponent or fraction the bidirectional algorithm
    // would otherwise move to the other end. The control's place is mirrored all the same.
    kLeftToRight = 1u << 15,
};

inline constexpr int kNoControlId = -1;

struct ControlTemplate {
    int id; // kNoControlId for controls nobody addresses
    ControlKind kind;
    std::string_view text; // UTF-8
    int x, y, cx, cy;      // dialog units
    unsigned style = kNone;
    int image = 0; // pictures: the icon's or bitmap's resource number
};

// Where control `id` stands in one language whose texts need more room than the template gives
// them and have no good shorter form, as a localized dialog resource of a Windows program
// places it: `x` and `cx` in dialog units, in the language a catalogue's header names ("de").
struct LanguagePlace {
    std::string_view language;
    int id;
    int x, cx;
};

struct DialogTemplate {
    int id;
    std::string_view caption; // UTF-8
    int cx, cy;               // client area, dialog units
    std::string_view fontName;
    int pointSize;
    const MenuTemplate* menu = nullptr;
    bool minimizeBox = false;
    std::vector<ControlTemplate> controls; // in tab order
    std::vector<LanguagePlace> languagePlaces = {};
};

} // namespace ambrel::platform
