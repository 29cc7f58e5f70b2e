/*
 * Reads a window's controls through the platform layer and picks list entries by keyboard. The
 * readers look a control up by its number in window_ at the time of the call and attach a
 * short-lived wrapper where they need more than the window text, so no state is held between
 * calls. Pick joins the two sides: it finds the entry's place with Entries, then reaches it
 * through Press.
 */
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/controls.h"

namespace ambrel::test_support {

using namespace platform;

// Answers from the dialog's template, not the live window. A number that the template lacks counts
// as a push button, which sends Text down its plain window-text path.
ControlKind WindowDriver::KindOf(int id) const {
    const std::vector<ControlTemplate>& controls = window_.GetTemplate().controls;
    const auto found = std::ranges::find(controls, id, &ControlTemplate::id);
    return found == controls.end() ? ControlKind::PushButton : found->kind;
}

void WindowDriver::Pick(int id, std::string_view entry) {
    const std::vector<CString> entries = Entries(id);
    const auto found = std::ranges::find(entries, entry);
    // A fatal assertion leaves only Pick, before any key is pressed; the calling test goes on.
    ASSERT_NE(found, entries.end()) << "no entry \"" << entry << "\" in control " << id;
    Press(id, VK_HOME);
    // One Down for each entry ahead of the wanted one: the third entry takes Home, Down, Down. The
    // walk runs over the copied entries, so changes the keys cause in the control do not disturb
    // it.
    for (auto at = entries.begin(); at != found; ++at) {
        Press(id, VK_DOWN);
    }
}

CString WindowDriver::Text(int id) const {
    const CWnd* control = window_.GetDlgItem(id);
    if (!control) {
        ADD_FAILURE() << "no control " << id;
        return {};
    }
    // A list box's window text is not its selected entry, so the selection is read instead.
    if (KindOf(id) == ControlKind::ListBox) {
        CListBox list;
        list.Attach(control->GetSafeHwnd());
        return list.GetText(list.GetCurSel());
    }
    return control->GetWindowText();
}

std::vector<CString> WindowDriver::Entries(int id) const {
    const CWnd* control = window_.GetDlgItem(id);
    std::vector<CString> entries;
    if (!control) {
        ADD_FAILURE() << "no control " << id;
        return entries;
    }
    CListEntries list;
    list.Attach(control->GetSafeHwnd());
    for (int index = 0; index < list.GetCount(); ++index) {
        entries.push_back(list.GetItemText(index));
    }
    return entries;
}

int WindowDriver::Selection(int id) const {
    const CWnd* control = window_.GetDlgItem(id);
    CListEntries list;
    list.Attach(control ? control->GetSafeHwnd() : nullptr);
    return list.GetCurSel();
}

bool WindowDriver::IsEnabled(int id) const {
    const CWnd* control = window_.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

bool WindowDriver::IsChecked(int id) const {
    const CWnd* control = window_.GetDlgItem(id);
    CButton button;
    button.Attach(control ? control->GetSafeHwnd() : nullptr);
    // A three-state box in its indeterminate state reports 2 and so counts as not checked.
    return button.GetCheck() == 1;
}

bool WindowDriver::IsItemChecked(int id, std::string_view entry) const {
    const CWnd* control = window_.GetDlgItem(id);
    CListCtrl list;
    list.Attach(control ? control->GetSafeHwnd() : nullptr);
    for (int index = 0; index < list.GetItemCount(); ++index) {
        if (list.GetItemText(index) == entry) {
            return list.GetCheck(index) != FALSE;
        }
    }
    // Recording a failure keeps a misspelt entry from passing as an unchecked one.
    ADD_FAILURE() << "no item \"" << entry << "\" in control " << id;
    return false;
}

// The handle is tested first, so a window not yet created counts as not shown.
bool WindowDriver::IsShown() const { return window_.GetSafeHwnd() && window_.IsWindowVisible(); }

} // namespace ambrel::test_support
