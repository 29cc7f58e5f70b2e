// The window properties through which the backend finds what it keeps beside a window.
#pragma once

namespace ambrel::platform {

// A dialog's DialogWindow.
inline constexpr wchar_t kDialogProperty[] = L"Ambrel.Dialog";
// The pointer shape over a control (CStatic::SetCursor).
inline constexpr wchar_t kCursorProperty[] = L"Ambrel.Cursor";
// A label's link colour plus one (0: none asked for).
inline constexpr wchar_t kLinkColourProperty[] = L"Ambrel.LinkColour";
// Set on a list, drop-down or list view that the template sorts: the backend inserts each entry
// where the program's own order puts it (text/collation.h), as the system's sorting follows the
// system's locale rather than the program's language.
inline constexpr wchar_t kSortedProperty[] = L"Ambrel.Sorted";

} // namespace ambrel::platform
