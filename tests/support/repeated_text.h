// Builds long test inputs: `head`, then `count` copies of `repeated`, then `tail`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ambrel {

inline std::string RepeatedText(std::string_view head, std::size_t count, char repeated, std::string_view tail = "") {
    std::string text(head);
    text.append(count, repeated);
    text.append(tail);
    return text;
}

} // namespace ambrel
