// One event's reads and writes of the settings file as one: the reads of a batch share one
// reading of the file, its writes are one replace that keeps what another copy wrote meanwhile
// and leaves exactly the bytes the same writes made one at a time leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;
using test_support::Numbered;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Every case runs twice from the same bytes, once on a plain store and once inside a batch, so its
// writes must not depend on anything but the store they are handed.
struct WritesCase {
    const char* name;
    const char* file; // before the writes; nullptr: no file
    std::function<void(ProfileStore&)> writes;
};

// The expected bytes are not spelled out: the unbatched store produces them. A change of the
// format therefore needs no edit here as long as both ways of writing change alike.
TEST(ProfileBatchTest, ItsWritesLeaveTheBytesOfTheSameWritesOneByOneInOneReplace) {
    const WritesCase cases[] = {
        {"keys replaced in place, added to their section and in a new section",
         "[Settings]\r\nFormat=1\r\n[Distance]\r\nVisibility=0\r\n",
         [](ProfileStore& store) {
             store.WriteProfileInt("Settings", "Format", 2);
             store.WriteProfileInt("Settings", "Precision", 7);
             // Names match without regard to ASCII letter case, so this turns Visibility=0 into
             // Visibility=1 under [Distance], keeps the file's spelling and adds no second
             // section.
             store.WriteProfileInt("distance", "VISIBILITY", 1);
             store.WriteProfileString("Favorites", "Category_1", "Mass");
         }},
        {"the same key twice: the last value stays", "[A]\r\nk=1\r\n",
         [](ProfileStore& store) {
             store.WriteProfileInt("A", "k", 2);
             // The batch must end with the single line k=3, not with k=2 or two lines for k.
             store.WriteProfileInt("A", "k", 3);
         }},
        {"a key deleted after it was set, and a missing one deleted", "[A]\r\nk=1\r\nj=2\r\n",
         [](ProfileStore& store) {
             store.WriteProfileString("A", "n", "new");
             // The key n exists only among the batch's own writes, so the deletion has to take
             // effect on them and not just on what the file held.
             store.WriteProfileString("A", "n", std::nullopt);
             store.WriteProfileString("A", "j", std::nullopt);
             // Section B does not exist either; deleting from it must not leave an empty [B]
             // header behind.
             store.WriteProfileString("B", "gone", std::nullopt);
         }},
        {"a value set to what it was: the file is still rewritten as the format writes it", "[A]\n  k = 1 \n",
         [](ProfileStore& store) { store.WriteProfileInt("A", "k", 1); }},
        {"the first write creates the file", nullptr,
         [](ProfileStore& store) {
             store.WriteProfileString("A", "gone", std::nullopt);
             // The blanks at both ends force quotes, so both files hold the line k=" blanks kept
             // ".
             store.WriteProfileString("A", "k", " blanks kept ");
         }},
        {"a name the file cannot hold is refused alone", "[A]\r\nk=1\r\n",
         [](ProfileStore& store) {
             // A line is split at its first equals sign, so bad=key=x would read back as key bad
             // with the value key=x. The refusal is returned at once, inside a batch too.
             EXPECT_FALSE(store.WriteProfileString("A", "bad=key", "x"));
             EXPECT_TRUE(store.WriteProfileString("A", "k", "2"));
         }},
    };
    for (const WritesCase& c : cases) {
        TempFolder folder;
        const fs::path oneByOne = folder / "one.INI";
        const fs::path batched = folder / "batch.INI";
        if (c.file) {
            WriteBytes(oneByOne, c.file);
            WriteBytes(batched, c.file);
        }
        ProfileStore single(oneByOne);
        c.writes(single);

        ProfileStore store(batched);
        {
            // The batch writes when this object goes out of scope, so the inner block has to close
            // before the files are compared.
            const ProfileBatch batch(store);
            c.writes(store);
            // This looks at the disk and not through the store, whose reads already show the
            // batch's pending writes.
            EXPECT_EQ(fs::exists(batched) ? ReadBytes(batched) : std::string("<none>"),
                      c.file ? c.file : std::string("<none>"))
                << c.name << ": written before the batch's end";
        }
        EXPECT_EQ(ReadBytes(batched), ReadBytes(oneByOne)) << c.name;
        // Four accepted writes count as one update, and so does the case whose value does not
        // change.
        EXPECT_EQ(store.FileUse().updates, 1) << c.name;
    }
}

TEST(ProfileBatchTest, ItsReadsShareOneReadingOfTheFileAndSeeItsOwnWrites) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    WriteBytes(file, "[A]\r\nk=1\r\nj=1\r\n");
    ProfileStore store(file);
    {
        const ProfileBatch batch(store);
        EXPECT_EQ(store.GetProfileInt("A", "k", -1), 1);
        // Rewritten behind the store's back, as another program would: the batch goes on
        // with what it read.
        WriteBytes(file, "[A]\r\nk=5\r\nj=5\r\n");
        EXPECT_EQ(store.GetProfileInt("A", "k", -1), 1);
        store.WriteProfileInt("A", "k", 2);
        EXPECT_EQ(store.GetProfileInt("A", "k", -1), 2) << "a read after a write of the batch";
        // At the end this deletion meets the rewritten file: j=5 goes and k=5 becomes k=2, which
        // leaves one key.
        store.WriteProfileString("A", "j", std::nullopt);
        EXPECT_EQ(store.FindProfileString("A", "j"), std::nullopt);
        // The many lookups would push the count below above 1 if a read inside the batch went back
        // to the file.
        for (int i = 0; i < 100; ++i) store.GetProfileString("A", "k");
        EXPECT_EQ(store.FileUse().reads, 1);
        EXPECT_EQ(store.FileUse().checks, 0);
    }
    // Its writes went onto the file as it was at the end; after it, reads see the file again.
    EXPECT_EQ(ReadBytes(file), "[A]\r\nk=2\r\n");
    WriteBytes(file, "[A]\r\nk=9\r\n");
    EXPECT_EQ(store.GetProfileInt("A", "k", -1), 9);
}

TEST(ProfileBatchTest, KeysAnotherCopyWroteDuringTheBatchAreKept) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    WriteBytes(file, "[Settings]\r\nFormat=0\r\n");
    ProfileStore store(file);
    ProfileStore other(file);
    {
        const ProfileBatch batch(store);
        store.WriteProfileInt("Settings", "Format", 2);
        // The other store is not part of the batch, so its line is in the file at once. A batch
        // that ended by putting back its own earlier reading would drop it.
        ASSERT_TRUE(other.WriteProfileString("Settings", "OnTop", "TRUE"));
        store.WriteProfileInt("Settings", "Precision", 3);
    }
    // OnTop stands before Precision because the writes are applied to the file as it is at the
    // end, where OnTop is already the section's last key.
    EXPECT_EQ(ReadBytes(file), "[Settings]\r\nFormat=2\r\nOnTop=TRUE\r\nPrecision=3\r\n");
}

TEST(ProfileBatchTest, ANestedBatchJoinsTheOuterOne) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    ProfileStore store(file);
    {
        const ProfileBatch outer(store);
        store.WriteProfileInt("A", "k", 1);
        {
            const ProfileBatch inner(store);
            store.WriteProfileInt("A", "j", 2);
        }
        EXPECT_FALSE(fs::exists(file)) << "written at the inner batch's end";
        // The inner batch's end must leave the outer one open; otherwise this write would go out
        // on its own and the count of updates would exceed 1.
        store.WriteProfileInt("A", "i", 3);
    }
    EXPECT_EQ(ReadBytes(file), "[A]\r\nk=1\r\nj=2\r\ni=3\r\n");
    EXPECT_EQ(store.FileUse().updates, 1);
}

TEST(ProfileBatchTest, AFailedReplaceLosesTheBatchAndIsToldOnce) {
    TempFolder folder;
    const fs::path file = folder / "a.INI";
    // A folder in the file's place makes the replace fail.
    fs::create_directory(file);
    ProfileStore store(file);
    std::vector<std::string> told;
    store.ReportTroubleTo([&told](const ProfileTrouble& trouble) {
        // Only lost writes are collected; a trouble of another kind must not disturb the count.
        if (trouble.kind == ProfileTrouble::Kind::NotWritten) told.push_back(trouble.reason);
    });
    {
        const ProfileBatch batch(store);
        for (int k = 0; k < 10; ++k) store.WriteProfileInt("A", Numbered("k", k), k);
    }
    EXPECT_EQ(told, std::vector<std::string>{"is a folder"});
    EXPECT_TRUE(fs::is_directory(file));
    // k1 was set to 1 in the batch, so reading 1 here would mean the store still held values that
    // never reached the file.
    EXPECT_EQ(store.GetProfileInt("A", "k1", -1), -1) << "a lost write is not read back";
}

TEST(ProfileBatchTest, ABatchThatOnlyReadsOrDeletesFromNoFileLeavesNothing) {
    TempFolder folder;
    // The parent folder is missing as well, so even a folder created without a file would show.
    const fs::path file = folder / "sub" / "a.INI";
    ProfileStore store(file);
    {
        const ProfileBatch batch(store);
        EXPECT_EQ(store.GetProfileInt("A", "k", 4), 4);
        store.WriteProfileString("A", "k", std::nullopt);
    }
    EXPECT_FALSE(fs::exists(folder / "sub"));
    EXPECT_EQ(store.FileUse().updates, 0);
}

} // namespace
} // namespace ambrel
