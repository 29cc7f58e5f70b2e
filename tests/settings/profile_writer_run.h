// Another running copy of the program writing the settings file: tests/settings/profile_writer.cpp
// started beside the test (the test build puts it beside the test programs).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace ambrel::test_support {

// profile_writer on `file` with `words` (its usage is in profile_writer.cpp).
inline std::unique_ptr<ChildProcess> StartWriter(const std::filesystem::path& file, std::vector<std::string> words) {
    words.insert(words.begin(), file.string());
    const char* name =
        "profile_writer"
#ifdef _WIN32
        ".exe"
#endif
        ;
    return std::make_unique<ChildProcess>(TestProgramFolder() / name, words);
}

} // namespace ambrel::test_support
