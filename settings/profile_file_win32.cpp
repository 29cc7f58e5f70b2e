// The settings file on Win32 files, through the wide-character API only.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

#include "settings/path_text.h"
#include "settings/profile_file.h"
#include "settings/system_text.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;

// How long a writer waits for another one before the write is given up.
constexpr auto kLockPatience = std::chrono::seconds(2);
// How long the replacement is retried while a reader holds the file open for a moment.
constexpr auto kReplacePatience = std::chrono::seconds(2);
// Readers never keep another process from replacing or deleting the file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// 100-nanosecond steps, as Windows counts file times.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Close() {
        if (valid()) ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

// Removes the temporary file unless it was moved into place; its handle is closed first, as
// a file open without delete sharing cannot be deleted.
class TemporaryFile {
public:
    TemporaryFile(fs::path path, HANDLE handle) : path_(std::move(path)), handle_(handle) {}
    ~TemporaryFile() {
        handle_.Close();
        if (!kept_) ::DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    HANDLE get() const { return handle_.get(); }
    bool valid() const { return handle_.valid(); }
    void Close() { handle_.Close(); }
    void Keep() { kept_ = true; }

private:
    fs::path path_;
    Handle handle_;
    bool kept_ = false;
};

// An exclusive LockFileEx lock on the lock file's first byte, given back when it ends.
class LockedRange {
public:
    explicit LockedRange(HANDLE file) : file_(file) {}
    ~LockedRange() {
        if (!held_) return;
        OVERLAPPED start{};
        ::UnlockFileEx(file_, 0, 1, 0, &start);
    }
    LockedRange(const LockedRange&) = delete;
    LockedRange& operator=(const LockedRange&) = delete;

    // Waits for the lock, a bounded time. A file system without locks gets none: the
    // replacement still keeps the file whole.
    bool Take() {
        const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
        for (;;) {
            OVERLAPPED start{};
            if (::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
                held_ = true;
                return true;
            }
            if (::GetLastError() != ERROR_LOCK_VIOLATION) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    HANDLE file_;
    bool held_ = false;
};

class Win32FileCalls final : public FileSystemCalls {
public:
    bool FlushFile(NativeFile file) override { return ::FlushFileBuffers(file) != 0; }
    bool MoveIntoPlace(const fs::path& from, const fs::path& to) override {
        return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
};

timespec TimeOf(std::int64_t ticks) {
    timespec time{};
    time.tv_sec = static_cast<std::time_t>(ticks / kTicksPerSecond);
    time.tv_nsec = static_cast<long>(ticks % kTicksPerSecond * 100);
    return time;
}

std::uint64_t Joined(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

FileStamp StampFrom(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    FILE_BASIC_INFO times;
    if (!::GetFileInformationByHandle(file, &info) ||
        !::GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times)) {
        return {};
    }
    FileStamp stamp;
    stamp.exists = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (!stamp.exists) return stamp;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = Joined(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.size = static_cast<std::int64_t>(Joined(info.nFileSizeHigh, info.nFileSizeLow));
    stamp.modified = TimeOf(times.LastWriteTime.QuadPart);
    stamp.changed = TimeOf(times.ChangeTime.QuadPart);
    return stamp;
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// A reader in the way, or an anti-virus scanner: worth another try in a moment.
bool IsPassing(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

UpdateResult Refused(std::string why) { return {std::nullopt, std::move(why)}; }

std::string LastErrorText() { return SystemErrorText(::GetLastError()); }

fs::path WithSuffix(const fs::path& file, const wchar_t* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Creates the folder and those above it that are missing; the system's error code, or 0.
DWORD CreateFolders(const fs::path& folder) {
    if (folder.empty() || folder == folder.root_path()) return 0;
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : ERROR_DIRECTORY;
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        if (const DWORD error = CreateFolders(folder.parent_path())) return error;
    }
    if (::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS) return 0;
    return ::GetLastError();
}

// Why the lock beside the file cannot be opened. One that cannot be created is the
// folder's fault and needs no name; one that exists is named, as it may be deleted.
std::string LockOpenReason(const fs::path& lock, DWORD error) {
    if (::GetFileAttributesW(lock.c_str()) == INVALID_FILE_ATTRIBUTES) return SystemErrorText(error);
    return LockFileNamed(lock) + ": " + SystemErrorText(error);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), piece, &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Moves the temporary file into place, again for a while when a reader has the file open
// (under Wine about one replacement in 700 meets one).
bool MoveIntoPlaceRetrying(FileSystemCalls& calls, const fs::path& from, const fs::path& to) {
    const auto deadline = std::chrono::steady_clock::now() + kReplacePatience;
    for (;;) {
        if (calls.MoveIntoPlace(from, to)) return true;
        const DWORD error = ::GetLastError();
        if (!IsPassing(error) || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::SetLastError(error);
    }
}

} // namespace

FileSystemCalls& SystemFileCalls() {
    static Win32FileCalls calls;
    return calls;
}

FileStamp StampOf(const fs::path& file) {
    // No access asked for: the attributes, the file's number and its times only.
    Handle handle(
        ::CreateFileW(file.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid()) return {};
    return StampFrom(handle.get());
}

timespec Now() {
    FILETIME now;
    ::GetSystemTimePreciseAsFileTime(&now);
    return TimeOf(static_cast<std::int64_t>(Joined(now.dwHighDateTime, now.dwLowDateTime)));
}

FileContent ReadProfileFile(const fs::path& file) {
    FileContent content;
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // A missing file, or folder, is the normal state of no settings; anything else is trouble.
        if (const DWORD error = ::GetLastError(); !IsMissing(error)) content.trouble = SystemErrorText(error);
        return content;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        content.trouble = "is a folder";
        return content;
    }
    Handle handle(
        ::CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        if (const DWORD error = ::GetLastError(); !IsMissing(error)) content.trouble = SystemErrorText(error);
        content.stamp = StampOf(file); // unreadable: an empty file until it changes
        return content;
    }
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK) { // a device such as NUL or CON, or a pipe
        content.trouble = "is not a regular file";
        return content;
    }
    content.stamp = StampFrom(handle.get());

    const std::size_t expected = static_cast<std::size_t>(content.stamp.size);
    content.bytes.resize(expected < kMaxFileBytes ? expected + 1 : kMaxFileBytes);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.bytes.size()) {
            if (filled >= kMaxFileBytes) break;
            content.bytes.resize(std::min(kMaxFileBytes, filled * 2 + 4096));
        }
        DWORD got = 0;
        if (!::ReadFile(handle.get(), content.bytes.data() + filled, static_cast<DWORD>(content.bytes.size() - filled),
                        &got, nullptr)) {
            // Part of a file is no file: a writer would keep only that part.
            content.trouble = LastErrorText();
            content.bytes.clear();
            return content;
        }
        if (got == 0) break;
        filled += got;
    }
    content.bytes.resize(filled);
    if (filled >= kMaxFileBytes) {
        char extra;
        DWORD got = 0;
        content.oversized = expected > kMaxFileBytes || (::ReadFile(handle.get(), &extra, 1, &got, nullptr) && got > 0);
        if (content.oversized) content.trouble = OversizedReadReason();
    }
    return content;
}

UpdateResult UpdateProfileFile(const fs::path& file, const FileEdit& edit, FileSystemCalls& calls) {
    const fs::path& target = file;
    // A folder in the file's place is refused before a lock is left beside it.
    DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Refused("is a folder");
    if (const DWORD error = CreateFolders(target.parent_path())) return Refused(SystemErrorText(error));

    const fs::path lockPath = WithSuffix(target, L".lock");
    Handle lock(::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!lock.valid()) return Refused(LockOpenReason(lockPath, ::GetLastError()));
    LockedRange locked(lock.get());
    if (!locked.Take()) {
        return Refused(LockFileNamed(lockPath) + " stayed locked by another program for " +
                       std::to_string(kLockPatience.count()) + " seconds");
    }

    // Again, now that no other writer can change it.
    attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Refused("is a folder");
    // Replacing a read-only file fails only after the retries; say so at once.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return Refused(SystemErrorText(ERROR_ACCESS_DENIED));
    FileContent before = ReadProfileFile(target);
    if (before.oversized) return Refused(OversizedWriteReason());
    if (!before.trouble.empty()) return Refused(before.trouble);

    std::optional<std::string> after = edit(before);
    if (!after) return {std::move(before), {}};

    // Only the lock holder uses this name, so a leftover one is from a writer that died.
    const fs::path temporaryPath = WithSuffix(target, L".tmp");
    ::DeleteFileW(temporaryPath.c_str());
    // The new file keeps the old one's hidden and system marks.
    const DWORD kept = exists ? attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM) : 0;
    TemporaryFile out(temporaryPath, ::CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL | kept, nullptr));
    if (!out.valid()) return Refused(LastErrorText());
    if (!WriteAll(out.get(), *after) || !calls.FlushFile(out.get())) return Refused(LastErrorText());
    out.Close();
    if (!MoveIntoPlaceRetrying(calls, temporaryPath, target)) return Refused(LastErrorText());
    out.Keep();

    FileContent written;
    written.stamp = StampOf(target); // no other writer can have replaced it: the lock is still held
    written.bytes = std::move(*after);
    return {std::move(written), {}};
}

} // namespace ambrel
