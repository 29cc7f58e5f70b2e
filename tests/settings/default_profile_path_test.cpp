// Where the settings file lives: the user's configuration folder, named after the program.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "settings/default_profile_path.h"
#include "tests/support/scoped_env.h"

namespace ambrel {
namespace {

using test_support::ScopedEnv;

// Checks, as a table of environment and program name against expected path, that the settings path
// is built on XDG_CONFIG_HOME when that is absolute, otherwise on .config under HOME, and is the
// bare file name when neither gives a folder. Each row becomes one run of the single test, which
// sets both variables before it asks for the path.
struct PathCase {
    const char* name;
    std::optional<std::string> configHome;
    std::optional<std::string> home;
    std::string executable;
    std::string expected;
};

// The test list shows the case's name instead of a dump of its bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class DefaultProfilePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DefaultProfilePathTest, NamesTheFile) {
    const PathCase& c = GetParam();
    // Both guards need names: an unnamed temporary would be destroyed at the end of its own
    // statement, before the path is worked out.
    ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
    ScopedEnv home("HOME", c.home);
    // For "./my.unit.conv" the folder goes and only the text after the last dot is replaced,
    // giving my.unit.INI.
    EXPECT_EQ(DefaultProfilePath(c.executable).string(), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Place, DefaultProfilePathTest,
    ::testing::Values(
        PathCase{"ConfigHome", "/tmp/cfg", "/tmp/home", "UnitConverter", "/tmp/cfg/UnitConverter.INI"},
        PathCase{"ExtensionReplaced", "/tmp/cfg", "/tmp/home", "/usr/bin/UnitConverter.exe", "/tmp/cfg/UnitConverter.INI"},
        PathCase{"LastDotCounts", "/tmp/cfg", "/tmp/home", "./my.unit.conv", "/tmp/cfg/my.unit.INI"},
        PathCase{"DotInFolderIgnored", "/tmp/cfg", "/tmp/home", "/opt/app.d/UnitConverter", "/tmp/cfg/UnitConverter.INI"},
        PathCase{"RelativeConfigHomeIgnored", "cfg", "/tmp/home", "UnitConverter", "/tmp/home/.config/UnitConverter.INI"},
        PathCase{"EmptyConfigHomeIgnored", "", "/tmp/home", "UnitConverter", "/tmp/home/.config/UnitConverter.INI"},
        PathCase{"NoConfigHome", std::nullopt, "/tmp/home", "UnitConverter", "/tmp/home/.config/UnitConverter.INI"},
        PathCase{"NoHomeEither", std::nullopt, std::nullopt, "bin/UnitConverter", "UnitConverter.INI"}));
// clang-format on

} // namespace
} // namespace ambrel
