// Compiled catalogues for tests: the bytes of a .mo file as msgfmt lays it out, built from
// pairs of originals ("context\x04english" with a context) and translations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ambrel::test_support {

// A .mo file as msgfmt lays it out: header, the two tables, then the texts each closed by NUL.
inline std::string MoBytes(std::vector<std::pair<std::string, std::string>> messages, bool bigEndian = false) {
    std::sort(messages.begin(), messages.end());
    std::string out;
    auto number = [&](std::uint32_t n) {
        for (int i = 0; i < 4; ++i) out.push_back(char(bigEndian ? n >> (24 - 8 * i) : n >> (8 * i)));
    };
    const auto count = std::uint32_t(messages.size());
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    std::uint32_t text = translations + 8 * count;
    std::string texts;
    number(0x950412DE), number(0), number(count), number(originals), number(translations), number(0), number(0);
    for (int side = 0; side < 2; ++side) {
        for (const auto& [original, translation] : messages) {
            const std::string& s = side == 0 ? original : translation;
            number(std::uint32_t(s.size())), number(text);
            texts += s + '\0';
            text += std::uint32_t(s.size() + 1);
        }
    }
    return out + texts;
}

} // namespace ambrel::test_support
