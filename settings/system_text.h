// Windows only: the system's texts in UTF-8, the program's own encoding: UTF-16 as the
// wide-character API gives it (the command line, a window's text), and the system's words for
// an error code. (The other way, the Win32 backend's platform/win32/win32_text.h.)
#pragma once

#include <string>
#include <string_view>

namespace ambrel {

std::string Utf8FromWide(std::wstring_view wide);

// FormatMessageW's text for a GetLastError code, in the user's language, as UTF-8 without the
// closing full stop ("Access denied"); "error N" when the system has no text for it.
std::string SystemErrorText(unsigned long error);

} // namespace ambrel
