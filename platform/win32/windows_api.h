// The Win32 headers for the backend's sources, included after every platform header: the
// layer names some of its own functions and types as the system does (MessageBox, SendMessage,
// LOGFONT, RGB ...), and the system's headers make those names macros. The macros are taken
// back here; the backend calls the wide functions by their full names.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
#include <shellapi.h>

#undef CHARFORMAT2
#undef CreateFontIndirect
#undef GetBValue
#undef GetGValue
#undef GetRValue
#undef GetWindowText
#undef GetWindowTextLength
#undef LoadCursor
#undef LoadIcon
#undef LOGFONT
#undef MessageBox
#undef RGB
#undef SendMessage
#undef SetWindowText
#undef TranslateAccelerator

// The band markers of SetWindowPos, named where HWND is the system's own (inside the layer's
// namespace HWND is the layer's handle, which the system's macros would name).
inline const ::HWND kTopMostBand = HWND_TOPMOST;
inline const ::HWND kNoTopMostBand = HWND_NOTOPMOST;
