// The test driver's user actions on the Win32 backend: the input messages the system queues
// for a key press or a click, handled as a dialog's modal loop handles them (the key filter hook
// and the dialog manager first), so the windows' key filters and the dialog manager see every
// key as in the program. Posted messages need no input focus from the X server under Wine.
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "platform/win32/dialog_window.h"
#include "platform/win32/key_filter_hook.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"
#include "settings/system_text.h"

namespace ambrel::test_support {
namespace {

// How long the desktop may take over what it does asynchronously (under Wine, the X server
// and the window manager decide on activation).
constexpr ULONGLONG kDesktopTimeoutMs = 10000;

::HWND Handle(platform::HWND window) { return reinterpret_cast<::HWND>(window); }

::HWND ControlWindow(const platform::CDialog& window, int id) {
    const platform::CWnd* control = window.GetDlgItem(id);
    const ::HWND handle = control ? Handle(control->GetSafeHwnd()) : nullptr;
    EXPECT_NE(handle, nullptr) << "no control " << id;
    return handle;
}

// As a dialog's modal loop: IsDialogMessageW runs the key filter hook (MSGF_DIALOGBOX) and the
// dialog manager of the message's top-level dialog, and translates and dispatches the rest.
void ProcessEvents() {
    ::MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        const ::HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root && platform::DialogWindow::Of(root) && IsDialogMessageW(root, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Pumps until `done` holds, waiting for input in between; false once the time is up.
template <class Condition>
bool ProcessEventsUntil(Condition done) {
    const ULONGLONG deadline = GetTickCount64() + kDesktopTimeoutMs;
    for (;;) {
        ProcessEvents();
        if (done()) {
            return true;
        }
        if (GetTickCount64() >= deadline) {
            return false;
        }
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// Where the keyboard's messages go: the focused window, else the active one.
::HWND KeyboardTarget() {
    const ::HWND focused = GetFocus();
    return focused ? focused : GetActiveWindow();
}

bool IsExtendedKey(UINT key) { return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE; }

// A key message's data: repeat count 1, the scan code, the extended-key flag of the
// navigation block, Alt held, and for a release the previous and transition states.
LPARAM KeyData(UINT key, bool alt, bool release) {
    LPARAM data = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    if (IsExtendedKey(key)) {
        data |= LPARAM{1} << 24;
    }
    if (alt) {
        data |= LPARAM{1} << 29;
    }
    if (release) {
        data |= LPARAM{3} << 30;
    }
    return data;
}

// A menu loop that the keys of an action start (the menu bar armed by a lone Alt, a menu
// dropped by its mnemonic) runs inside the dispatch of a key until the user ends it: the driver
// ends it from a thread timer, which the loop dispatches, and notes that it ran. What the last
// action did; the next one starts afresh.
bool gMenuWasActive = false;

bool InMenuMode() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
}

void CALLBACK EndMenuLoop(::HWND, UINT, UINT_PTR, DWORD) {
    if (InMenuMode()) {
        gMenuWasActive = true;
        EndMenu();
    }
}

class MenuLoopWatch {
public:
    MenuLoopWatch() : timer_(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, EndMenuLoop)) { gMenuWasActive = false; }
    ~MenuLoopWatch() { KillTimer(nullptr, timer_); }
    MenuLoopWatch(const MenuLoopWatch&) = delete;
    MenuLoopWatch& operator=(const MenuLoopWatch&) = delete;

private:
    UINT_PTR timer_;
};

// The keyboard of one key press: each transition is posted to the focused window as the
// system queues it and handled, with the system's key state showing the keys held then (which
// GetKeyState, the key filter, the dialog manager and TranslateMessage read). The key state
// before the press comes back afterwards.
class Keyboard {
public:
    Keyboard() {
        GetKeyboardState(before_);
        std::copy(std::begin(before_), std::end(before_), held_);
    }
    ~Keyboard() { SetKeyboardState(before_); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void Press(UINT key, unsigned modifiers) {
        const MenuLoopWatch menus;
        for (const auto& [modifier, modifierKey] : kModifierKeys) {
            if (modifiers & modifier) {
                Transition(modifierKey, true);
            }
        }
        Transition(key, true);
        // The modifiers are let go before the key, as a quick hand (and xdotool) lets go of them:
        // the window then hears Alt go up while the key is still down, with nothing between Alt's
        // press and its release but the key's own press.
        for (auto at = std::rbegin(kModifierKeys); at != std::rend(kModifierKeys); ++at) {
            if (modifiers & at->first) {
                Transition(at->second, false);
            }
        }
        Transition(key, false);
    }

private:
    static constexpr std::pair<unsigned, UINT> kModifierKeys[] = {
        {FSHIFT, VK_SHIFT}, {FCONTROL, VK_CONTROL}, {FALT, VK_MENU}};

    static UINT LeftKeyOf(UINT key) {
        switch (key) {
        case VK_SHIFT:
            return VK_LSHIFT;
        case VK_CONTROL:
            return VK_LCONTROL;
        case VK_MENU:
            return VK_LMENU;
        default:
            return key;
        }
    }

    void Transition(UINT key, bool down) {
        const BYTE state = down ? 0x80 : 0;
        held_[key] = state;
        held_[LeftKeyOf(key)] = state;
        SetKeyboardState(held_);
        const bool alt = key == VK_MENU || (held_[VK_MENU] & 0x80);
        // With Alt and without Ctrl, a key is the system's (menus, Alt+F4); Alt's own release only
        // when nothing was pressed since it went down, as the system reports it.
        const bool system = key == VK_MENU && !down ? lastPressed_ == VK_MENU : alt && !(held_[VK_CONTROL] & 0x80);
        if (down) {
            lastPressed_ = key;
        }
        const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
        if (const ::HWND target = KeyboardTarget()) {
            PostMessageW(target, message, key, KeyData(key, alt, !down));
        }
        ProcessEvents();
    }

    BYTE before_[256] = {};
    BYTE held_[256] = {};
    UINT lastPressed_ = 0;
};

// Types one UTF-16 unit: the keys that make it on the keyboard's layout, or the character alone
// where no key (or only an AltGr combination) makes it.
void TypeCharacter(wchar_t character) {
    const SHORT keys = VkKeyScanW(character);
    const BYTE shiftState = HIBYTE(keys); // 1 Shift, 2 Ctrl, 4 Alt
    if (keys == -1 || (shiftState & 6) != 0) {
        if (const ::HWND target = KeyboardTarget()) {
            PostMessageW(target, WM_CHAR, character, 1);
        }
        ProcessEvents();
        return;
    }
    Keyboard().Press(LOBYTE(keys), (shiftState & 1) ? FSHIFT : 0u);
}

// Puts the focus on `control` as the dialog manager does when a user tabs to it, so the default
// push button follows; an edit box's caret goes after its text, where a user clicks to type on,
// rather than selecting all of it as the dialog manager does. False when the control does not
// have the focus then (a disabled one takes none, and so no keys).
bool Focus(::HWND control, bool edit) {
    if (!control || !IsWindowEnabled(control)) {
        return false;
    }
    if (GetFocus() != control) {
        SendMessageW(GetAncestor(control, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
        if (edit) {
            const int end = GetWindowTextLengthW(control);
            SendMessageW(control, EM_SETSEL, end, end);
        }
        ProcessEvents();
    }
    const ::HWND focused = GetFocus();
    return focused == control || IsChild(control, focused);
}

// A left click at `at` (client coordinates) as the control's window receives it, its press
// being `press` (the second of a double click is WM_LBUTTONDBLCLK). Like the system, which gives
// no mouse input to a disabled or hidden window, a click there does nothing.
void ClickAt(::HWND control, POINT at, UINT press = WM_LBUTTONDOWN) {
    if (!control || !IsWindowVisible(control) || !IsWindowEnabled(control)) {
        return;
    }
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageW(control, press, MK_LBUTTON, where);
    PostMessageW(control, WM_LBUTTONUP, 0, where);
    ProcessEvents();
}

POINT CentreOf(const RECT& area) { return {(area.left + area.right) / 2, (area.top + area.bottom) / 2}; }

// The control of `dialog` that holds the keyboard focus (itself, or a window inside it); nullptr
// when the focus is elsewhere. A control of a sheet's page is the page's, not the sheet's.
::HWND FocusedControlOf(::HWND dialog) {
    for (::HWND window = GetFocus(); window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);) {
        const ::HWND parent = GetAncestor(window, GA_PARENT);
        if (platform::DialogWindow::Of(parent)) {
            return parent == dialog ? window : nullptr;
        }
        window = parent;
    }
    return nullptr;
}

std::wstring MenuText(::HMENU menu, int position) {
    const int length = GetMenuStringW(menu, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetMenuStringW(menu, static_cast<UINT>(position), text.data(), length + 1, MF_BYPOSITION)));
    return text;
}

struct MenuItemState {
    bool separator;
    bool enabled;
};

MenuItemState StateOf(::HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    return {(info.fType & MFT_SEPARATOR) != 0, (info.fState & MFS_DISABLED) == 0};
}

struct MenuItemAt {
    ::HMENU menu = nullptr;
    int position = -1;
};

// Opens the menus along `path` as a user does: the window hears of each popup before it
// opens (WM_INITMENUPOPUP, on which it fills a submenu of its own). The last item, or none when
// an item on the way is missing (the test fails).
MenuItemAt OpenAlong(const platform::CDialog& window, std::initializer_list<std::string_view> path) {
    const ::HWND handle = Handle(window.GetSafeHwnd());
    ::HMENU menu = handle ? GetMenu(handle) : nullptr;
    if (!menu) {
        ADD_FAILURE() << "the window has no menu";
        return {};
    }
    MenuItemAt item;
    for (std::string_view text : path) {
        if (item.menu) {
            menu = GetSubMenu(item.menu, item.position);
            if (!menu) {
                ADD_FAILURE() << "menu item \"" << platform::Utf8FromWide(MenuText(item.menu, item.position))
                              << "\" opens no menu";
                return {};
            }
            SendMessageW(handle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(item.position, FALSE));
            ProcessEvents();
        }
        const int count = GetMenuItemCount(menu);
        item = {menu, -1};
        for (int position = 0; position < count && item.position < 0; ++position) {
            if (!StateOf(menu, position).separator && platform::Utf8FromWide(MenuText(menu, position)) == text) {
                item.position = position;
            }
        }
        if (item.position < 0) {
            ADD_FAILURE() << "no menu item \"" << text << "\"";
            return {};
        }
    }
    return item;
}

// The action awaiting the next modal window, and the thread timer that looks for the window
// from whichever loop runs then (the modal run's own dispatches a thread timer's ticks too).
struct AwaitedModal {
    std::function<void(platform::CDialog&)> act;
    UINT_PTR timer = 0;
    ULONGLONG deadline = 0;
};
AwaitedModal gAwaited;

// The modal window of the layer that shows and is active; under Wine also the foreground
// window, which it becomes once the X server has given it the focus. nullptr while none is.
platform::DialogWindow* ActiveModal() {
    const ::HWND active = GetActiveWindow();
    platform::DialogWindow* dialog = platform::DialogWindow::Of(active);
    return dialog && dialog->modal_ && IsWindowVisible(active) && GetForegroundWindow() == active ? dialog : nullptr;
}

// A user has let go of every key before going on in a window that opened: the action that
// opened it may still hold its keys down (Ctrl of Ctrl+F), which would change what `act` types.
void ReleaseHeldKeys() {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    for (BYTE& key : keys) {
        key &= 0x01; // the toggles (Caps Lock) stay as they are
    }
    SetKeyboardState(keys);
}

void CALLBACK LookForModal(::HWND, UINT, UINT_PTR timer, DWORD) {
    // A tick of a timer already killed (the action's own pumping may dispatch one).
    if (timer != gAwaited.timer) {
        return;
    }
    platform::DialogWindow* dialog = ActiveModal();
    // Under Wine activation comes some time after the window shows: looked for again next tick.
    if (!dialog && GetTickCount64() < gAwaited.deadline) {
        return;
    }
    // Killed before `act` runs: its pumping may dispatch the timer again, and it may await a
    // window of its own.
    KillTimer(nullptr, timer);
    const std::function<void(platform::CDialog&)> act = std::exchange(gAwaited, {}).act;
    if (!dialog) {
        ADD_FAILURE() << "no modal window opened";
        return;
    }
    ReleaseHeldKeys();
    act(dialog->owner_);
}

// An action awaiting a modal window that never came ends with its test: it must not run on a
// window of a later one.
class ForgetAwaitedModal : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (gAwaited.timer) {
            KillTimer(nullptr, gAwaited.timer);
        }
        gAwaited = {};
    }
};

// The caption of tab `index` of a tab control, as the control holds it.
std::wstring TabText(::HWND tabs, int index) {
    wchar_t text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

} // namespace

struct Desktop::State {
    // Every key passes the windows' key filters, as in the program's modal loops.
    platform::KeyFilterHook keys;
};

Desktop::Desktop(int&, char**) : state_(std::make_unique<State>()) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetAwaitedModal);
}

Desktop::~Desktop() = default;

bool ShowAndActivate(platform::CWnd& window) {
    const ::HWND handle = Handle(window.GetSafeHwnd());
    if (!handle) {
        return false;
    }
    ShowWindow(handle, SW_SHOW);
    SetForegroundWindow(handle);
    return ProcessEventsUntil([handle] { return GetActiveWindow() == handle && GetForegroundWindow() == handle; });
}

std::string ClipboardText() {
    // Wine's clipboard manager may hold the clipboard for a moment.
    if (!ProcessEventsUntil([] { return OpenClipboard(nullptr) != FALSE; })) {
        ADD_FAILURE() << "the clipboard stays closed";
        return {};
    }
    std::wstring text;
    if (const auto data = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT))) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return Utf8FromWide(text);
}

void WhenModalOpens(std::function<void(platform::CDialog& window)> act) {
    if (gAwaited.timer) {
        ADD_FAILURE() << "a modal window is still awaited";
        KillTimer(nullptr, gAwaited.timer);
    }
    // Not waited for here: the action that opens the window comes after this call.
    gAwaited = {std::move(act), SetTimer(nullptr, 0, USER_TIMER_MINIMUM, LookForModal),
                GetTickCount64() + kDesktopTimeoutMs};
    if (!gAwaited.timer) {
        ADD_FAILURE() << "no timer to look for the modal window";
        gAwaited = {};
    }
}

void WindowDriver::Type(int id, std::string_view text) {
    if (Focus(ControlWindow(window_, id), KindOf(id) == platform::ControlKind::Edit)) {
        for (const wchar_t character : platform::WideFromUtf8(text)) {
            TypeCharacter(character);
        }
    }
}

void WindowDriver::Retype(int id, std::string_view text) {
    // Navigation keys pass every key filter; Ctrl+A would type a character some boxes drop.
    Press(id, VK_HOME);
    Press(id, VK_END, FSHIFT);
    Press(id, VK_DELETE);
    Type(id, text);
}

void WindowDriver::Click(int id) {
    if (const ::HWND control = ControlWindow(window_, id)) {
        RECT client{};
        GetClientRect(control, &client);
        ClickAt(control, CentreOf(client));
    }
}

void WindowDriver::DoubleClick(int id) {
    if (const ::HWND control = ControlWindow(window_, id)) {
        RECT client{};
        GetClientRect(control, &client);
        ClickAt(control, CentreOf(client));
        // The system reports the second press as a double click to a class that asks for them.
        const bool doubleClicks = (GetClassLongPtrW(control, GCL_STYLE) & CS_DBLCLKS) != 0;
        ClickAt(control, CentreOf(client), doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
    }
}

void WindowDriver::Press(int id, platform::UINT key, unsigned modifiers) {
    if (Focus(ControlWindow(window_, id), KindOf(id) == platform::ControlKind::Edit)) {
        Keyboard().Press(key, modifiers);
    }
}

void WindowDriver::PressOnFocus(platform::UINT key, unsigned modifiers) {
    ASSERT_NE(GetFocus(), nullptr) << "no control has the focus";
    Keyboard().Press(key, modifiers);
}

ScreenRect WindowDriver::PlaceOnScreen(int id) const {
    RECT place{};
    if (!GetWindowRect(ControlWindow(window_, id), &place)) {
        ADD_FAILURE() << "no control " << id;
    }
    return {place.left, place.top, place.right, place.bottom};
}

bool WindowDriver::ReadsLeftToRight(int id) const {
    const ::HWND control = ControlWindow(window_, id);
    return control && !(GetWindowLongPtrW(control, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING));
}

bool WindowDriver::HasFocus(int id) const {
    const ::HWND control = ControlWindow(window_, id);
    return control && FocusedControlOf(Handle(window_.GetSafeHwnd())) == control;
}

int WindowDriver::Focused() const {
    const ::HWND control = FocusedControlOf(Handle(window_.GetSafeHwnd()));
    const int id = control ? GetDlgCtrlID(control) : platform::kNoControlId;
    // Only a control the window knows by its number (not the sheet's tabs, say).
    const platform::CWnd* known = window_.GetDlgItem(id);
    return known && Handle(known->GetSafeHwnd()) == control ? id : platform::kNoControlId;
}

void WindowDriver::ClickEntry(int id, std::string_view entry) {
    ASSERT_EQ(KindOf(id), platform::ControlKind::ListBox) << "control " << id << " is no list";
    const std::vector<platform::CString> entries = Entries(id);
    const auto found = std::ranges::find(entries, entry);
    ASSERT_NE(found, entries.end()) << "no entry \"" << entry << "\" in control " << id;
    const ::HWND list = ControlWindow(window_, id);
    const auto index = static_cast<WPARAM>(found - entries.begin());
    RECT item{}, client{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    GetClientRect(list, &client);
    // Scrolled into view first, as a user does.
    if (item.top < client.top || item.bottom > client.bottom) {
        SendMessageW(list, LB_SETTOPINDEX, index, 0);
        SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    }
    ClickAt(list, CentreOf(item));
}

void WindowDriver::ClickCheckBox(int id, std::string_view entry) {
    ASSERT_EQ(KindOf(id), platform::ControlKind::ListView) << "control " << id << " is no list view";
    const ::HWND list = ControlWindow(window_, id);
    const std::wstring text = platform::WideFromUtf8(entry);
    LVFINDINFOW find{};
    find.flags = LVFI_STRING;
    find.psz = text.c_str();
    const auto index = static_cast<int>(SendMessageW(list, LVM_FINDITEMW, WPARAM(-1), reinterpret_cast<LPARAM>(&find)));
    ASSERT_GE(index, 0) << "no item \"" << entry << "\" in control " << id;
    // Scrolled into view first, as a user does.
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
    RECT item{};
    item.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // The box is where the list's own hit test says the item's state image is.
    LVHITTESTINFO hit{};
    hit.pt.y = (item.top + item.bottom) / 2;
    for (hit.pt.x = item.left; hit.pt.x < item.right; ++hit.pt.x) {
        if (SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == index &&
            (hit.flags & LVHT_ONITEMSTATEICON)) {
            ClickAt(list, hit.pt);
            return;
        }
    }
    ADD_FAILURE() << "item \"" << entry << "\" of control " << id << " shows no check box";
}

void WindowDriver::ChooseMenu(std::initializer_list<std::string_view> path) {
    const MenuItemAt item = OpenAlong(window_, path);
    if (!item.menu) {
        return;
    }
    const std::string text = platform::Utf8FromWide(MenuText(item.menu, item.position));
    ASSERT_TRUE(StateOf(item.menu, item.position).enabled) << "menu item \"" << text << "\" is disabled";
    const UINT command = GetMenuItemID(item.menu, item.position);
    ASSERT_NE(command, static_cast<UINT>(-1)) << "menu item \"" << text << "\" opens a menu";
    // The system posts the command once the menu has closed.
    PostMessageW(Handle(window_.GetSafeHwnd()), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    ProcessEvents();
}

bool WindowDriver::MenuIsActive() const { return gMenuWasActive || InMenuMode(); }

std::vector<MenuEntry> WindowDriver::MenuEntries(std::initializer_list<std::string_view> path) const {
    std::vector<MenuEntry> entries;
    const MenuItemAt item = OpenAlong(window_, path);
    const ::HMENU menu = item.menu ? GetSubMenu(item.menu, item.position) : nullptr;
    if (!menu) {
        ADD_FAILURE() << "no menu there";
        return entries;
    }
    SendMessageW(Handle(window_.GetSafeHwnd()), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                 MAKELPARAM(item.position, FALSE));
    ProcessEvents();
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const MenuItemState state = StateOf(menu, position);
        entries.push_back(state.separator ? MenuEntry{"", false}
                                          : MenuEntry{platform::Utf8FromWide(MenuText(menu, position)), state.enabled});
    }
    return entries;
}

void WindowDriver::RequestClose() {
    // What Wine makes of the window manager's close request, as the title bar's button does.
    if (const ::HWND handle = Handle(window_.GetSafeHwnd())) {
        PostMessageW(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        ProcessEvents();
    }
}

void SheetDriver::ClickTab(int index) {
    const ::HWND tabs = Handle(sheet_.GetTabControl());
    RECT tab{};
    ASSERT_TRUE(tabs && SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab)))
        << "no tab " << index;
    ClickAt(tabs, CentreOf(tab));
}

void SheetDriver::PressOnTabs(platform::UINT key, unsigned modifiers) {
    const ::HWND tabs = Handle(sheet_.GetTabControl());
    ASSERT_NE(tabs, nullptr) << "the sheet has no tabs";
    if (Focus(tabs, false)) {
        Keyboard().Press(key, modifiers);
    }
}

std::vector<platform::CString> SheetDriver::Tabs() const {
    std::vector<platform::CString> captions;
    const ::HWND tabs = Handle(sheet_.GetTabControl());
    const int count = tabs ? static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
    for (int index = 0; index < count; ++index) captions.push_back(platform::Utf8FromWide(TabText(tabs, index)));
    return captions;
}

int SheetDriver::CurrentTab() const {
    const ::HWND tabs = Handle(sheet_.GetTabControl());
    return tabs ? static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) : -1;
}

bool SheetDriver::TabsHaveFocus() const {
    const ::HWND tabs = Handle(sheet_.GetTabControl());
    return tabs && GetFocus() == tabs;
}

namespace {

// Measures text in a control's own font.
class ControlText {
public:
    explicit ControlText(::HWND control) : control_(control), dc_(GetDC(control)) {
        old_ = SelectObject(dc_, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    }
    ~ControlText() {
        SelectObject(dc_, old_);
        ReleaseDC(control_, dc_);
    }
    ControlText(const ControlText&) = delete;
    ControlText& operator=(const ControlText&) = delete;

    HDC Context() const { return dc_; }
    int AverageCharWidth() const {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics.tmAveCharWidth;
    }
    int Width(const std::wstring& text) const {
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    // The rectangle the text takes written as a label writes it, wrapped at `width`.
    RECT Wrapped(const std::wstring& text, int width, UINT format) const {
        RECT rect{0, 0, width, 0};
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT | DT_WORDBREAK);
        return rect;
    }

private:
    ::HWND control_;
    HDC dc_;
    HGDIOBJ old_;
};

std::wstring ClassOf(::HWND control) {
    wchar_t name[64] = {};
    GetClassNameW(control, name, 64);
    return name;
}

std::wstring TextOf(::HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring WithoutMnemonics(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

// The tabs of tab control `tabs` that do not show their caption whole: a tab narrower than its
// caption with the control's padding, or one that ends past the control's right edge (the row
// then scrolls, and the tab is hidden behind its end).
void NoteCutTabs(::HWND tabs, std::vector<std::string>& cut) {
    RECT client{};
    GetClientRect(tabs, &client);
    const ControlText measure(tabs);
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        const std::wstring text = TabText(tabs, index);
        RECT tab{};
        SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
        const std::wstring caption = WithoutMnemonics(text);
        // The control's default padding: 6 pixels on each side of the caption.
        if (measure.Width(caption) + 2 * 6 > tab.right - tab.left || tab.right > client.right) {
            cut.push_back("tab \"" + platform::Utf8FromWide(text) + "\"");
        }
    }
}

// The items of the window's menu bar that do not stand in one row across the window: the system
// wraps a bar that runs out of room onto a second row, which takes that room from the window's
// controls. (A menu that drops from the bar is as wide as its widest item.)
void NoteCutMenuBar(::HWND window, std::vector<std::string>& cut) {
    const ::HMENU bar = GetMenu(window);
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT first{};
    for (int position = 0; bar && position < GetMenuItemCount(bar); ++position) {
        RECT item{};
        if (!GetMenuItemRect(window, bar, static_cast<UINT>(position), &item)) {
            continue;
        }
        if (position == 0) {
            first = item;
        }
        if (item.top != first.top || item.right > frame.right) {
            cut.push_back("menu item \"" + platform::Utf8FromWide(MenuText(bar, position)) + "\"");
        }
    }
}

// What of `control`'s text does not fit where the control writes it, as the dialog manager's
// controls lay it out: a label wraps at its width and cuts what runs past its height, a button
// writes its caption inside its edges or beside its mark, a group box its title inside its frame
// a character's width from each side, a drop-down list's box beside its button, a list in columns
// each item in its column beside its check box, a tab control each caption in its tab.
void NoteCut(::HWND control, std::vector<std::string>& cut) {
    const auto note = [&cut](const char* kind, const std::wstring& text) {
        cut.push_back(std::string(kind) + " \"" + platform::Utf8FromWide(text) + "\"");
    };
    RECT client{};
    GetClientRect(control, &client);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const std::wstring kind = ClassOf(control);
    const ControlText measure(control);
    if (kind == L"Static") {
        const LONG_PTR type = style & SS_TYPEMASK;
        const std::wstring text = TextOf(control);
        if ((type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) && !text.empty()) {
            const UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
            const RECT written = measure.Wrapped(text, client.right, format);
            // A label in a larger font than its height (the Result Format preview) still shows
            // its one line from the top; a line it wraps onto below its height is lost.
            const LONG line = measure.Wrapped(text, client.right, format | DT_SINGLELINE).bottom;
            if (written.right > client.right || written.bottom > std::max(client.bottom, line)) {
                note("label", text);
            }
        }
    } else if (kind == L"Button") {
        const LONG_PTR type = style & BS_TYPEMASK;
        const std::wstring caption = WithoutMnemonics(TextOf(control));
        int room = 0;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            room = client.right - 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
        } else if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON ||
                   type == BS_RADIOBUTTON) {
            // The button writes its caption after its mark (12 pixels and one at 96 dots an
            // inch) and half a digit's width of space.
            room =
                client.right - (12 * GetDeviceCaps(measure.Context(), LOGPIXELSX) / 96 + 1) - measure.Width(L"0") / 2;
        } else if (type == BS_GROUPBOX) {
            room = client.right - 2 * measure.AverageCharWidth();
        } else {
            return;
        }
        if (!caption.empty() && measure.Width(caption) > room) {
            note(type == BS_GROUPBOX ? "group box" : "button", caption);
        }
    } else if (kind == L"ComboBox") {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (!GetComboBoxInfo(control, &info)) {
            return;
        }
        const int room = info.rcItem.right - info.rcItem.left;
        const int count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
        for (int entry = 0; entry < count; ++entry) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(control, CB_GETLBTEXTLEN, entry, 0)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                SendMessageW(control, CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(text.data()))));
            if (measure.Width(text) > room) {
                note("drop-down list entry", text);
            }
        }
    } else if (kind == WC_TABCONTROLW) {
        NoteCutTabs(control, cut);
    } else if (kind == WC_LISTVIEWW) {
        const int count = static_cast<int>(SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
        for (int item = 0; item < count; ++item) {
            std::wstring text(256, L'\0');
            LVITEMW request{};
            request.pszText = text.data();
            request.cchTextMax = static_cast<int>(text.size());
            text.resize(static_cast<std::size_t>(
                SendMessageW(control, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&request))));
            RECT bounds{};
            bounds.left = LVIR_BOUNDS;
            SendMessageW(control, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&bounds));
            RECT label{};
            label.left = LVIR_LABEL;
            SendMessageW(control, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&label));
            const int written =
                static_cast<int>(SendMessageW(control, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
            // The column cuts its item: what comes before the label, then the text inset on
            // both sides.
            const int column = static_cast<int>(SendMessageW(control, LVM_GETCOLUMNWIDTH, 0, 0));
            if (label.left - bounds.left + written + 2 * GetSystemMetrics(SM_CXEDGE) > column) {
                note("list item", text);
            }
        }
    }
}

} // namespace

namespace {

// The visible controls of the window under test, in the system's order; none (and a failed
// expectation) when it has no window.
std::vector<::HWND> VisibleControlsOf(const platform::CDialog& window) {
    std::vector<::HWND> controls;
    const ::HWND handle = Handle(window.GetSafeHwnd());
    EXPECT_NE(handle, nullptr);
    if (!handle) {
        return controls;
    }
    EnumChildWindows(
        handle,
        [](::HWND control, LPARAM found) -> BOOL {
            if (IsWindowVisible(control)) {
                reinterpret_cast<std::vector<::HWND>*>(found)->push_back(control);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    return controls;
}

} // namespace

std::vector<std::string> WindowDriver::CutTexts() const {
    std::vector<std::string> cut;
    for (const ::HWND control : VisibleControlsOf(window_)) {
        NoteCut(control, cut);
    }
    if (const ::HWND window = Handle(window_.GetSafeHwnd())) {
        NoteCutMenuBar(window, cut);
    }
    return cut;
}

std::vector<std::string> WindowDriver::Captions() const {
    std::vector<std::string> captions;
    for (const ::HWND control : VisibleControlsOf(window_)) {
        const std::wstring kind = ClassOf(control);
        const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
        const bool label = kind == L"Static" && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
        const std::wstring text = TextOf(control);
        if ((label || kind == L"Button") && !text.empty()) {
            captions.push_back(platform::Utf8FromWide(text));
        }
    }
    return captions;
}

} // namespace ambrel::test_support
