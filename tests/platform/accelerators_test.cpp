// Which key press runs which command: the key and exactly the modifiers an entry names, pressed
// (never typed), so that Ctrl+Shift+C is not taken for Alt+C or Ctrl+C, and the program's own
// table gives every command a key of its own that typing cannot reach.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "platform/accelerators.h"
#include "res/main_window.h"

namespace ambrel::platform {
namespace {

// clang-format off
const AcceleratorTable kTable{
    1,
    {{'C', FALT, 10},
     {'C', FCONTROL | FSHIFT, 11},
     {'D', FCONTROL, 12},
     {'1', FCONTROL, 13}}};
// clang-format on

struct KeyCase {
    const char* what;
    UINT message;
    WPARAM key;
    unsigned modifiers;
    std::optional<int> command;
};

// clang-format off
const KeyCase kKeyCases[] = {
    {"Alt+C, as the system sends a key with Alt", WM_SYSKEYDOWN, 'C', FALT, 10},
    {"Ctrl+Shift+C", WM_KEYDOWN, 'C', FCONTROL | FSHIFT, 11},
    {"Ctrl+D", WM_KEYDOWN, 'D', FCONTROL, 12},
    {"Ctrl+1", WM_KEYDOWN, '1', FCONTROL, 13},
    {"C alone", WM_KEYDOWN, 'C', 0, std::nullopt},
    {"Ctrl+C: the table has Alt+C and Ctrl+Shift+C only", WM_KEYDOWN, 'C', FCONTROL, std::nullopt},
    {"Alt+Shift+C: one modifier too many", WM_SYSKEYDOWN, 'C', FALT | FSHIFT, std::nullopt},
    {"Ctrl+Alt+D", WM_SYSKEYDOWN, 'D', FCONTROL | FALT, std::nullopt},
    {"Ctrl+E: a key the table does not have", WM_KEYDOWN, 'E', FCONTROL, std::nullopt},
    {"the character D typed, not a key pressed", WM_CHAR, 'D', FCONTROL, std::nullopt},
    {"a command whose number is the key's", WM_COMMAND, 'D', FCONTROL, std::nullopt},
};
// clang-format on

TEST(AcceleratorsTest, AKeyPressRunsTheEntryWithExactlyItsModifiers) {
    for (const KeyCase& c : kKeyCases) {
        MSG msg;
        msg.message = c.message;
        msg.wParam = c.key;
        msg.modifiers = c.modifiers;
        EXPECT_EQ(AcceleratorCommand(kTable, msg), c.command) << c.what;
    }
}

TEST(AcceleratorsTest, TheMainWindowsKeysAreHeldWithAltOrCtrlAndNoneTwice) {
    std::set<std::pair<UINT, unsigned>> seen;
    for (const AcceleratorEntry& entry : res::kMainAccelerators.entries) {
        EXPECT_NE(entry.modifiers & (FALT | FCONTROL), 0u) << char(entry.key) << " would be taken from typing";
        EXPECT_TRUE(seen.insert({entry.key, entry.modifiers}).second)
            << char(entry.key) << " with modifiers " << entry.modifiers << " stands twice: one command never runs";
        MSG press;
        press.message = (entry.modifiers & FALT) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        press.wParam = entry.key;
        press.modifiers = entry.modifiers;
        EXPECT_EQ(AcceleratorCommand(res::kMainAccelerators, press), entry.command) << char(entry.key);
    }
}

} // namespace
} // namespace ambrel::platform
