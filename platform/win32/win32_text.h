// Text at the system's boundary: the program's UTF-8 to UTF-16 and back, so the windows show
// and read every character whatever the system's own code page is.
#pragma once

#include <string>
#include <string_view>

namespace ambrel::platform {

// A byte that is not part of valid UTF-8 becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

} // namespace ambrel::platform
