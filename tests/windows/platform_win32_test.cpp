// The Win32 backend's contracts with the windows, on real system dialogs and controls under
// Wine: the text at the system's boundary, the templates as the system reads them, the lists'
// order and selection rules, which changes notify, radio groups and the property sheet's lazy
// pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/property_sheet.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {
namespace {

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
    ~RecordingDialog() override { DestroyWindow(); }
    bool OnWndMsg(const WindowMessage& message, LRESULT& result) override {
        if (message.message == WM_COMMAND && message.id != 0) {
            notices.push_back({message.id, message.code});
        }
        return CDialog::OnWndMsg(message, result);
    }
    struct Notice {
        int id;
        int code;
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> notices;
};

::HWND Handle(const CWnd* control) { return reinterpret_cast<::HWND>(control ? control->GetSafeHwnd() : nullptr); }

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    template <class Wrapper>
    Wrapper& Bind(Wrapper& wrapper, int id) {
        wrapper.Attach(dialog.GetDlgItem(id)->GetSafeHwnd());
        return wrapper;
    }
    RecordingDialog dialog;
};

TEST(Win32Text, EveryCodePageByteCrossesToUtf16AndBack) {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte) {
        bytes.push_back(static_cast<char>(byte));
    }
    const std::wstring wide = WideFromCp1252(bytes);
    EXPECT_EQ(wide[0x80 - 1], L'\u20AC'); // the euro sign
    EXPECT_EQ(wide[0xE4 - 1], L'\u00E4');
    EXPECT_EQ(Cp1252FromWide(wide), bytes);
    // Characters the code page cannot hold, a surrogate pair among them, each become one '?'.
    EXPECT_EQ(Cp1252FromWide(L"a\u4E00b\U0001F600c"), "a?b?c");
}

TEST_F(BackendTest, TheSystemBuildsTheControlsTheTemplateAsksFor) {
    const auto style = [this](int id) { return GetWindowLongPtrW(Handle(dialog.GetDlgItem(id)), GWL_STYLE); };
    EXPECT_EQ(style(IDC_COMBO) & (CBS_DROPDOWNLIST | CBS_SORT), CBS_DROPDOWNLIST | CBS_SORT);
    EXPECT_EQ(style(IDC_LIST) & (LBS_SORT | LBS_NOTIFY), LBS_SORT | LBS_NOTIFY);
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
        for (const char* text : {"beta", "Alpha", "gamma", "\xC4rger"}) {
            entries->AddString(text);
        }
        EXPECT_EQ(entries->GetCount(), 4);
        EXPECT_EQ(entries->GetItemText(0), "Alpha");
        EXPECT_EQ(entries->GetItemText(1), "\xC4rger"); // Ä sorts among the A's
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

TEST_F(BackendTest, EveryTextChangeOfAnEditBoxNotifiesUpdateThenChange) {
    CEdit edit;
    Bind(edit, IDC_EDIT).SetWindowText("12\xBD");
    EXPECT_EQ(edit.GetWindowText(), "12\xBD");
    const std::vector<RecordingDialog::Notice> expected = {{IDC_EDIT, EN_UPDATE}, {IDC_EDIT, EN_CHANGE}};
    EXPECT_EQ(dialog.notices, expected);
}

TEST_F(BackendTest, ARadioGroupRunsToTheNextGroupControl) {
    EXPECT_EQ(dialog.GetCheckedRadioPosition(IDC_FIRST_RADIO), -1);
    dialog.CheckRadioPosition(IDC_FIRST_RADIO, 1);
    EXPECT_EQ(dialog.GetCheckedRadioPosition(IDC_FIRST_RADIO), 1);
    CButton third;
    EXPECT_EQ(Bind(third, IDC_THIRD_RADIO).GetCheck(), 0); // another group
    dialog.CheckRadioPosition(IDC_FIRST_RADIO, 5);
    EXPECT_EQ(dialog.GetCheckedRadioPosition(IDC_FIRST_RADIO), -1);
    EXPECT_TRUE(dialog.notices.empty());
}

// The dialog manager's own handling of Enter and Escape, as a modal loop hands it the keys.
bool DialogManagerTakes(const CDialog& dialog, HWND focused, UINT key) {
    const ::HWND window = reinterpret_cast<::HWND>(dialog.GetSafeHwnd());
    ::MSG press{reinterpret_cast<::HWND>(focused), WM_KEYDOWN, key, 0, 0, {0, 0}};
    return IsDialogMessageW(window, &press) != FALSE;
}

TEST_F(BackendTest, EnterDoesNothingWhereTheDefaultButtonIsDisabledAndEscapeCancels) {
    const HWND edit = dialog.GetDlgItem(IDC_EDIT)->GetSafeHwnd();
    EXPECT_TRUE(DialogManagerTakes(dialog, edit, VK_RETURN));
    EXPECT_EQ(dialog.GetModalResult(), -1);
    EXPECT_TRUE(dialog.notices.empty());
    EXPECT_TRUE(DialogManagerTakes(dialog, edit, VK_ESCAPE));
    EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);
}

// Two pages that count what the sheet runs on them.
class CountingPage : public CPropertyPage {
public:
    explicit CountingPage(const DialogTemplate& page) : CPropertyPage(page) {}
    BOOL OnInitDialog() override {
        ++initialised;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnKillActive() override {
        ++left;
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { ++confirmed; }
    int initialised = 0, left = 0, confirmed = 0;
};

const DialogTemplate kFirstPage{
    901,     "First",         150,
    80,      "MS Sans Serif", 8,
    nullptr, false,           {{IDC_EDIT, ControlKind::Edit, "", 5, 5, 90, 14, kBorder | kTabStop}}};
const DialogTemplate kSecondPage{
    902,     "Second",        150,
    80,      "MS Sans Serif", 8,
    nullptr, false,           {{IDC_EDIT, ControlKind::Edit, "", 5, 5, 90, 14, kBorder | kTabStop}}};

TEST(PropertySheetOnWin32, PagesAreBuiltWhenFirstBroughtUpAndOkRunsTheBuiltOnes) {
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

TEST(PropertySheetOnWin32, PageKeysTurnThePagesBothWaysAndWrapRound) {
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
