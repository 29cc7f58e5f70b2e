// The Win32 backend's contracts with the windows, on real system dialogs and controls under
// Wine: the text at the system's boundary, the templates as the system reads them, the lists'
// order and selection rules, which changes notify, radio groups and the property sheet's lazy
// pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/contrast.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/layout_direction.h"
#include "platform/menu.h"
#include "platform/property_sheet.h"
#include "platform/services.h"
#include "platform/win32/key_filter_hook.h"
#include "platform/win32/win32_text.h"
#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"
#include "text/windows1252.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {
namespace {

// Control numbers of kTestDialog. The first two radio buttons form one group; the third carries
// kGroup and so starts another.
constexpr int IDC_COMBO = 101, IDC_LIST = 102, IDC_EDIT = 103, IDC_FIRST_RADIO = 104, IDC_SECOND_RADIO = 105,
              IDC_THIRD_RADIO = 106, IDC_HIDDEN_DEFAULT = 107, IDC_PLAIN_LIST = 108;

// clang-format off
const DialogTemplate kTestDialog{
    900, "Backend test", 200, 120, "MS Sans Serif", 8, nullptr, false,
    {
        {IDC_COMBO, ControlKind::ComboBox, "", 5, 5, 90, 60, kSorted | kVScroll | kTabStop},
        {IDC_LIST, ControlKind::ListBox, "", 5, 25, 90, 40, kSorted | kNotify | kBorder | kVScroll | kTabStop},
        {IDC_PLAIN_LIST, ControlKind::ListBox, "", 100, 25, 90, 40, kBorder | kTabStop},
        {IDC_EDIT, ControlKind::Edit, "", 5, 70, 90, 14, kAutoHScroll | kBorder | kTabStop},
        {IDC_FIRST_RADIO, ControlKind::RadioButton, "One", 100, 5, 40, 10, kGroup | kTabStop},
        {IDC_SECOND_RADIO, ControlKind::RadioButton, "Two", 100, 15, 40, 10},
        {IDC_THIRD_RADIO, ControlKind::RadioButton, "Three", 140, 5, 40, 10, kGroup},
        {IDC_HIDDEN_DEFAULT, ControlKind::PushButton, "Default", 150, 90, 40, 14, kDefault | kHidden | kDisabled},
    }};
// clang-format on

// A dialog that records the notifications it receives, in order.
class RecordingDialog : public CDialog {
public:
    RecordingDialog() : CDialog(kTestDialog) {}
    // The window goes while `notices` and this class's OnWndMsg still exist, so a message sent
    // during the destruction still finds a whole object.
    ~RecordingDialog() override { DestroyWindow(); }
    bool OnWndMsg(const WindowMessage& message, LRESULT& result) override {
        // Commands with id 0 are left out of the record. Recorded or not, the message goes on to
        // CDialog, so the dialog behaves as it would without the recording.
        if (message.message == WM_COMMAND && message.id != 0) {
            notices.push_back({message.id, message.code});
        }
        return CDialog::OnWndMsg(message, result);
    }
    // The defaulted comparison lets a test compare the whole vector, so a missing, extra or
    // misordered notification fails.
    struct Notice {
        int id;
        int code;
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> notices;
};

::HWND Handle(const CWnd* control) { return reinterpret_cast<::HWND>(control ? control->GetSafeHwnd() : nullptr); }

// Gives each test a newly created dialog with an empty record. A failed Create is a fatal failure
// in SetUp, which keeps the test body from running on a dialog without a window.
class BackendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    // Attaches `wrapper` to control `id` and returns the same wrapper, so a call can be chained
    // onto it. The id must be one of the dialog's controls, because the result of GetDlgItem is
    // dereferenced.
    template <class Wrapper>
    Wrapper& Bind(Wrapper& wrapper, int id) {
        wrapper.Attach(dialog.GetDlgItem(id)->GetSafeHwnd());
        return wrapper;
    }
    RecordingDialog dialog;
};

TEST(Win32TextTest, EveryCharacterCrossesToUtf16AndBack) {
    // Each character of Windows-1252, Cyrillic and Japanese, and one beyond U+FFFF (a pair).
    std::string utf8;
    for (int byte = 1; byte < 256; ++byte) {
        utf8 += Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
    }
    utf8 += "Масса 長さ \U0001F600";
    const std::wstring wide = WideFromUtf8(utf8);
    EXPECT_EQ(wide[0x80 - 1], L'\u20AC'); // the euro sign
    EXPECT_EQ(wide[0xE4 - 1], L'\u00E4');
    EXPECT_EQ(wide.substr(255), L"\u041C\u0430\u0441\u0441\u0430 \u9577\u3055 \U0001F600");
    EXPECT_EQ(Utf8FromWide(wide), utf8);
    // What is not UTF-8, and a lone surrogate, become the replacement character.
    EXPECT_EQ(WideFromUtf8("a\xFF"
                           "b"),
              L"a\uFFFDb");
    EXPECT_EQ(Utf8FromWide(std::wstring{L'a', wchar_t(0xD800), L'b'}), "a\uFFFDb");
}

TEST_F(BackendTest, TheSystemBuildsTheControlsTheTemplateAsksFor) {
    const auto style = [this](int id) { return GetWindowLongPtrW(Handle(dialog.GetDlgItem(id)), GWL_STYLE); };
    // A sorted list is sorted by the backend in the program's own order: the system's sorting
    // follows the system's locale, not the program's language.
    EXPECT_EQ(style(IDC_COMBO) & (CBS_DROPDOWNLIST | CBS_SORT), CBS_DROPDOWNLIST);
    EXPECT_EQ(style(IDC_LIST) & (LBS_SORT | LBS_NOTIFY), LBS_NOTIFY);
    EXPECT_EQ(style(IDC_PLAIN_LIST) & (LBS_SORT | LBS_NOTIFY), 0);
    EXPECT_EQ(style(IDC_HIDDEN_DEFAULT) & (WS_VISIBLE | WS_DISABLED | BS_DEFPUSHBUTTON),
              WS_DISABLED | BS_DEFPUSHBUTTON);
    EXPECT_TRUE(style(IDC_FIRST_RADIO) & WS_GROUP);
    EXPECT_FALSE(style(IDC_SECOND_RADIO) & WS_GROUP);
    wchar_t name[32] = {};
    GetClassNameW(Handle(dialog.GetDlgItem(IDC_COMBO)), name, 32);
    EXPECT_STREQ(name, L"ComboBox");
    // In dialog units of the template's font: the edit box is as wide as the combo box.
    RECT combo{}, edit{};
    GetWindowRect(Handle(dialog.GetDlgItem(IDC_COMBO)), &combo);
    GetWindowRect(Handle(dialog.GetDlgItem(IDC_EDIT)), &edit);
    EXPECT_EQ(combo.right - combo.left, edit.right - edit.left);
    EXPECT_EQ(combo.left, edit.left);
}

TEST_F(BackendTest, SortedListsIgnoreLetterCaseAndSelectionRulesHold) {
    CComboBox combo;
    CListBox list;
    for (CListEntries* entries : std::initializer_list<CListEntries*>{&Bind(combo, IDC_COMBO), &Bind(list, IDC_LIST)}) {
        SCOPED_TRACE(entries == &combo ? "combo box" : "list box");
        for (const char* text : {"beta", "Alpha", "gamma", "Ärger"}) {
            entries->AddString(text);
        }
        EXPECT_EQ(entries->GetCount(), 4);
        EXPECT_EQ(entries->GetItemText(0), "Alpha");
        EXPECT_EQ(entries->GetItemText(1), "Ärger"); // Ä sorts among the A's
        EXPECT_EQ(entries->GetItemText(2), "beta");
        EXPECT_EQ(entries->GetItemText(9), "");
        EXPECT_EQ(entries->GetCurSel(), -1);
        EXPECT_EQ(entries->SetCurSel(2), 2);
        EXPECT_EQ(entries->GetCurSel(), 2);
        EXPECT_EQ(entries->SetCurSel(9), -1);
        EXPECT_EQ(entries->GetCurSel(), -1);
        EXPECT_EQ(entries->FindStringExact(-1, "GAMMA"), 3);
        EXPECT_EQ(entries->FindStringExact(-1, "gam"), -1);
        EXPECT_EQ(entries->DeleteString(7), -1);
        EXPECT_EQ(entries->DeleteString(0), 3);
        entries->ResetContent();
        EXPECT_EQ(entries->GetCount(), 0);
    }
    // Adding, selecting and deleting by program notify nobody.
    EXPECT_TRUE(dialog.notices.empty());
}

// The order is the program's own, whatever the system's locale: Latin with a hyphen before a
// letter, Cyrillic by its alphabet with ё beside е, hiragana before katakana by code point.
TEST_F(BackendTest, SortedListsFollowTheProgramsOrderInEveryScript) {
    CComboBox combo;
    CListBox list;
    CListBox plain;
    const std::vector<CString> added = {"Ель", "coal", "Ёмкость", "グラム", "co-op", "Жидкость", "アール", "かい"};
    const std::vector<CString> sorted = {"co-op", "coal", "Ель", "Ёмкость", "Жидкость", "かい", "アール", "グラム"};
    for (CListEntries* entries : std::initializer_list<CListEntries*>{&Bind(combo, IDC_COMBO), &Bind(list, IDC_LIST),
                                                                      &Bind(plain, IDC_PLAIN_LIST)}) {
        for (const CString& text : added) entries->AddString(text);
        std::vector<CString> shown;
        for (int entry = 0; entry < entries->GetCount(); ++entry) shown.push_back(entries->GetItemText(entry));
        EXPECT_EQ(shown, entries == &plain ? added : sorted) << (entries == &combo ? "combo box" : "list box");
        entries->ResetContent();
    }
}

// The arrow keys move on from the entry a list shows selected, however its entries changed by
// program before (the system's lists move the selection, not their keyboard caret); with no
// selection Down takes the first entry, as in a freshly filled list.
TEST_F(BackendTest, TheArrowsMoveOnFromTheShownEntryAfterTheEntriesChanged) {
    RecordingDialog fresh;
    ASSERT_TRUE(fresh.Create());
    // Pressed as a user does: in the focused control.
    const auto press = [](CListEntries& entries, UINT key) {
        ::SetFocus(Handle(&entries));
        ::SendMessageW(Handle(&entries), WM_KEYDOWN, key, 0);
        return entries.GetItemText(entries.GetCurSel());
    };
    const auto fill = [](CListEntries& entries, std::initializer_list<const char*> texts) {
        for (const char* text : texts) entries.AddString(text);
    };
    for (int id : {IDC_COMBO, IDC_LIST}) {
        SCOPED_TRACE(id == IDC_COMBO ? "combo box" : "list box");
        CListEntries changed;
        CListEntries untouched;
        changed.Attach(dialog.GetDlgItem(id)->GetSafeHwnd());
        untouched.Attach(fresh.GetDlgItem(id)->GetSafeHwnd());
        fill(untouched, {"b", "d", "f", "a"});
        EXPECT_EQ(press(untouched, VK_DOWN), "a") << "a freshly filled list";

        fill(changed, {"b", "d", "f"});
        changed.SetCurSel(1);   // "d"
        changed.AddString("a"); // before it
        EXPECT_EQ(press(changed, VK_DOWN), "f");
        changed.SetCurSel(2);    // "d"
        changed.DeleteString(0); // before it
        EXPECT_EQ(press(changed, VK_UP), "b");
        changed.SetCurSel(-1);
        EXPECT_EQ(press(changed, VK_DOWN), "b") << "after the selection was cleared"; // b d f
        changed.SetCurSel(2);
        changed.ResetContent();
        fill(changed, {"b", "d", "f", "a"});
        EXPECT_EQ(press(changed, VK_DOWN), "a") << "after the list was emptied and filled again";
    }
}

TEST_F(BackendTest, EveryTextChangeOfAnEditBoxNotifiesUpdateThenChange) {
    CEdit edit;
    Bind(edit, IDC_EDIT).SetWindowText("12½");
    EXPECT_EQ(edit.GetWindowText(), "12½");
    const std::vector<RecordingDialog::Notice> expected = {{IDC_EDIT, EN_UPDATE}, {IDC_EDIT, EN_CHANGE}};
    EXPECT_EQ(dialog.notices, expected);
}

// The tool tip windows of this thread that hold a tool for `control`.
std::vector<::HWND> TipsHolding(::HWND control) {
    struct Search {
        ::HWND control;
        std::vector<::HWND> tips;
    } search{control, {}};
    const auto look = [](::HWND window, LPARAM data) -> ::BOOL {
        auto& found = *reinterpret_cast<Search*>(data);
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = GetParent(found.control);
        tool.uId = reinterpret_cast<UINT_PTR>(found.control);
        if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0 &&
            ::SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
            found.tips.push_back(window);
        }
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), look, reinterpret_cast<LPARAM>(&search));
    return search.tips;
}

std::string TipText(::HWND tip, ::HWND control) {
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    ::SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return Utf8FromWide(text);
}

// A tip's window is made when one of its controls first paints or the mouse first moves over
// it, with the tool, its text and the times set before; a tool added later goes into that window
// at once, and a control that has done neither has none.
TEST(ToolTipOnWin32Test, MadeWhenItsControlFirstPaintsOrTheMouseComes) {
    for (const UINT first : {UINT(WM_MOUSEMOVE), UINT(WM_PAINT)}) {
        SCOPED_TRACE(first == WM_PAINT ? "painted" : "mouse moved");
        RecordingDialog dialog;
        ASSERT_TRUE(dialog.Create());
        const ::HWND control = Handle(dialog.GetDlgItem(IDC_EDIT));
        CToolTipCtrl tip;
        tip.SetDelayTime(TTDT_AUTOPOP, 30000);
        tip.AddTool(*dialog.GetDlgItem(IDC_EDIT), "Enter a value:\r\nas 7/8 or 2+3/4 (for 2¾)");
        tip.AddTool(*dialog.GetDlgItem(IDC_LIST), "Waits");
        EXPECT_TRUE(TipsHolding(control).empty()) << "before either";
        ::SendMessageW(control, first, 0, MAKELPARAM(3, 3));
        ::SendMessageW(control, first, 0, MAKELPARAM(4, 3));
        const std::vector<::HWND> tips = TipsHolding(control);
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(TipText(tips[0], control), "Enter a value:\r\nas 7/8 or 2+3/4 (for 2¾)");
        EXPECT_EQ(::SendMessageW(tips[0], TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 30000);
        EXPECT_EQ(::SendMessageW(tips[0], TTM_GETMAXTIPWIDTH, 0, 0), 400);
        EXPECT_TRUE(TipsHolding(Handle(dialog.GetDlgItem(IDC_LIST))).empty())
            << "the list has neither painted nor had the mouse";
        tip.AddTool(*dialog.GetDlgItem(IDC_PLAIN_LIST), "Added to the tip's window");
        EXPECT_EQ(TipsHolding(Handle(dialog.GetDlgItem(IDC_PLAIN_LIST))), tips);
        EXPECT_EQ(TipText(tips[0], Handle(dialog.GetDlgItem(IDC_PLAIN_LIST))), "Added to the tip's window");
    }
}

TEST_F(BackendTest, ARadioGroupRunsToTheNextGroupControl) {
    // Positions count from the group's first button, starting at 0; -1 means that none is checked.
    EXPECT_EQ(dialog.GetCheckedRadioPosition(IDC_FIRST_RADIO), -1);
    dialog.CheckRadioPosition(IDC_FIRST_RADIO, 1);
    EXPECT_EQ(dialog.GetCheckedRadioPosition(IDC_FIRST_RADIO), 1);
    CButton third;
    EXPECT_EQ(Bind(third, IDC_THIRD_RADIO).GetCheck(), 0); // another group
    // Position 5 lies past the group's two buttons, so the check at position 1 is removed and no
    // button takes it.
    dialog.CheckRadioPosition(IDC_FIRST_RADIO, 5);
    EXPECT_EQ(dialog.GetCheckedRadioPosition(IDC_FIRST_RADIO), -1);
    EXPECT_TRUE(dialog.notices.empty());
}

// A window with a menu bar, recording what its submenu sends it.
constexpr int ID_FIXED = 201, ID_REFRESH = 202, ID_FIRST_ITEM = 210;
// The popup starts with one fixed item, so the submenu added by the test must land at position 1.
const MenuTemplate kTestMenu{950, {{"&Options", {{"&Fixed", ID_FIXED}}}}};
const DialogTemplate kMenuDialog{951, "Menu test", 150, 60, "MS Sans Serif", 8, &kTestMenu, false, {}};

class MenuDialog : public CDialog {
public:
    MenuDialog() : CDialog(kMenuDialog) {}
    ~MenuDialog() override { DestroyWindow(); }
    bool OnWndMsg(const WindowMessage& message, LRESULT& result) override {
        // The system's message carries a popup handle in wParam, but the value recorded here is
        // the refresh command given to SetSubmenu: the backend translates it before the window
        // sees the message.
        if (message.message == WM_INITMENUPOPUP) {
            refreshes.push_back(static_cast<int>(message.wParam));
        } else if (message.message == WM_COMMAND) {
            commands.push_back(message.id);
        }
        return CDialog::OnWndMsg(message, result);
    }
    std::vector<int> refreshes, commands;
};

// Reads by position because an item that opens a submenu has no command number to look up. The
// buffer holds 127 characters and the terminator; it starts zeroed, so a failed read gives an
// empty string.
std::wstring MenuText(::HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

// For a position without an item GetMenuState returns all bits set, which would read as greyed
// here. The tests therefore assert the item count before they ask.
bool Greyed(::HMENU menu, int position) {
    return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) != 0;
}

TEST(SubmenuOnWin32Test, AddedOnceAtThePopupsEndRefilledAndGreyedWhenEmpty) {
    MenuDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const auto window = reinterpret_cast<::HWND>(dialog.GetSafeHwnd());
    const ::HMENU options = GetSubMenu(GetMenu(window), 0);
    ASSERT_NE(options, nullptr);

    SetSubmenu(dialog, "&Options", "F&avorites", ID_REFRESH,
               {{"Fish && Chips\tCtrl+1", ID_FIRST_ITEM}, {"€ gone", ID_FIRST_ITEM + 1, false}, {}, {"&Remove", 220}});
    ASSERT_EQ(GetMenuItemCount(options), 2);
    EXPECT_EQ(MenuText(options, 1), L"F&avorites");
    EXPECT_FALSE(Greyed(options, 1));
    const ::HMENU favorites = GetSubMenu(options, 1);
    ASSERT_EQ(GetMenuItemCount(favorites), 4);
    EXPECT_EQ(MenuText(favorites, 0), L"Fish && Chips\tCtrl+1");
    EXPECT_EQ(MenuText(favorites, 1), L"\u20AC gone");
    EXPECT_FALSE(Greyed(favorites, 0));
    EXPECT_TRUE(Greyed(favorites, 1));
    EXPECT_TRUE(GetMenuState(favorites, 2, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(favorites, 3), 220u);

    // The system's notice before the submenu opens asks the window to refill it; the popup's
    // own notice does not. A click on an item reaches the window as its command.
    SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(options), 0);
    SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(favorites), 1);
    EXPECT_EQ(dialog.refreshes, std::vector<int>{ID_REFRESH});
    SendMessageW(window, WM_COMMAND, ID_FIRST_ITEM, 0);
    EXPECT_EQ(dialog.commands, std::vector<int>{ID_FIRST_ITEM});

    // Set again: the same submenu with the new items; without items it is greyed.
    SetSubmenu(dialog, "&Options", "F&avorites", ID_REFRESH, {{"Other", ID_FIRST_ITEM + 2}});
    ASSERT_EQ(GetMenuItemCount(options), 2);
    EXPECT_EQ(GetSubMenu(options, 1), favorites);
    ASSERT_EQ(GetMenuItemCount(favorites), 1);
    EXPECT_EQ(GetMenuItemID(favorites, 0), static_cast<UINT>(ID_FIRST_ITEM + 2));
    SetSubmenu(dialog, "&Options", "F&avorites", ID_REFRESH, {});
    EXPECT_EQ(GetMenuItemCount(favorites), 0);
    EXPECT_TRUE(Greyed(options, 1));

    // A popup the menu bar does not have: nothing changes.
    SetSubmenu(dialog, "&Edit", "F&avorites", ID_REFRESH, {{"Other", ID_FIRST_ITEM}});
    EXPECT_EQ(GetMenuItemCount(GetMenu(window)), 1);
}

TEST(ClipboardOnWin32Test, TheTextIsUnicodeWithTheCodePagesCharacters) {
    SetClipboardText("5 € = 4.2 Ärger");
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto data = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT));
    const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    const std::wstring read = text ? text : L"(none)";
    if (text) {
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(read, L"5 \u20AC = 4.2 \u00C4rger");
}

// The dialog manager's own handling of Enter and Escape, as a modal loop hands it the keys.
bool DialogManagerTakes(const CDialog& dialog, HWND focused, UINT key) {
    // No message loop runs here: a key press addressed to the focused control is handed straight
    // to the dialog manager. The answer tells whether it processed the message, not whether the
    // key had any effect.
    const ::HWND window = reinterpret_cast<::HWND>(dialog.GetSafeHwnd());
    ::MSG press{reinterpret_cast<::HWND>(focused), WM_KEYDOWN, key, 0, 0, {0, 0}};
    return IsDialogMessageW(window, &press) != FALSE;
}

TEST_F(BackendTest, EnterDoesNothingWhereTheDefaultButtonIsDisabledAndEscapeCancels) {
    const HWND edit = dialog.GetDlgItem(IDC_EDIT)->GetSafeHwnd();
    // Enter is taken by the dialog manager, but the default button is disabled, so no command is
    // recorded and the modal result stays -1. Escape comes last because it sets the result.
    EXPECT_TRUE(DialogManagerTakes(dialog, edit, VK_RETURN));
    EXPECT_EQ(dialog.GetModalResult(), -1);
    EXPECT_TRUE(dialog.notices.empty());
    EXPECT_TRUE(DialogManagerTakes(dialog, edit, VK_ESCAPE));
    EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);
}

// One of the desktop's colours for as long as it lives, then the one it had before.
class ScopedSysColour {
public:
    ScopedSysColour(int element, COLORREF colour) : element_(element), before_(GetSysColor(element)) { Set(colour); }
    ~ScopedSysColour() { Set(before_); }
    ScopedSysColour(const ScopedSysColour&) = delete;
    ScopedSysColour& operator=(const ScopedSysColour&) = delete;

private:
    void Set(COLORREF colour) {
        const INT element = element_;
        const ::COLORREF value = colour;
        ASSERT_TRUE(SetSysColors(1, &element, &value));
    }
    int element_;
    COLORREF before_;
};

// `shown` is `asked` where that can be read on `background`, and another readable colour where not.
void ExpectTheAskedColourWhereReadable(COLORREF shown, COLORREF asked, COLORREF background) {
    EXPECT_GE(ContrastRatio(shown, background), kReadableContrast) << std::hex << background << " " << shown;
    EXPECT_EQ(shown == asked, ContrastRatio(asked, background) >= kReadableContrast) << std::hex << background;
}

constexpr int IDC_LINK = 110;
const DialogTemplate kLinkDialog{
    903,     "Link",          120,
    30,      "MS Sans Serif", 8,
    nullptr, false,           {{IDC_LINK, ControlKind::Label, "www.example.com", 5, 5, 100, 10, 0}}};

TEST(LinkColourOnWin32Test, TheAskedBlueWhereTheFaceLetsItBeReadElseAReadableColour) {
    CDialog dialog(kLinkDialog);
    ASSERT_TRUE(dialog.Create());
    CStatic link;
    link.Attach(dialog.GetDlgItem(IDC_LINK)->GetSafeHwnd());
    const COLORREF blue = RGB(0, 0, 255);
    link.SetLinkColor(blue);
    // The colour the dialog gives the label's device context as the label paints.
    const auto drawnIn = [&] {
        const HDC dc = CreateCompatibleDC(nullptr);
        ::SendMessageW(Handle(&dialog), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(Handle(&link)));
        const COLORREF text = GetTextColor(dc);
        DeleteDC(dc);
        return text;
    };
    // Light faces keep the blue; dark ones, on which neither it nor the desktop's dark link
    // colour can be read, get another.
    for (const COLORREF face : {RGB(240, 240, 240), RGB(212, 208, 200), RGB(40, 40, 40), RGB(0, 0, 96)}) {
        const ScopedSysColour scoped(COLOR_BTNFACE, face);
        ExpectTheAskedColourWhereReadable(drawnIn(), blue, face);
    }
}

constexpr int IDC_RICH = 111;
const DialogTemplate kRichDialog{
    904,     "Rich",          160,
    60,      "MS Sans Serif", 8,
    nullptr, false,           {{IDC_RICH, ControlKind::RichEdit, "", 5, 5, 150, 50, kReadOnly | kMultiline}}};

TEST(HeadingColourOnWin32Test, TheAskedColourWhereTheBoxLetsItBeReadElseAReadableColour) {
    CDialog dialog(kRichDialog);
    ASSERT_TRUE(dialog.Create());
    CRichEditCtrl box;
    box.Attach(dialog.GetDlgItem(IDC_RICH)->GetSafeHwnd());
    const COLORREF heading = RGB(0, 51, 153);
    // The colour the box keeps for its selection after the heading's format.
    const auto formattedIn = [&] {
        box.SetWindowText("Use");
        box.SetSel(0, 3);
        CHARFORMAT2 format;
        format.dwMask = CFM_COLOR | CFM_BOLD;
        format.dwEffects = CFE_BOLD;
        format.crTextColor = heading;
        box.SetSelectionCharFormat(format);
        CHARFORMATW kept{};
        kept.cbSize = sizeof kept;
        ::SendMessageW(Handle(&box), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&kept));
        return static_cast<COLORREF>(kept.crTextColor);
    };
    for (const COLORREF window : {RGB(255, 255, 255), RGB(240, 240, 240), RGB(30, 30, 30), RGB(0, 0, 80)}) {
        const ScopedSysColour scoped(COLOR_WINDOW, window);
        ExpectTheAskedColourWhereReadable(formattedIn(), heading, window);
    }
}

// The Help box shows every script whatever the system's code page: a translated Help text is
// Unicode (Cyrillic, kana, "2¾"), and the box keeps it as typed, set whole or put in its place.
TEST(RichTextOnWin32Test, KeepsTextOfEveryScript) {
    CDialog dialog(kRichDialog);
    ASSERT_TRUE(dialog.Create());
    CRichEditCtrl box;
    box.Attach(dialog.GetDlgItem(IDC_RICH)->GetSafeHwnd());
    const std::string text = "Использование 2¾ — 単位の換算 Größe";
    box.SetWindowText(text);
    EXPECT_EQ(box.GetWindowText(), text);
    box.SetSel(0, -1);
    box.ReplaceSel(text + "!", FALSE);
    EXPECT_EQ(box.GetWindowText(), text + "!");
}

// The system's message box says OK and Cancel in the program's language, whatever the system's.
TEST(MessageBoxOnWin32Test, TheButtonsSpeakTheProgramsLanguage) {
    UseCatalogue(MessageCatalogue::FromBytes(test_support::MoBytes({{"OK", "Gut"}, {"Cancel", "Abbrechen"}})));
    static std::vector<std::wstring> captions;
    captions.clear();
    // From inside the box's own loop: read its buttons, then answer Cancel.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](::HWND, UINT, UINT_PTR id, DWORD) {
        ::HWND box = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](::HWND window, LPARAM found) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
                    *reinterpret_cast<::HWND*>(found) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&box));
        if (!box) {
            return;
        }
        KillTimer(nullptr, id);
        for (const int button : {IDOK, IDCANCEL}) {
            wchar_t caption[64] = {};
            GetDlgItemTextW(box, button, caption, 64);
            captions.push_back(caption);
        }
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(MessageBox("Text", "Caption", MB_OKCANCEL), IDCANCEL);
    KillTimer(nullptr, timer);
    UseCatalogue(std::nullopt);
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Gut", L"Abbrechen"}));
}

constexpr int IDC_MIRROR_LIST = 121, IDC_MIRROR_NAME = 122, IDC_MIRROR_NUMBER = 123, IDC_MIRROR_PICTURE = 124,
              IDC_MIRROR_RICH = 125;

// clang-format off
const DialogTemplate kMirrorDialog{
    903, "Mirror test", 200, 120, "MS Sans Serif", 8, nullptr, false,
    {
        {IDC_MIRROR_LIST, ControlKind::ListBox, "", 5, 5, 60, 40, kBorder | kVScroll | kTabStop},
        {IDC_MIRROR_NAME, ControlKind::Edit, "", 5, 50, 60, 14, kBorder | kTabStop},
        {IDC_MIRROR_NUMBER, ControlKind::Edit, "", 5, 70, 60, 14, kBorder | kTabStop | kLeftToRight},
        {IDC_MIRROR_PICTURE, ControlKind::Icon, "", 5, 90, 20, 20, kNone, 1},
        {IDC_MIRROR_RICH, ControlKind::RichEdit, "", 100, 5, 90, 60, kMultiline | kReadOnly | kBorder | kVScroll},
    }};
// clang-format on

// In a right-to-left language a template's window is mirrored, and so is every control in it
// but the pictures and the boxes kept left to right, which stand unmirrored at their mirrored
// places; the rich-text box reads from the right in paragraphs that do. Left to right, nothing
// is mirrored.
TEST(RightToLeftOnWin32Test, TheWindowIsMirroredButNotItsPicturesNumberBoxesAndRichText) {
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        SetLayoutDirection(rightToLeft ? LayoutDirection::RightToLeft : LayoutDirection::LeftToRight);
        CDialog dialog(kMirrorDialog);
        ASSERT_TRUE(dialog.Create());
        const auto exStyle = [&](int id) {
            return GetWindowLongPtrW(Handle(id == 0 ? &dialog : dialog.GetDlgItem(id)), GWL_EXSTYLE);
        };
        const auto mirrored = [&](int id) { return (exStyle(id) & WS_EX_LAYOUTRTL) != 0; };
        EXPECT_EQ(mirrored(0), rightToLeft);
        EXPECT_EQ(mirrored(IDC_MIRROR_LIST), rightToLeft);
        EXPECT_EQ(mirrored(IDC_MIRROR_NAME), rightToLeft);
        EXPECT_FALSE(mirrored(IDC_MIRROR_NUMBER));
        EXPECT_FALSE(exStyle(IDC_MIRROR_NUMBER) & WS_EX_RTLREADING);
        EXPECT_FALSE(mirrored(IDC_MIRROR_PICTURE));
        EXPECT_FALSE(mirrored(IDC_MIRROR_RICH));
        EXPECT_EQ((exStyle(IDC_MIRROR_RICH) & WS_EX_RTLREADING) != 0, rightToLeft);

        // The number box stands at the side its template puts it on, counted from the right.
        RECT client{}, number{};
        GetClientRect(Handle(&dialog), &client);
        GetWindowRect(Handle(dialog.GetDlgItem(IDC_MIRROR_NUMBER)), &number);
        MapWindowPoints(nullptr, Handle(&dialog), reinterpret_cast<POINT*>(&number), 2);
        RECT units{5, 0, 0, 0};
        MapDialogRect(Handle(&dialog), &units);
        EXPECT_EQ(number.left, units.left); // in the window's own coordinates, mirrored or not
        RECT screenNumber{}, screenWindow{};
        GetWindowRect(Handle(dialog.GetDlgItem(IDC_MIRROR_NUMBER)), &screenNumber);
        GetWindowRect(Handle(&dialog), &screenWindow);
        EXPECT_EQ(screenNumber.left - screenWindow.left < screenWindow.right - screenNumber.right, !rightToLeft);

        CRichEditCtrl box;
        box.Attach(dialog.GetDlgItem(IDC_MIRROR_RICH)->GetSafeHwnd());
        box.SetWindowText("One");
        box.SetSel(3, 3);
        box.ReplaceSel("\r-3.5 and 1.2e-005", FALSE);
        for (const int at : {0, 5}) {
            box.SetSel(at, at);
            PARAFORMAT2 paragraph{};
            paragraph.cbSize = sizeof paragraph;
            ::SendMessageW(Handle(&box), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
            EXPECT_EQ((paragraph.wEffects & PFE_RTLPARA) != 0, rightToLeft) << "paragraph at " << at;
        }
        dialog.DestroyWindow();
    }
    SetLayoutDirection(LayoutDirection::LeftToRight);
}

// Two pages that count what the sheet runs on them.
class CountingPage : public CPropertyPage {
public:
    explicit CountingPage(const DialogTemplate& page) : CPropertyPage(page) {}
    // Counts and then defers to the base class, whose answer is returned, so the page still starts
    // up and is left in the normal way.
    BOOL OnInitDialog() override {
        ++initialised;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnKillActive() override {
        ++left;
        return CPropertyPage::OnKillActive();
    }
    // Counts only; the base class is not called.
    void OnOK() override { ++confirmed; }
    int initialised = 0, left = 0, confirmed = 0;
};

// Both page templates use IDC_EDIT. The numbers do not clash, because each page looks up its
// controls in its own window.
const DialogTemplate kFirstPage{
    901,     "First",         150,
    80,      "MS Sans Serif", 8,
    nullptr, false,           {{IDC_EDIT, ControlKind::Edit, "", 5, 5, 90, 14, kBorder | kTabStop}}};
const DialogTemplate kSecondPage{
    902,     "Second",        150,
    80,      "MS Sans Serif", 8,
    nullptr, false,           {{IDC_EDIT, ControlKind::Edit, "", 5, 5, 90, 14, kBorder | kTabStop}}};

TEST(PropertySheetOnWin32Test, PagesAreBuiltWhenFirstBroughtUpAndOkRunsTheBuiltOnes) {
    CountingPage first(kFirstPage), second(kSecondPage), third(kSecondPage);
    CPropertySheet sheet("Sheet");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(first.initialised, 1);
    EXPECT_FALSE(second.GetSafeHwnd());
    EXPECT_EQ(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW), nullptr);

    // Ctrl+Tab turns to the next page, as the sheet's key filter sees it.
    MSG key{nullptr, WM_KEYDOWN, VK_TAB, 0, FCONTROL};
    EXPECT_TRUE(sheet.PreTranslateMessage(&key));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(first.left, 1);
    EXPECT_EQ(second.initialised, 1);
    EXPECT_FALSE(third.GetSafeHwnd());

    sheet.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(sheet.GetModalResult(), IDOK);
    EXPECT_EQ(first.confirmed, 1);
    EXPECT_EQ(second.confirmed, 1);
    EXPECT_EQ(third.confirmed, 0);
    EXPECT_EQ(second.left, 1); // OK exchanges the page in front first
    sheet.DestroyWindow();
}

// From a control of a page, through the modal loops' key filter: the page hands the page keys
// to its sheet before the control could keep them. Ctrl+PgUp turns back, Ctrl+PgDn on.
TEST(PropertySheetOnWin32Test, PageKeysTurnThePagesFromAPagesControl) {
    CountingPage first(kFirstPage), second(kSecondPage);
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(sheet.SetActivePage(1));
    const KeyFilterHook filter;
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    const auto edit = reinterpret_cast<::HWND>(second.GetDlgItem(IDC_EDIT)->GetSafeHwnd());
    ::MSG back{edit, WM_KEYDOWN, VK_PRIOR, 0, 0, {0, 0}};
    EXPECT_TRUE(CallMsgFilterW(&back, MSGF_DIALOGBOX));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    const auto firstEdit = reinterpret_cast<::HWND>(first.GetDlgItem(IDC_EDIT)->GetSafeHwnd());
    ::MSG on{firstEdit, WM_KEYDOWN, VK_NEXT, 0, 0, {0, 0}};
    EXPECT_TRUE(CallMsgFilterW(&on, MSGF_DIALOGBOX));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    // Without Ctrl the key is the control's.
    EXPECT_FALSE(CallMsgFilterW(&on, MSGF_DIALOGBOX));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    sheet.DestroyWindow();
}

TEST(PropertySheetOnWin32Test, PageKeysTurnThePagesBothWaysAndWrapRound) {
    CountingPage first(kFirstPage), second(kSecondPage), third(kSecondPage);
    CPropertySheet sheet("Sheet");
    for (CPropertyPage* page : {&first, &second, &third}) {
        sheet.AddPage(page);
    }
    ASSERT_TRUE(sheet.Create());
    struct Case {
        UINT key;
        unsigned modifiers;
        int pageAfter;
    };
    const Case cases[] = {
        {VK_NEXT, FCONTROL, 1},         {VK_NEXT, FCONTROL, 2},  {VK_NEXT, FCONTROL, 0},
        {VK_TAB, FCONTROL | FSHIFT, 2}, {VK_PRIOR, FCONTROL, 1}, {VK_TAB, FCONTROL, 2},
    };
    for (const Case& turn : cases) {
        MSG key{nullptr, WM_KEYDOWN, turn.key, 0, turn.modifiers};
        EXPECT_TRUE(sheet.PreTranslateMessage(&key));
        EXPECT_EQ(sheet.GetActiveIndex(), turn.pageAfter) << "key " << turn.key << " with " << turn.modifiers;
    }
    // Without Ctrl, or with Alt too, the keys are the pages' own.
    for (const unsigned modifiers : std::initializer_list<unsigned>{0, FCONTROL | FALT}) {
        MSG key{nullptr, WM_KEYDOWN, VK_NEXT, 0, modifiers};
        EXPECT_FALSE(sheet.PreTranslateMessage(&key));
    }
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    sheet.DestroyWindow();
}

} // namespace
} // namespace ambrel::platform
