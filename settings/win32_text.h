// Windows only: UTF-16, as the wide-character API takes and gives it, to and from UTF-8, and
// the system's words for an error code.
#pragma once

#include <string>
#include <string_view>

namespace ambrel::win32 {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// FormatMessageW's text for a GetLastError code, in the user's language, as UTF-8 without the
// closing full stop ("Access denied"); "error N" when the system has no text for it.
std::string SystemErrorText(unsigned long error);

} // namespace ambrel::win32
