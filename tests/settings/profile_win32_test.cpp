// The store on Win32 files: names outside the ANSI code page, readers that hold the file open,
// the file's marks, and writes the system refuses, told with the system's own words.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "settings/path_text.h"
#include "settings/profile_store.h"
#include "settings/system_text.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

constexpr char kTwoSections[] = "[A]\r\nk=1\r\n[B]\r\nj=2\r\n";

// The names, sizes and bytes of a folder's entries, to tell that nothing changed.
std::string FolderListing(const fs::path& folder) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string line = Utf8OfPath(entry.path().filename());
        if (entry.is_regular_file()) line.append(" ").append(std::to_string(entry.file_size()));
        if (entry.is_regular_file() && entry.file_size() < 4096) line.append(" ").append(ReadBytes(entry.path()));
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string listing;
    for (const std::string& line : lines) listing += line + "\n";
    return listing;
}

void MarkReadOnly(const fs::path& file) {
    ::SetFileAttributesW(file.c_str(), ::GetFileAttributesW(file.c_str()) | FILE_ATTRIBUTE_READONLY);
}

TEST(ProfileWin32Test, AUserFolderNamedOutsideTheCodePageWorks) {
    TempFolder folder;
    // Jürgen, and Greek and Chinese letters no single ANSI code page holds together.
    const fs::path file = folder.path() / PathFromUtf8("J\xC3\xBCrgen \xCE\xA9 \xE4\xB8\xAD") / "a.INI";
    ProfileStore store(file);
    ASSERT_TRUE(store.WriteProfileInt("A", "k", 1));
    EXPECT_EQ(ProfileStore(file).GetProfileInt("A", "k", -1), 1);
    EXPECT_EQ(ReadBytes(file), "[A]\r\nk=1\r\n");
}

// A reader that has the file open for a moment, as the other copy of the program may, shares
// reading, writing and deleting; the replacement waits for it and then succeeds.
TEST(ProfileWin32Test, AReaderHoldingTheFileOpenForAMomentDoesNotStopAWrite) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    WriteBytes(file, kTwoSections);
    const HANDLE reader =
        ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::thread closer([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::CloseHandle(reader);
    });
    ProfileStore store(file);
    EXPECT_TRUE(store.WriteProfileInt("A", "k", 2));
    closer.join();
    EXPECT_EQ(ReadBytes(file), "[A]\r\nk=2\r\n[B]\r\nj=2\r\n");
}

TEST(ProfileWin32Test, TheHiddenMarkStays) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    WriteBytes(file, kTwoSections);
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(ProfileStore(file).WriteProfileInt("A", "k", 2));
    EXPECT_TRUE(::GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

struct RefusedWriteCase {
    const char* name;
    // Makes the trouble in `folder` and returns the settings file's path.
    std::function<fs::path(const fs::path& folder)> prepare;
    std::string reason;
};

TEST(ProfileWin32Test, ARefusedWriteIsToldWithTheSystemsReasonAndChangesNothing) {
    const std::string accessDenied = SystemErrorText(ERROR_ACCESS_DENIED);
    const RefusedWriteCase cases[] = {
        {"read-only file",
         [](const fs::path& folder) {
             WriteBytes(folder / "a.INI", kTwoSections);
             MarkReadOnly(folder / "a.INI");
             return folder / "a.INI";
         },
         accessDenied},
        {"folder in the file's place",
         [](const fs::path& folder) {
             fs::create_directory(folder / "a.INI");
             return folder / "a.INI";
         },
         "is a folder"},
        {"plain file in the folder's place",
         [](const fs::path& folder) {
             WriteBytes(folder / "plain", "x");
             return folder / "plain" / "a.INI";
         },
         SystemErrorText(ERROR_DIRECTORY)},
        {"lock that may not be opened",
         [](const fs::path& folder) {
             WriteBytes(folder / "a.INI", kTwoSections);
             fs::create_directory(folder / "a.INI.lock");
             return folder / "a.INI";
         },
         "its lock file \"a.INI.lock\": " + accessDenied},
        {"file over 16 MiB",
         [](const fs::path& folder) {
             WriteBytes(folder / "a.INI", kTwoSections);
             fs::resize_file(folder / "a.INI", 17u << 20);
             return folder / "a.INI";
         },
         "larger than 16 MiB: rewriting it would cut it"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path file = c.prepare(folder.path());
        const fs::path lock = fs::path(file) += ".lock";
        const bool hadLock = fs::exists(lock);
        const std::string before = FolderListing(folder.path());
        ProfileStore store(file);
        std::string report;
        store.ReportTroubleTo([&report](const ProfileTrouble& trouble) {
            report += trouble.kind == ProfileTrouble::Kind::NotWritten ? "not written: " : "not read: ";
            report += trouble.reason + "\n";
        });
        report += store.WriteProfileInt("A", "k", 2) ? "written\n" : "lost\n";
        // The store's lock beside the file may stay; nothing else may change.
        std::error_code noLock;
        if (!hadLock) fs::remove(lock, noLock);
        const std::string after = FolderListing(folder.path());
        report += after == before ? "unchanged\n" : "changed from\n" + before + "to\n" + after;
        EXPECT_EQ(report, "not written: " + c.reason + "\nlost\nunchanged\n") << c.name;
        // Read-only files are left so by the system's removal.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
}

} // namespace
} // namespace ambrel
