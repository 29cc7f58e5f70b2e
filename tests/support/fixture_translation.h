// A translation made in the test, in use for as long as a scope lasts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel::test_support {

// Original "context\x04english" (or "english"), translation.
using FixtureMessages = std::vector<std::pair<std::string, std::string>>;

// The original of a text in a context, as msgfmt writes it.
inline std::string InContext(std::string_view context, std::string_view english) {
    return std::string(context) + '\x04' + std::string(english);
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
