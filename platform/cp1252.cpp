/*
 * Turns UTF-8 into Windows-1252 bytes: the lead byte gives a sequence's length, the loop gathers
 * and checks the bits that follow, and the character then goes through the code page lookup.
 */
#include "platform/cp1252.h"

#include "text/windows1252.h"

namespace ambrel::platform {
namespace {

// The length of the UTF-8 sequence that starts with `lead`, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

} // namespace

unsigned char ToCp1252Char(char32_t character) {
    return static_cast<unsigned char>(CharacterToWindows1252(character).value_or('?'));
}

CString Cp1252FromUtf8(std::string_view utf8) {
    CString bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = SequenceLength(lead);
        // The shifted mask keeps the lead byte's own bits: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        // Checked before the loop, so a text cut off mid-sequence is not read past its end.
        bool valid = length > 0 && at + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[at + k]);
            valid = (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and numbers past the last character are not characters.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && character >= kLeast[length] && character <= 0x10FFFF &&
                !(character >= 0xD800 && character <= 0xDFFF);
        bytes.push_back(valid ? static_cast<char>(ToCp1252Char(character)) : '?');
        at += valid ? length : 1;
    }
    return bytes;
}

} // namespace ambrel::platform
