// The settings file on disk: reading it (capped, never blocking on odd files),
// recognising it again cheaply, and replacing it atomically under a lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/file_system_calls.h"

namespace ambrel {

// Content beyond this is not read; a larger file is never rewritten (that would cut it).
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

// What identifies one version of the file. A file that is missing or not a
// regular file has exists == false and reads as empty.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0; // the volume
    std::uint64_t inode = 0;  // the file's number on it
    std::int64_t size = 0;
    timespec modified{};
    timespec changed{};
};
bool operator==(const FileStamp& a, const FileStamp& b);

// The file's stamp now (following symbolic links).
FileStamp StampOf(const std::filesystem::path& file);

// True when `stamp` may not tell this version from a later one written within the
// file system's timestamp granularity: the file changed too shortly before `seenAt`.
bool MayChangeUnseen(const FileStamp& stamp, const timespec& seenAt);

// The wall clock, as file times are kept.
timespec Now();

struct FileContent {
    FileStamp stamp;
    std::string bytes;      // at most kMaxFileBytes
    bool oversized = false; // the file holds more than kMaxFileBytes
    // Why the file was not read whole: "is a folder", "is not a regular file", the system's
    // error text (then nothing was read), or that only the first 16 MiB were (oversized).
    // Empty when it was read whole or is missing.
    std::string trouble;
};

// Reads the file; a missing, unreadable or non-regular file reads as empty.
FileContent ReadProfileFile(const std::filesystem::path& file);

// Given the current content, the new bytes of the file, or nothing to leave it alone.
using FileEdit = std::function<std::optional<std::string>(const FileContent&)>;

// Under an exclusive lock on "<file>.lock": reads the file, applies `edit`, and
// replaces the file with the result through "<file>.tmp" (flushed, moved into place, and on
// Linux the folder flushed after the rename), so that a write that returned success survives
// a power cut. Creates a missing folder. On Linux symbolic links are followed so that the link
// stays.
// Returns the written content (or the unchanged one), or why the file could not be
// written; then the file is as it was and no temporary file is left.
struct UpdateResult {
    std::optional<FileContent> content; // nothing when the file could not be written
    std::string failure;                // then why: the system's error text, "is a folder", ...
};
UpdateResult UpdateProfileFile(const std::filesystem::path& file, const FileEdit& edit,
                               FileSystemCalls& calls = SystemFileCalls());

// The reasons both systems give in the same words.
std::string MaxSizeText();
std::string OversizedReadReason();
std::string OversizedWriteReason();
std::string LockFileNamed(const std::filesystem::path& lock);

} // namespace ambrel
