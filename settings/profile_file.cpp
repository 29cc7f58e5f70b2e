// What the POSIX and the Win32 file stores share.
#include "settings/profile_file.h"

#include "settings/path_text.h"

namespace ambrel {
namespace {

// File times may lag the clock and be coarse (a kernel tick; 2 s on FAT). A file
// changed less than this before we looked may change again with the same stamp.
constexpr std::time_t kTimestampWindowSeconds = 2;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Earlier(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

bool operator==(const FileStamp& a, const FileStamp& b) {
    if (a.exists != b.exists) return false;
    if (!a.exists) return true;
    return a.device == b.device && a.inode == b.inode && a.size == b.size && SameTime(a.modified, b.modified) &&
           SameTime(a.changed, b.changed);
}

bool MayChangeUnseen(const FileStamp& stamp, const timespec& seenAt) {
    if (!stamp.exists) return false;
    timespec settled = seenAt;
    settled.tv_sec -= kTimestampWindowSeconds;
    return !Earlier(stamp.modified, settled) || !Earlier(stamp.changed, settled);
}

std::string MaxSizeText() { return std::to_string(kMaxFileBytes >> 20) + " MiB"; }

std::string OversizedReadReason() {
    return "larger than " + MaxSizeText() + ": only the first " + MaxSizeText() + " were read";
}

std::string OversizedWriteReason() { return "larger than " + MaxSizeText() + ": rewriting it would cut it"; }

std::string LockFileNamed(const std::filesystem::path& lock) {
    return "its lock file \"" + Utf8OfPath(lock.filename()) + "\"";
}

} // namespace ambrel
