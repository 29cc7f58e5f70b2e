// What a key press means to the windows: its virtual key, and the character it types.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/win_types.h"

namespace ambrel::platform {

// The virtual-key code of the key (letters and digits as their upper-case ASCII), 0 for
// keys the windows never name.
UINT VirtualKeyOf(const QKeyEvent& event);

// The Unicode code point the key press types, decided from the key and its modifiers (the
// event's text differs between window systems): printable characters, Backspace (8; with
// Ctrl 0x7F), and Ctrl+letter as its control character (Ctrl+V is 0x16). Navigation and
// dialog keys (arrows, Home, End, Delete, Tab, Enter, Escape) and Alt combinations type
// nothing.
std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

} // namespace ambrel::platform
