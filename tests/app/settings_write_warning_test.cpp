// The first write of a run that the settings file refuses shows one message box and leaves one
// line on standard error; later ones neither. Run without the superuser's rights, so that a
// read-only folder is read-only.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/settings_write_warning.h"
#include "platform/services.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "shared/shared_state.h"
#include "tests/support/unprivileged_child.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;

// Runs the same pair of batched writes against three prepared folders and compares one text report
// per case. The store's warning stream and the message box hook both write to the same string
// stream, so the report fixes their order too: the error line first, then the box. A last line
// tells whether the folder's listing changed. The case order matters little, as a case gets a
// folder and a store of its own.
TEST(SettingsWriteWarningTest, TheFirstRefusedWriteOfARunIsNamedOnce) {
    const std::string warning =
        "UnitConverter: warning: settings file \"<folder>/UnitConverter.INI\" could not be "
        "written: ";
    const std::string lost = "; changes are lost until it can be written again\n";
    const std::string box = "box: Your settings could not be saved to <folder>/UnitConverter.INI: ";
    const std::string notKept = ".\n\nChanges made now will not be kept.\n";
    const struct {
        const char* name;
        std::function<void(const fs::path& folder)> prepare;
        std::string report;
    } cases[] = {
        {"read-only folder",
         [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
         warning + "Permission denied" + lost + box + "Permission denied" + notKept + "folder unchanged\n"},
        {"folder in the file's place",
         [](const fs::path& folder) { fs::create_directory(folder / "UnitConverter.INI"); },
         warning + "is a folder" + lost + box + "is a folder" + notKept + "folder unchanged\n"},
        {"writable folder", [](const fs::path&) {}, "folder changed\n"},
    };
    for (const auto& c : cases) {
        // The lambda returns its findings as text instead of checking them there; the expectation
        // runs outside, on the string handed back.
        const std::string report = test_support::InUnprivilegedChild([&c](const fs::path& folder) {
            c.prepare(folder);
            // Listed after prepare, so that a folder made in the file's place belongs to the
            // starting state and does not count as a change.
            const std::string before = test_support::FolderListing(folder);
            ProfileStore store(folder / "UnitConverter.INI");
            std::ostringstream err;
            const platform::ScopedMessageBoxHook answer([&err](const platform::MessageBoxRequest& request) {
                err << "box: " << request.text << "\n";
                return platform::IDOK;
            });
            // Comes before the first write; the hook above is already in place by then, so a box
            // raised by that write lands in err.
            WarnOnFirstFailedWrite(store, err);
            const SharedState state{};
            // What File > Exit writes, twice: 37 writes in one batch each time.
            for (int exit = 0; exit < 2; ++exit) {
                // Lives for one pass of the loop, so the first batch has ended before the second
                // begins, and both have ended before the folder is listed again.
                const ProfileBatch batch(store);
                WriteResultStyleAndVisibility(store, state.resultStyle, state.catalogue);
            }
            return err.str() +
                   (test_support::FolderListing(folder) == before ? "folder unchanged\n" : "folder changed\n");
        });
        EXPECT_EQ(report, c.report) << c.name;
    }
}

} // namespace
} // namespace ambrel
