// Text at the system's boundary: the windows' Windows-1252 bytes to UTF-16 and back through
// the project's one code-page table, so the program reads and shows the same characters
// whatever the system's own code page is.
#pragma once

#include <string>
#include <string_view>

namespace ambrel::platform {

std::wstring WideFromCp1252(std::string_view bytes);
// A character Windows-1252 cannot hold becomes '?'.
std::string Cp1252FromWide(std::wstring_view wide);
// The templates' UTF-8 texts.
std::wstring WideFromUtf8(std::string_view utf8);

} // namespace ambrel::platform
