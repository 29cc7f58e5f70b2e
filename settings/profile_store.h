// The settings file: a Windows-style profile (INI) file of sections and keys,
// read and written one key at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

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
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view fallback = {}) const;
    // Writes "%d". Returns false when the file could not be written (callers may ignore it).
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    // Writes the text; no text (nullopt) deletes the key.
    bool WriteProfileString(std::string_view section, std::string_view key,
                            std::optional<std::string_view> text);

private:
    struct Cache;
    std::filesystem::path path_;
    mutable std::unique_ptr<Cache> cache_;
};

// $XDG_CONFIG_HOME (else ~/.config) / <executable name up to its last dot>.INI
std::filesystem::path DefaultProfilePath(std::string_view executablePath);

} // namespace ambrel
