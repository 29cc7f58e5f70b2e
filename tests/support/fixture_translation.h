// A translation made in the test: the bytes of a compiled catalogue (.mo) as msgfmt lays them
// out, and a catalogue put in use for as long as a scope lasts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/translation.h"

namespace ambrel::test_support {

// Original "context\x04english" (or "english"), translation.
using FixtureMessages = std::vector<std::pair<std::string, std::string>>;

// The original of a text in a context, as msgfmt writes it.
inline std::string InContext(std::string_view context, std::string_view english) {
    return std::string(context) + '\x04' + std::string(english);
}

// Header, the two tables, then the texts each closed by NUL.
inline std::string MoBytes(FixtureMessages messages, bool bigEndian = false) {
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

// The messages in use while it lives; English again after it.
class ScopedTranslation {
public:
    explicit ScopedTranslation(FixtureMessages messages) {
        messages.emplace_back("", "Content-Type: text/plain; charset=UTF-8\n");
        UseCatalogue(MessageCatalogue::FromBytes(MoBytes(std::move(messages))));
    }
    ~ScopedTranslation() { UseCatalogue(std::nullopt); }
    ScopedTranslation(const ScopedTranslation&) = delete;
    ScopedTranslation& operator=(const ScopedTranslation&) = delete;
};

} // namespace ambrel::test_support
