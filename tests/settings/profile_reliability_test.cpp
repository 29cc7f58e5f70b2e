// The store against the world: other writers, crashes, unwritable places and
// files that are huge or garbage.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "settings/profile_store.h"
#include "settings_test_support.h"
#include "profile_writer_run.h"
#ifndef _WIN32
#include "tests/support/unprivileged_child.h"
#endif

namespace ambrel {
namespace {

namespace fs = std::filesystem;
using test_support::Numbered;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

using test_support::StartWriter;

// One store stays open through all the changes, so an answer kept from an earlier reading would
// show up as an old value.
TEST(ProfileSharingTest, ReadsSeeChangesMadeBehindTheStoresBack) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    ProfileStore store(file);
    // Not finding the file must not be remembered as a lasting answer; the file appears in the
    // loop below.
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), -1);
    // Rewritten in place, same size and inode, within the same clock tick.
    for (int value = 1; value <= 9; ++value) {
        // The values stop at 9 because a second digit would change the size: each version is
        // exactly 10 bytes long, so size alone cannot reveal the change.
        WriteBytes(file, Numbered("[A]\r\nk=", value, "\r\n"));
        EXPECT_EQ(store.GetProfileInt("A", "k", -1), value);
    }
    ProfileStore other(file);
    // This write puts a new file in the old one's place instead of rewriting it, the other way a
    // change can arrive.
    ASSERT_TRUE(other.WriteProfileInt("A", "k", 10));
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), 10);
    fs::remove(file);
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), -1);
}

TEST(ProfileSharingTest, SeesWritesOfAnotherProcess) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    ProfileStore store(file);
    ASSERT_TRUE(store.WriteProfileInt("A", "k", 1));
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), 1);
    // Waiting for the exit makes sure the other process has finished its write before the next
    // read.
    ASSERT_EQ(StartWriter(file, {"set", "A", "k", "2"})->Wait(), 0);
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), 2);
}

TEST(ProfileSharingTest, TwoProcessesWritingDifferentKeysLoseNone) {
    constexpr int kWritesEach = 200;
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    const auto first = StartWriter(file, {"keys", "first", std::to_string(kWritesEach)});
    // Both writers are started before either is waited for, so that their writes overlap.
    const auto second = StartWriter(file, {"keys", "second", std::to_string(kWritesEach)});
    ASSERT_EQ(first->Wait(), 0);
    ASSERT_EQ(second->Wait(), 0);
    ProfileStore store(file);
    for (int i = 0; i < kWritesEach; ++i) {
        // The writer spreads its keys by parity: first3 is expected under Odd with the value 3. A
        // key lost because one process wrote back content read before the other's last write would
        // read as -1.
        const char* section = i % 2 ? "Odd" : "Even";
        EXPECT_EQ(store.GetProfileInt(section, Numbered("first", i), -1), i);
        EXPECT_EQ(store.GetProfileInt(section, Numbered("second", i), -1), i);
    }
}

// Readers that open the file again and again while another process replaces it always find it
// whole, and the writer loses no write to them (on Windows a reader holding the file open can
// make a replacement fail for a moment; it is tried again).
TEST(ProfileSharingTest, ReadersNeverSeeTheFileMissingNorStopAWriter) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    // Written before the writer starts, so from the first read on the right answer is 1, and a
    // missing or partial file gives itself away as -1.
    ASSERT_TRUE(ProfileStore(file).WriteProfileInt("Seed", "k", 1));
    const auto writer = StartWriter(file, {"keys", "w", "150"});
    int reads = 0;
    int wrong = 0;
    while (!writer->Ended()) {
        // A new store each time opens the file afresh. Wrong answers are counted instead of
        // expected one by one, so a failure gives one message with the totals.
        wrong += ProfileStore(file).GetProfileInt("Seed", "k", -1) != 1;
        ++reads;
    }
    EXPECT_EQ(writer->Wait(), 0);
    // Had the writer ended before the first read, the count of wrong answers would be 0 without
    // proving anything.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(wrong, 0) << "of " << reads << " reads";
}

// A writer killed at any moment leaves the file whole: the last complete version.
TEST(ProfileCrashTest, KilledWriterNeverLeavesATornFile) {
    constexpr int kKeys = 40;
    constexpr int kRounds = 20;
    // The writer gets this length, and each value must end in the full padding whatever precedes
    // it, so a value cut short is noticed.
    const std::string padding(200, 'p');
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    {
        ProfileStore seed(file);
        // All keys are in place before the first round, so even a writer killed early leaves every
        // one of them to be checked.
        for (int k = 0; k < kKeys; ++k) ASSERT_TRUE(seed.WriteProfileString("S", Numbered("k", k), padding));
    }
    // The fixed seed repeats the same delays on each run; where in a write the kill lands still
    // depends on the system's timing.
    std::mt19937 random(20240611);
    for (int round = 0; round < kRounds; ++round) {
        // The kill lands while the writer writes: once its first write is in the file.
        const std::string before = ReadBytes(file);
        const auto child = StartWriter(file, {"forever", std::to_string(kKeys), std::to_string(padding.size())});
        ASSERT_TRUE(child->started());
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A writer that never wrote would be killed idle, and the round would test nothing.
        bool writing = false;
        while (!writing && std::chrono::steady_clock::now() < patience) {
            writing = ReadBytes(file) != before;
            if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A further wait of 0 to 19999 microseconds spreads the kills over different stages of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        child->Kill();
        child->Wait();
        // Checked only after the kill and the wait, so that a round that fails here does not leave
        // its writer running.
        ASSERT_TRUE(writing) << "round " << round << ": the writer wrote nothing within 20 s";

        const std::string bytes = ReadBytes(file);
        // With fewer than two bytes the subtraction in the next line would wrap around, and substr
        // would throw instead of the test failing plainly.
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "round " << round;
        ProfileStore reader(file);
        for (int k = 0; k < kKeys; ++k) {
            std::string value = reader.GetProfileString("S", Numbered("k", k), "<missing>");
            // This also catches a lost key, as <missing> is far shorter than 200 characters, and
            // keeps the subtraction below from wrapping.
            ASSERT_GE(value.size(), padding.size()) << "round " << round << " key " << k;
            EXPECT_EQ(value.substr(value.size() - padding.size()), padding) << "round " << round << " key " << k;
        }
        // A write after the crash works and clears the dead writer's temporary file.
        ASSERT_TRUE(reader.WriteProfileString("S", "after", "crash"));
        EXPECT_FALSE(fs::exists(folder / "a.INI.tmp"));
    }
}

TEST(ProfileFailureTest, FolderThatCannotExistLosesWritesSilently) {
    TempFolder folder;
    // A plain file where a parent folder is needed makes creating the path impossible, whatever
    // rights the user has.
    WriteBytes(folder / "plain-file", "x");
    ProfileStore store(folder / "plain-file" / "sub" / "a.INI");
    EXPECT_FALSE(store.WriteProfileInt("A", "k", 1));
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), -1);
}

TEST(ProfileFailureTest, MissingFolderIsCreatedOnFirstWrite) {
    TempFolder folder;
    const fs::path file = folder / "config" / "deeper" / "a.INI";
    ProfileStore store(file);
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), -1);
    ASSERT_TRUE(store.WriteProfileInt("A", "k", 1));
    EXPECT_EQ(ReadBytes(file), "[A]\r\nk=1\r\n");
}

TEST(ProfileFailureTest, DeletingFromNoFileCreatesNothing) {
    TempFolder folder;
    ProfileStore store(folder / "config" / "a.INI");
    // The key is absent afterwards, as asked, so this counts as success though nothing was done.
    EXPECT_TRUE(store.WriteProfileString("A", "k", std::nullopt));
    EXPECT_FALSE(fs::exists(folder / "config"));
}

#ifndef _WIN32
// Without the superuser's rights, which permissions do not bind.
TEST(ProfileFailureTest, ReadOnlyFileAndFolderLoseWritesAndKeepTheirValues) {
    // The closure gathers what happened as text, and a single comparison after it checks the
    // outcomes, their order and the final bytes.
    const std::string report = test_support::InUnprivilegedChild([](const fs::path& folder) {
        const fs::path file = folder / "a.INI";
        ProfileStore store(file);
        std::string report;
        store.ReportTroubleTo([&report](const ProfileTrouble& trouble) { report += "told: " + trouble.reason + "\n"; });
        auto write = [&](int value) {
            report += store.WriteProfileInt("A", "k", value) ? "written" : "lost";
            report += ", reads " + std::to_string(store.GetProfileInt("A", "k", -1)) + "\n";
        };
        write(1);
        // The folder is still writable, and on POSIX systems a move needs rights on the folder
        // only. The write is lost all the same, so the file's own permissions have to count.
        fs::permissions(file, fs::perms::owner_read);
        write(2);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // Now the reverse: the file may be written, but no new file can be created beside it.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        write(3);
        // Files can be removed only from a folder that may be written, so its rights are given
        // back.
        fs::permissions(folder, fs::perms::owner_all);
        return report + ReadBytes(file);
    });
    EXPECT_EQ(report,
              "written, reads 1\n"
              "told: Permission denied\nlost, reads 1\n"
              "told: Permission denied\nlost, reads 1\n"
              "[A]\r\nk=1\r\n");
}

#endif

TEST(ProfileFailureTest, WritesLeaveOnlyTheFileAndItsLock) {
    TempFolder folder;
    ProfileStore store(folder / "a.INI");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(store.WriteProfileInt("A", "k", i));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
    // The order in which a directory is listed is unspecified.
    std::sort(names.begin(), names.end());
    // The lock file stays after the writes; the temporary file must not.
    EXPECT_EQ(names, (std::vector<std::string>{"a.INI", "a.INI.lock"}));
}

#ifndef _WIN32
TEST(ProfileFailureTest, KeepsTheFilesPermissionsAndSymbolicLink) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    WriteBytes(folder / "real" / "a.INI", "[A]\r\nk=1\r\n");
    fs::permissions(folder / "real" / "a.INI", fs::perms::owner_read | fs::perms::owner_write);
    // The target is relative to the link's folder, not to the working directory.
    fs::create_symlink(fs::path("real") / "a.INI", folder / "link.INI");
    ProfileStore store(folder / "link.INI");
    ASSERT_TRUE(store.WriteProfileInt("A", "k", 2));
    // A move onto the link's own path would put a plain file there and leave real/a.INI at k=1.
    EXPECT_TRUE(fs::is_symlink(folder / "link.INI"));
    EXPECT_EQ(ReadBytes(folder / "real" / "a.INI"), "[A]\r\nk=2\r\n");
    EXPECT_EQ(fs::status(folder / "real" / "a.INI").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

#endif

TEST(ProfileRobustnessTest, OddThingsInTheFilesPlaceReadAsDefaults) {
    TempFolder folder;
    fs::create_directory(folder / "dir.INI");
#ifdef _WIN32
    const fs::path odd[] = {folder / "dir.INI", "NUL"}; // a device
#else
    // Opening a FIFO to read normally blocks until someone opens it to write, so a store that just
    // opened it would hang here.
    ASSERT_EQ(::mkfifo((folder / "fifo.INI").c_str(), 0600), 0);
    const fs::path odd[] = {folder / "dir.INI", folder / "fifo.INI"};
#endif
    for (const fs::path& name : odd) {
        ProfileStore store(name);
        EXPECT_EQ(store.GetProfileInt("A", "k", 4), 4) << name;
        EXPECT_FALSE(store.WriteProfileInt("A", "k", 1)) << name;
        EXPECT_EQ(store.GetProfileString("A", "k", "d"), "d") << name;
    }
}

TEST(ProfileRobustnessTest, HugeFileIsReadOnlyInPartAndNeverCut) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    WriteBytes(file, "[A]\r\nk=1\r\n");
    // The file grows to 104857600 bytes, with its only section at the very start.
    fs::resize_file(file, 100u << 20); // the rest is NUL bytes
    ProfileStore store(file);
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), 1);
    EXPECT_EQ(store.GetProfileInt("B", "k", -1), -1);
    // A store that read only a part could write back only that part, so the write has to be
    // refused.
    EXPECT_FALSE(store.WriteProfileInt("A", "k", 2));
    EXPECT_EQ(fs::file_size(file), 100u << 20);
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), 1);
}

TEST(ProfileRobustnessTest, GarbageReadsAsDefaultsAndStaysWritable) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        TempFolder folder;
        const fs::path file = folder / "a.INI";
        std::string garbage(1 + random() % 100000, '\0');
        // The characters the format gives meaning to, plus two bytes outside ASCII. Even rounds
        // draw from these to build near-valid lines; odd rounds use arbitrary bytes.
        const char alphabet[] = "[]=;\"' \t\r\nAk\x80\xFF";
        for (char& c : garbage)
            c = round % 2 ? static_cast<char>(random()) : alphabet[random() % (sizeof alphabet - 1)];
        WriteBytes(file, garbage);
        ProfileStore store(file);
        // The results are ignored, since garbage may happen to contain such a key; the reads only
        // have to come back.
        store.GetProfileString("A", "k", "d");
        store.GetProfileInt("A", "k", 3);
        ASSERT_TRUE(store.WriteProfileString("Written", "key", " value "));
        EXPECT_EQ(store.GetProfileString("Written", "key"), " value ");
        EXPECT_EQ(ProfileStore(file).GetProfileString("Written", "key"), " value ");
    }
}

} // namespace
} // namespace ambrel
