/*
 * Converts UTF-16 from Windows to UTF-8 and, through the same conversion, puts the system's error
 * codes into words.
 */
#include "settings/system_text.h"

#include <windows.h>

namespace ambrel {

std::string Utf8FromWide(std::wstring_view wide) {
    // WideCharToMultiByte treats a length of 0 as an error.
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // Without an output buffer the call only returns the bytes needed; as `size` is explicit, no
    // closing null is counted.
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string SystemErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring_view words(text, length);
    // The system ends its texts with a full stop and a line break; the messages go on after them.
    while (!words.empty() &&
           (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' ' || words.back() == L'.')) {
        words.remove_suffix(1);
    }
    // `words` points into the buffer FormatMessageW allocated, so the text is copied before
    // LocalFree.
    std::string result = words.empty() ? "error " + std::to_string(error) : Utf8FromWide(words);
    ::LocalFree(text);
    return result;
}

} // namespace ambrel
