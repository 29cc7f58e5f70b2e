// The store's calls that decide whether a write that returned success survives a power cut,
// behind one seam so that a test can record their order.
#pragma once

#include <filesystem>

namespace ambrel {

#ifdef _WIN32
using NativeFile = void*; // a HANDLE
#else
using NativeFile = int; // a file descriptor
#endif

// Each call returns false with the system's error left in errno (GetLastError on Windows).
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    // The file's bytes onto the disk: fdatasync, FlushFileBuffers.
    virtual bool FlushFile(NativeFile file) = 0;
    // `from` takes the place of `to` in one step: rename; on Windows MoveFileExW with
    // MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, which returns only once the change
    // of the folder is on the disk too.
    virtual bool MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
#ifndef _WIN32
    // The folder's entries onto the disk (fsync of the folder), without which a power cut may
    // undo the rename that came before.
    virtual bool FlushFolder(const std::filesystem::path& folder) = 0;
#endif
};

// The system's own calls.
FileSystemCalls& SystemFileCalls();

} // namespace ambrel
