// The settings file: a Windows-style profile (INI) file of sections and keys, read and
// written one key at a time, or one event's keys at a time inside a ProfileBatch. Names and
// values are UTF-8 here; the file holds them as Windows-1252 bytes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/profile_keys.h"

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

// How often a store went to its file, for whoever watches what the settings cost.
struct ProfileFileUse {
    int reads = 0;   // the file read whole: at the first read, and at one that found it changed
    int checks = 0;  // its stamp looked at, to tell whether it changed since it was read
    int updates = 0; // re-read under its lock and replaced (unless no change wrote a key)
};

class ProfileStore {
public:
    explicit ProfileStore(std::filesystem::path file);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const ProfileFileUse& FileUse() const { return use_; }

    // The key's value as a decimal integer; `fallback` when the key is missing or empty.
    int GetProfileInt(std::string_view section, std::string_view key, int fallback) const;
    // The key's value (at most 4095 characters); `fallback` when the key is missing.
    std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // The key's value; nothing when the key is missing (an empty value is there).
    std::optional<std::string> FindProfileString(std::string_view section, std::string_view key) const;
    // Writes "%d". Returns false when the file could not be written (callers may ignore it);
    // inside a batch, when the key cannot be written at all (the batch's replace is told to the
    // trouble reporter).
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    // Writes the text; no text (nullopt) deletes the key.
    bool WriteProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> text);
    // Under the file's lock, `change` on its keys as they are now; what it leaves is stored in
    // one replace. For what a change decides from the keys themselves (a list kept in the file),
    // so that what another running copy stored meanwhile is kept. Inside a batch it runs at the
    // batch's end, in its place among the batch's writes, and the reads after it see it.
    // Returns as the writes do. `change` must not use the store.
    using Change = std::function<void(ProfileKeys&)>;
    bool ChangeKeys(Change change);

    // Told of every read of the file that could not use all of it, and of every write the file
    // refused. A name or value the file cannot hold is the caller's fault and is not told.
    void ReportTroubleTo(std::function<void(const ProfileTrouble&)> reporter);

private:
    friend class ProfileBatch;
    struct Cache;
    struct Batch;
    void Report(ProfileTrouble::Kind kind, std::string reason) const;
    // The key's value as the reads see it now, in the file's bytes (names in Windows-1252 too),
    // valid until the next read or write.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // Applies `changes` in order in one replace of the file, re-read under its lock.
    bool Apply(const std::vector<Change>& changes);

    std::filesystem::path path_;
    std::unique_ptr<Cache> cache_;
    std::unique_ptr<Batch> batch_;
    mutable ProfileFileUse use_;
    std::function<void(const ProfileTrouble&)> reporter_;
};

// One event's use of the settings file, from its construction to its end: the store's reads
// share one snapshot of the file (read at the first of them, then never opened again), and its
// writes are collected in order and applied at the end in one replace that re-reads the file
// under its lock and applies exactly those key changes, so that the keys another running copy
// wrote meanwhile are kept. Reads after a write of the batch see the write. A batch opened
// while another one of the same store is open joins it; the outermost one writes. A failed
// replace loses the batch's writes and is told to the store's trouble reporter once.
class ProfileBatch {
public:
    explicit ProfileBatch(ProfileStore& store);
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

private:
    ProfileStore& store_;
};

} // namespace ambrel
