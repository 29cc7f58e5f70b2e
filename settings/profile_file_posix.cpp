// The settings file on POSIX files (Linux).
#include "settings/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

namespace ambrel {
namespace {

namespace fs = std::filesystem;

// How long a writer waits for another one before the write is given up.
constexpr auto kLockPatience = std::chrono::seconds(2);
constexpr int kMaxLinkHops = 40;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close (and the last write-back) succeeded.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!kept_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    void Keep() { kept_ = true; }

private:
    fs::path path_;
    bool kept_ = false;
};

FileStamp StampFrom(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = S_ISREG(st.st_mode);
    if (!stamp.exists) return stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Waits for the exclusive lock, a bounded time. A file system without flock gets
// no lock: the rename still keeps the file whole.
bool LockExclusively(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

// The file a chain of symbolic links ends at (which need not exist yet).
fs::path ResolveLinks(fs::path file) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
        fs::path target = fs::read_symlink(file, error);
        if (error) return file;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// The folder a file lies in, "." for a bare name.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

class PosixFileCalls final : public FileSystemCalls {
public:
    bool FlushFile(NativeFile file) override { return ::fdatasync(file) == 0; }
    bool MoveIntoPlace(const fs::path& from, const fs::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }
    bool FlushFolder(const fs::path& folder) override {
        FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return fd.valid() && ::fsync(fd.get()) == 0;
    }
};

// The system's text for an error number, as the user sees it elsewhere.
std::string ErrorText(int error) { return std::strerror(error); }

std::string NotRegularReason(mode_t mode) { return S_ISDIR(mode) ? "is a folder" : "is not a regular file"; }

UpdateResult Refused(std::string why) { return {std::nullopt, std::move(why)}; }

// Why the lock beside the file cannot be opened. One that cannot be created is the
// folder's fault and needs no name; one that exists is named, as it may be deleted.
std::string LockOpenReason(const fs::path& lock, int error) {
    struct stat st;
    if (::lstat(lock.c_str(), &st) != 0) return ErrorText(error);
    return LockFileNamed(lock) + ": " + ErrorText(error);
}

} // namespace

FileSystemCalls& SystemFileCalls() {
    static PosixFileCalls calls;
    return calls;
}

FileStamp StampOf(const fs::path& file) {
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) return {};
    return StampFrom(st);
}

timespec Now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

FileContent ReadProfileFile(const fs::path& file) {
    FileContent content;
    // Non-blocking, so that a FIFO in the file's place cannot hang the reader.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        // A missing file is the normal state of no settings; any other failure is trouble.
        if (errno != ENOENT) content.trouble = ErrorText(errno);
        content.stamp = StampOf(file); // unreadable: an empty file until it changes
        return content;
    }
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) {
        content.trouble = ErrorText(errno);
        return content;
    }
    if (!S_ISREG(st.st_mode)) {
        content.trouble = NotRegularReason(st.st_mode);
        return content;
    }
    content.stamp = StampFrom(st);

    std::size_t expected = static_cast<std::size_t>(st.st_size);
    content.bytes.resize(expected < kMaxFileBytes ? expected + 1 : kMaxFileBytes);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.bytes.size()) {
            if (filled >= kMaxFileBytes) break;
            content.bytes.resize(std::min(kMaxFileBytes, filled * 2 + 4096));
        }
        ssize_t got = ::read(fd.get(), content.bytes.data() + filled, content.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Part of a file is no file: a writer would keep only that part.
            content.trouble = ErrorText(errno);
            content.bytes.clear();
            return content;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    content.bytes.resize(filled);
    if (filled >= kMaxFileBytes) {
        char extra;
        content.oversized = expected > kMaxFileBytes || ::read(fd.get(), &extra, 1) > 0;
        if (content.oversized) {
            content.trouble = OversizedReadReason();
        }
    }
    return content;
}

UpdateResult UpdateProfileFile(const fs::path& file, const FileEdit& edit, FileSystemCalls& calls) {
    const fs::path target = ResolveLinks(file);
    struct stat current;
    // A folder or a device in the file's place is refused before a lock is left beside it.
    if (::stat(target.c_str(), &current) == 0 && !S_ISREG(current.st_mode)) {
        return Refused(NotRegularReason(current.st_mode));
    }
    std::error_code error;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), error);
        if (error) return Refused(error.message());
    }

    const fs::path lockPath = WithSuffix(target, ".lock");
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!lock.valid()) return Refused(LockOpenReason(lockPath, errno));
    if (!LockExclusively(lock.get())) {
        return Refused(LockFileNamed(lockPath) + " stayed locked by another program for " +
                       std::to_string(kLockPatience.count()) + " seconds");
    }

    // Again, now that no other writer can change it.
    const bool exists = ::stat(target.c_str(), &current) == 0;
    if (exists && !S_ISREG(current.st_mode)) return Refused(NotRegularReason(current.st_mode));
    if (exists && ::access(target.c_str(), W_OK) != 0) return Refused(ErrorText(errno));
    FileContent before = ReadProfileFile(target);
    if (before.oversized) return Refused(OversizedWriteReason());
    if (!before.trouble.empty()) return Refused(before.trouble);

    std::optional<std::string> after = edit(before);
    if (!after) return {std::move(before), {}};

    // Only the lock holder uses this name, so a leftover one is from a writer that died.
    const fs::path temporaryPath = WithSuffix(target, ".tmp");
    ::unlink(temporaryPath.c_str());
    FileDescriptor out(::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!out.valid()) return Refused(ErrorText(errno));
    TemporaryFile temporary(temporaryPath);
    if (exists && ::fchmod(out.get(), current.st_mode & 07777) != 0) return Refused(ErrorText(errno));
    if (!WriteAll(out.get(), *after) || !calls.FlushFile(out.get())) return Refused(ErrorText(errno));
    if (!calls.MoveIntoPlace(temporaryPath, target)) return Refused(ErrorText(errno));
    temporary.Keep();
    // The file is replaced, but until the folder is flushed a power cut may bring the old one
    // back. A file system that cannot flush folders (EINVAL) keeps its entries as it can.
    if (!calls.FlushFolder(FolderOf(target)) && errno != EINVAL) return Refused(ErrorText(errno));

    FileContent written;
    struct stat st;
    if (::fstat(out.get(), &st) == 0) written.stamp = StampFrom(st);
    out.Close();
    written.bytes = std::move(*after);
    return {std::move(written), {}};
}

} // namespace ambrel
