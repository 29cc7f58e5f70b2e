// Windows-1252 text from the rest of the system's UTF-8 (file names, paths).
#pragma once

#include <string_view>

#include "platform/win_types.h"

namespace ambrel::platform {

// One character to its byte; a character Windows-1252 cannot hold gives '?'.
unsigned char ToCp1252Char(char32_t character);
// A UTF-8 text in Windows-1252: a character the code page cannot hold, and each byte that is
// not part of valid UTF-8, becomes '?'.
CString Cp1252FromUtf8(std::string_view utf8);

} // namespace ambrel::platform
