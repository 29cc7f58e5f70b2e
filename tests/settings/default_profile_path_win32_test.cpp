// Where the settings file lies on Windows: beside the program for a portable copy, else in
// %APPDATA%, where a file left in the Windows folder by an earlier installation is copied once.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/default_profile_path.h"
#include "settings/path_text.h"
#include "settings_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/scoped_env.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::ScopedEnv;
using test_support::TempFolder;
using test_support::WriteBytes;

fs::path WindowsFolder() {
    wchar_t folder[MAX_PATH + 1];
    return fs::path(std::wstring(folder, ::GetWindowsDirectoryW(folder, MAX_PATH + 1)));
}

// The places a file named after a program of this test's own may lie, removed again after it.
class DefaultProfilePathWin32Test : public ::testing::Test {
protected:
    const std::string program_ = "AmbrelPathTest" + std::to_string(::GetCurrentProcessId());
    const fs::path name_ = PathFromUtf8(program_ + ".INI");
    TempFolder userData_;
    const ScopedEnv appData_{"APPDATA", Utf8OfPath(userData_.path())};
    const fs::path beside_ = test_support::TestProgramFolder() / name_;
    const fs::path inWindows_ = WindowsFolder() / name_;
    const fs::path own_ = userData_.path() / name_;

    void TearDown() override {
        std::error_code ignored;
        fs::remove(beside_, ignored);
        fs::remove(inWindows_, ignored);
    }
};

TEST_F(DefaultProfilePathWin32Test, WithNoFileAnywhereItIsTheUsersOwnAndNothingIsMade) {
    EXPECT_EQ(DefaultProfilePath(program_), own_);
    EXPECT_EQ(DefaultProfilePath("C:\\Program Files\\Ambrel\\" + program_ + ".exe"), own_);
    EXPECT_FALSE(fs::exists(own_));
}

TEST_F(DefaultProfilePathWin32Test, AFileBesideTheProgramIsTakenFirst) {
    WriteBytes(own_, "[A]\r\nk=own\r\n");
    WriteBytes(beside_, "[A]\r\nk=beside\r\n");
    WriteBytes(inWindows_, "[A]\r\nk=windows\r\n");
    EXPECT_EQ(DefaultProfilePath(program_), beside_);
}

TEST_F(DefaultProfilePathWin32Test, TheUsersOwnFileIsNeverReplacedByTheWindowsFoldersOne) {
    WriteBytes(own_, "[A]\r\nk=own\r\n");
    WriteBytes(inWindows_, "[A]\r\nk=windows\r\n");
    EXPECT_EQ(DefaultProfilePath(program_), own_);
    EXPECT_EQ(ReadBytes(own_), "[A]\r\nk=own\r\n");
}

TEST_F(DefaultProfilePathWin32Test, AFileOnlyInTheWindowsFolderIsCopiedUnchangedOnce) {
    const std::string earlier = "[Settings]\r\nFormat=2\r\n\xE9\r\n";
    WriteBytes(inWindows_, earlier);
    const ScopedEnv freshAccount("APPDATA", Utf8OfPath(userData_.path() / "Roaming"));
    const fs::path own = userData_.path() / "Roaming" / name_;
    EXPECT_EQ(DefaultProfilePath(program_), own);
    EXPECT_EQ(ReadBytes(own), earlier);
    EXPECT_EQ(ReadBytes(inWindows_), earlier);
    // The user's file is theirs from now on.
    WriteBytes(own, "[Settings]\r\nFormat=1\r\n");
    EXPECT_EQ(DefaultProfilePath(program_), own);
    EXPECT_EQ(ReadBytes(own), "[Settings]\r\nFormat=1\r\n");
}

} // namespace
} // namespace ambrel
