// Helpers for the settings tests: numbered names, and the shared temporary folder and raw file access.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace ambrel::test_support {

// prefix + decimal number ("k" and 12 give "k12"), or the number between prefix and suffix.
inline std::string Numbered(std::string_view prefix, long number, std::string_view suffix = {}) {
    std::string text(prefix);
    text += std::to_string(number);
    text += suffix;
    return text;
}

} // namespace ambrel::test_support
