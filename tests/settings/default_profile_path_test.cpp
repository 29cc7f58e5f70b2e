// Where the settings file lives: the user's configuration folder, named after the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "settings/profile_store.h"

namespace ambrel {
namespace {

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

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
    ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultProfilePath(c.executable).string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Place, DefaultProfilePathTest,
    ::testing::Values(
        PathCase{"ConfigHome", "/cfg", "/home/u", "UnitConverter", "/cfg/UnitConverter.INI"},
        PathCase{"ExtensionReplaced", "/cfg", "/home/u", "/usr/bin/UnitConverter.exe", "/cfg/UnitConverter.INI"},
        PathCase{"LastDotCounts", "/cfg", "/home/u", "./my.unit.conv", "/cfg/my.unit.INI"},
        PathCase{"DotInFolderIgnored", "/cfg", "/home/u", "/opt/app.d/UnitConverter", "/cfg/UnitConverter.INI"},
        PathCase{"RelativeConfigHomeIgnored", "cfg", "/home/u", "UnitConverter", "/home/u/.config/UnitConverter.INI"},
        PathCase{"EmptyConfigHomeIgnored", "", "/home/u", "UnitConverter", "/home/u/.config/UnitConverter.INI"},
        PathCase{"NoConfigHome", std::nullopt, "/home/u", "UnitConverter", "/home/u/.config/UnitConverter.INI"},
        PathCase{"NoHomeEither", std::nullopt, std::nullopt, "bin/UnitConverter", "UnitConverter.INI"}));

} // namespace
} // namespace ambrel
