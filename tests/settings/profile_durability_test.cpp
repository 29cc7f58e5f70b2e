// A write that returned success survives a power cut: the new file's bytes reach the disk
// before it takes the old file's place, and the folder's entries after that (on Linux an fsync
// of the folder; on Windows the move writes through). The store's calls are recorded in order
// through its file-system seam.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/profile_file.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

constexpr char kOld[] = "[A]\r\nk=1\r\n";
constexpr char kNew[] = "[A]\r\nk=2\r\n";

#ifdef _WIN32
using SystemError = DWORD;
void SetSystemError(SystemError error) { ::SetLastError(error); }
#else
using SystemError = int;
void SetSystemError(SystemError error) { errno = error; }
#endif

// Passes each call on to the system and writes it down; a call may be made to fail instead,
// with a system error, a number of times.
class RecordingCalls final : public FileSystemCalls {
public:
    explicit RecordingCalls(fs::path file) : file_(std::move(file)) {}

    std::vector<std::string> calls;
    std::string failing;         // the name of the call made to fail, as written down
    int failures = 0;            // how many times
    SystemError failureCode = 0; // with this error

    bool FlushFile(NativeFile file) override {
        // Whatever is flushed must already hold the whole new file.
        return Done(
            "flush the temporary file" + std::string(ReadBytes(Temporary()) == kNew ? " holding the new bytes" : ""),
            [&] { return real_.FlushFile(file); });
    }
    bool MoveIntoPlace(const fs::path& from, const fs::path& to) override {
        const bool expected = from == Temporary() && to == file_;
        return Done(expected ? "move it into place" : "move " + from.string() + " to " + to.string(),
                    [&] { return real_.MoveIntoPlace(from, to); });
    }
#ifndef _WIN32
    bool FlushFolder(const fs::path& folder) override {
        return Done(folder == file_.parent_path() ? "flush the folder" : "flush " + folder.string(),
                    [&] { return real_.FlushFolder(folder); });
    }
#endif

private:
    template <typename Call>
    bool Done(const std::string& name, Call call) {
        calls.push_back(name);
        if (name.starts_with(failing) && !failing.empty() && failures > 0) {
            --failures;
            SetSystemError(failureCode);
            return false;
        }
        return call();
    }
    fs::path Temporary() const { return fs::path(file_) += ".tmp"; }

    fs::path file_;
    FileSystemCalls& real_ = SystemFileCalls();
};

UpdateResult WriteNew(const fs::path& file, FileSystemCalls& calls) {
    return UpdateProfileFile(
        file, [](const FileContent&) -> std::optional<std::string> { return kNew; }, calls);
}

TEST(ProfileDurabilityTest, TheNewFileIsFlushedBeforeItsMoveAndTheFolderAfterIt) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    WriteBytes(file, kOld);
    RecordingCalls calls(file);
    ASSERT_TRUE(WriteNew(file, calls).content);
    const std::vector<std::string> expected = {"flush the temporary file holding the new bytes", "move it into place",
#ifndef _WIN32
                                               "flush the folder"
#endif
    };
    EXPECT_EQ(calls.calls, expected);
    EXPECT_EQ(ReadBytes(file), kNew);
}

TEST(ProfileDurabilityTest, AnUnchangedFileIsNotTouched) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    WriteBytes(file, kOld);
    RecordingCalls calls(file);
    const auto result = UpdateProfileFile(
        file, [](const FileContent&) -> std::optional<std::string> { return std::nullopt; }, calls);
    ASSERT_TRUE(result.content);
    EXPECT_EQ(calls.calls, std::vector<std::string>());
}

struct FailedCallCase {
    const char* name;
    const char* failing;
    int failures;
    SystemError code;
    bool written;         // the write reports success
    const char* contents; // the file afterwards
};

// A failed flush or move loses the write and leaves the old file and no temporary one. On
// Windows, a move a reader is in the way of is tried again.
TEST(ProfileDurabilityTest, AFailedCallLosesTheWriteAndLeavesTheOldFile) {
    const FailedCallCase cases[] = {
#ifdef _WIN32
        {"flush", "flush the temporary", 1, ERROR_WRITE_FAULT, false, kOld},
        {"move once in a reader's way", "move", 1, ERROR_SHARING_VIOLATION, true, kNew},
        {"move denied for a while", "move", 5, ERROR_ACCESS_DENIED, true, kNew},
        {"move onto another disk", "move", 1, ERROR_NOT_SAME_DEVICE, false, kOld},
        {"move in the way for good", "move", 1 << 30, ERROR_SHARING_VIOLATION, false, kOld},
#else
        {"flush", "flush the temporary", 1, EIO, false, kOld},
        {"move", "move", 1, EXDEV, false, kOld},
        // The new file is in place but may not outlive a power cut: not a success.
        {"folder flush", "flush the folder", 1, EIO, false, kNew},
        // A file system that cannot flush folders keeps its entries as well as it can.
        {"folder flush not offered", "flush the folder", 1, EINVAL, true, kNew},
#endif
    };
    for (const FailedCallCase& c : cases) {
        TempFolder folder;
        const fs::path file = folder / "a.INI";
        WriteBytes(file, kOld);
        RecordingCalls calls(file);
        calls.failing = c.failing;
        calls.failures = c.failures;
        calls.failureCode = c.code;
        const UpdateResult result = WriteNew(file, calls);
        EXPECT_EQ(result.content.has_value(), c.written) << c.name;
        EXPECT_EQ(result.failure.empty(), c.written) << c.name << ": " << result.failure;
        EXPECT_EQ(ReadBytes(file), c.contents) << c.name;
        EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp")) << c.name;
    }
}

} // namespace
} // namespace ambrel
