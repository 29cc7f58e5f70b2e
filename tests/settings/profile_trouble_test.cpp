// A write the settings file refuses is told with its reason, once, and leaves the folder
// exactly as it was. Run without the superuser's rights, so that permissions bind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "settings/profile_store.h"
#include "settings_test_support.h"
#include "tests/support/unprivileged_child.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;
using test_support::FolderListing;
using test_support::InUnprivilegedChild;
using test_support::WriteBytes;

constexpr char kTwoSections[] = "[A]\r\nk=1\r\n[B]\r\nj=2\r\n";

struct RefusedWriteCase {
    const char* name;
    // Makes the trouble in `folder` and returns the settings file's path.
    std::function<fs::path(const fs::path& folder)> prepare;
    std::string reason;
};

TEST(ProfileTroubleTest, ARefusedWriteIsToldWithItsReasonAndChangesNothing) {
    const RefusedWriteCase cases[] = {
        // Writable but not readable: rewriting it from nothing would drop section B.
        {"write-only file",
         [](const fs::path& folder) {
             WriteBytes(folder / "a.INI", kTwoSections);
             fs::permissions(folder / "a.INI", fs::perms::owner_write);
             return folder / "a.INI";
         },
         "Permission denied"},
        {"folder in the file's place",
         [](const fs::path& folder) {
             fs::create_directory(folder / "a.INI");
             return folder / "a.INI";
         },
         "is a folder"},
        {"FIFO in the file's place",
         [](const fs::path& folder) {
             ::mkfifo((folder / "a.INI").c_str(), 0600);
             return folder / "a.INI";
         },
         "is not a regular file"},
        {"plain file in the folder's place",
         [](const fs::path& folder) {
             WriteBytes(folder / "plain", "x");
             return folder / "plain" / "a.INI";
         },
         "Not a directory"},
        {"lock that may not be opened",
         [](const fs::path& folder) {
             WriteBytes(folder / "a.INI", kTwoSections);
             WriteBytes(folder / "a.INI.lock", "");
             fs::permissions(folder / "a.INI.lock", fs::perms::owner_read);
             return folder / "a.INI";
         },
         "its lock file \"a.INI.lock\": Permission denied"},
        {"file over 16 MiB",
         [](const fs::path& folder) {
             WriteBytes(folder / "a.INI", kTwoSections);
             fs::resize_file(folder / "a.INI", 17u << 20);
             return folder / "a.INI";
         },
         "larger than 16 MiB: rewriting it would cut it"},
        // The system refuses the new bytes part way, as a full disk does.
        {"write cut short by the file size limit",
         [](const fs::path& folder) {
             WriteBytes(folder / "a.INI", kTwoSections);
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit fewBytes{4, 4};
             ::setrlimit(RLIMIT_FSIZE, &fewBytes);
             return folder / "a.INI";
         },
         "File too large"},
    };
    for (const auto& c : cases) {
        const std::string report = InUnprivilegedChild([&c](const fs::path& folder) {
            const fs::path file = c.prepare(folder);
            const fs::path lock = fs::path(file) += ".lock";
            std::error_code noLock;
            const bool hadLock = fs::exists(lock, noLock);
            const std::string before = FolderListing(folder);
            ProfileStore store(file);
            std::string report;
            store.ReportTroubleTo([&report](const ProfileTrouble& trouble) {
                report += trouble.kind == ProfileTrouble::Kind::NotWritten ? "not written: " : "not read: ";
                report += trouble.reason + "\n";
            });
            report += store.WriteProfileInt("A", "k", 2) ? "written\n" : "lost\n";
            // The store's lock beside the file may stay; nothing else may change.
            if (!hadLock) fs::remove(lock, noLock);
            const std::string after = FolderListing(folder);
            report += after == before ? "unchanged\n" : "changed from\n" + before + "to\n" + after;
            return report;
        });
        EXPECT_EQ(report, "not written: " + c.reason + "\nlost\nunchanged\n") << c.name;
    }
}

} // namespace
} // namespace ambrel
