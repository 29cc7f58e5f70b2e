// Drives a window of the program as a user does, naming each control by its resource number,
// so that a behaviour test runs unchanged on every backend. Text is UTF-8.
//
// What a user does (typing, clicking, pressing keys) and what only the desktop knows (which
// window is active, which control has the focus) are each backend's own: the Qt backend's is
// tests/support/qt/window_driver_qt.cpp, the Win32 backend's
// tests/support/win32/window_driver_win32.cpp. What a user reads is read through the platform
// layer (window_driver.cpp), the same on every backend. Every action returns once the windows
// have handled it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/property_sheet.h"
#include "platform/win_types.h"

namespace ambrel::test_support {

// Virtual-key codes a test presses beyond those the layer names.
inline constexpr platform::UINT VK_PRIOR = 0x21; // Page Up
inline constexpr platform::UINT VK_NEXT = 0x22;  // Page Down
inline constexpr platform::UINT VK_END = 0x23;
inline constexpr platform::UINT VK_HOME = 0x24;
inline constexpr platform::UINT VK_LEFT = 0x25;
inline constexpr platform::UINT VK_UP = 0x26;
inline constexpr platform::UINT VK_RIGHT = 0x27;
inline constexpr platform::UINT VK_DOWN = 0x28;

// What a backend needs before the first window and for the whole run (Qt's application
// object, headless unless told otherwise). The behaviour tests' entry makes one.
class Desktop {
public:
    Desktop(int& argc, char** argv);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Shows a top-level window made with Create() and waits until it is the active window, as a
// user's window is before they type; false when it does not become active.
[[nodiscard]] bool ShowAndActivate(platform::CWnd& window);
// The clipboard's text, UTF-8 ("" when it holds none).
std::string ClipboardText();
// Runs `act` on the next modal window of the program once it shows and is the active window,
// from inside its modal run: the action that opens the window returns only after it has ended,
// so `act` ends it (or the test does not go on). When no modal window comes within the desktop's
// time-out, the test fails and `act` never runs.
void WhenModalOpens(std::function<void(platform::CDialog& window)> act);

// An item of a menu as it shows once opened: its text as the menu holds it ("" for a
// separator) and whether it can be chosen.
struct MenuEntry {
    std::string text;
    bool enabled = true;
    bool operator==(const MenuEntry&) const = default;
};

// Where a control stands on the screen, in the desktop's pixels: left and top inside it, right
// and bottom just outside.
struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class WindowDriver {
public:
    explicit WindowDriver(platform::CDialog& window) : window_(window) {}

    // Puts the focus on control `id` and types `text` key by key: each key passes the window's
    // key filters as a user's would.
    void Type(int id, std::string_view text);
    // Empties edit box `id` (Home, Shift+End, Delete), then types `text`.
    void Retype(int id, std::string_view text);
    // Clicks control `id`: a button, check box, radio button, label or picture.
    void Click(int id);
    // Double-clicks control `id`.
    void DoubleClick(int id);
    // Presses a key on control `id` (focusing it first): a virtual-key code ('A' for the A key)
    // with FALT | FCONTROL | FSHIFT held.
    void Press(int id, platform::UINT key, unsigned modifiers = 0);
    // Presses a key wherever the focus is, without moving it.
    void PressOnFocus(platform::UINT key, unsigned modifiers = 0);
    // Chooses the entry `entry` of the list or drop-down list `id` with the keyboard (Home,
    // then Down), as a user does; the test fails when there is no such entry.
    void Pick(int id, std::string_view entry);
    // Clicks the entry `entry` of list `id` with the mouse.
    void ClickEntry(int id, std::string_view entry);
    // Clicks the check box of item `entry` of list view `id`, and nothing else of the item.
    void ClickCheckBox(int id, std::string_view entry);
    // Opens the window's menus along `path` (the texts of a menu-bar item, then of the items of
    // its submenus, as the menus hold them: "&File", "&Exit") and chooses the last; the test
    // fails when an item on the way is missing or disabled.
    void ChooseMenu(std::initializer_list<std::string_view> path);
    // Asks the window to close, as the window manager's close button does.
    void RequestClose();

    // What control `id` shows: an edit box's, label's or button's text, the selected entry of
    // a list or drop-down list ("" with none).
    platform::CString Text(int id) const;
    // The entries of list or drop-down list `id`, in order.
    std::vector<platform::CString> Entries(int id) const;
    // The selected position of list or drop-down list `id`, -1 with none.
    int Selection(int id) const;
    bool IsEnabled(int id) const;
    // A check box or radio button.
    bool IsChecked(int id) const;
    // The check box of item `entry` of list view `id` (false when there is no such item).
    bool IsItemChecked(int id, std::string_view entry) const;
    // Control `id` has the keyboard focus (the backend's own answer).
    bool HasFocus(int id) const;
    // The number of this window's control that has the keyboard focus; kNoControlId when the
    // focus is elsewhere.
    int Focused() const;
    // The window itself shows on the screen.
    bool IsShown() const;
    // Where control `id` stands on the screen (the backend's own answer).
    ScreenRect PlaceOnScreen(int id) const;
    // Control `id` lays out and reads its text left to right (the backend's own answer): every
    // control of a left-to-right window, and in a mirrored one only those kept so.
    bool ReadsLeftToRight(int id) const;
    // The window's menu bar is in use after the last action: a menu dropped, or the bar armed for
    // the keyboard (as Alt pressed and released alone arms it), so that the next keys go to the
    // menus rather than to the focused control.
    bool MenuIsActive() const;
    // The items of the menu at `path` (see ChooseMenu) as they show when it opens.
    std::vector<MenuEntry> MenuEntries(std::initializer_list<std::string_view> path) const;
    // The captions the window's shown labels, buttons, check boxes, radio buttons and group
    // boxes show (mnemonic marks kept), in no particular order: what a user reads of controls
    // that have no number of their own too.
    std::vector<std::string> Captions() const;
    // The texts that the window's shown controls cannot show whole in their font, each as
    // `kind "text"`: labels, the captions of buttons, check boxes, radio buttons and group
    // boxes, the tabs of a property sheet, the items of the menu bar and of its menus, the
    // entries of drop-down lists and the items of lists in columns (the backend's own measure of
    // where each control writes its text). Empty when everything shows whole.
    std::vector<std::string> CutTexts() const;

private:
    platform::ControlKind KindOf(int id) const;

    platform::CDialog& window_;
};

// A property sheet's tabs as a user drives and reads them; its pages and buttons are driven
// with a WindowDriver of their own.
class SheetDriver {
public:
    explicit SheetDriver(platform::CPropertySheet& sheet) : sheet_(sheet) {}

    // Clicks the tab at `index`.
    void ClickTab(int index);
    // Puts the focus on the tabs and presses a key there.
    void PressOnTabs(platform::UINT key, unsigned modifiers = 0);
    // The tab captions, in order, and the tab in front.
    std::vector<platform::CString> Tabs() const;
    int CurrentTab() const;
    bool TabsHaveFocus() const;

private:
    platform::CPropertySheet& sheet_;
};

} // namespace ambrel::test_support
