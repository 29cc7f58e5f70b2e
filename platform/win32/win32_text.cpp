#include "platform/win32/win32_text.h"

#include "platform/cp1252.h"
#include "text/windows1252.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {

std::wstring WideFromCp1252(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    for (const char byte : bytes) {
        // Every character of the code page lies in the basic plane: one UTF-16 unit each.
        wide.push_back(static_cast<wchar_t>(Windows1252ToCharacter(static_cast<unsigned char>(byte))));
    }
    return wide;
}

std::string Cp1252FromWide(std::wstring_view wide) {
    std::string bytes;
    bytes.reserve(wide.size());
    for (std::size_t at = 0; at < wide.size(); ++at) {
        char32_t character = wide[at];
        // A surrogate pair is one character, which the code page never holds.
        if (character >= 0xD800 && character <= 0xDBFF && at + 1 < wide.size() && wide[at + 1] >= 0xDC00 &&
            wide[at + 1] <= 0xDFFF) {
            ++at;
            character = 0x10000;
        }
        bytes.push_back(static_cast<char>(ToCp1252Char(character)));
    }
    return bytes;
}

std::wstring WideFromUtf8(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

} // namespace ambrel::platform
