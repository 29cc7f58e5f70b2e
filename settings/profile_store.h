// The settings file: a Windows-style profile (INI) file of sections and keys,
// read and written one key at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// <windows.h> makes the names of the store's operations macros for its own profile functions
// (GetProfileIntW ...); seen after it, this header takes the names back. Include <windows.h>
// first where both are needed.
#ifdef _WIN32
#undef GetProfileInt
#undef GetProfileString
#undef WriteProfileString
#endif

namespace ambrel {

// What kept the store from using the whole file.
struct ProfileTrouble {
    enum class Kind {
        NotRead,    // nothing could be read: it reads as no file
        ReadInPart, // only its first 16 MiB were read
        NotWritten, // a write was lost; the file is as it was
    };
    Kind kind;
    std::string reason; // "is a folder", "is not a regular file", the system's error text, ...
};

class ProfileStore {
public:
    explicit ProfileStore(std::filesystem::path file);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The key's value as a decimal integer; `fallback` when the key is missing or empty.
    int GetProfileInt(std::string_view section, std::string_view key, int fallback) const;
    // The key's value (at most 4095 characters); `fallback` when the key is missing.
    std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // The key's value; nothing when the key is missing (an empty value is there).
    std::optional<std::string> FindProfileString(std::string_view section, std::string_view key) const;
    // Writes "%d". Returns false when the file could not be written (callers may ignore it).
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    // Writes the text; no text (nullopt) deletes the key.
    bool WriteProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> text);

    // Told of every read of the file that could not use all of it, and of every write the file
    // refused. A name or value the file cannot hold is the caller's fault and is not told.
    void ReportTroubleTo(std::function<void(const ProfileTrouble&)> reporter);

private:
    struct Cache;
    void Report(ProfileTrouble::Kind kind, std::string reason) const;

    std::filesystem::path path_;
    mutable std::unique_ptr<Cache> cache_;
    std::function<void(const ProfileTrouble&)> reporter_;
};

} // namespace ambrel
