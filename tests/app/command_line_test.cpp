// The desktop program's command line and its choice of display protocol, read before the
// toolkit starts; and the one version the About window and both programs agree on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "program_identity.h"
#include "res/info_windows.h"

namespace ambrel {
namespace {

// The program name goes in front as argv[0], so the cases list only what a user types after it.
// The vector is a copy, which leaves the constant case table as it is.
CommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "UnitConverter");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// `platformChosen` defaults to false, so only the rows that give a platform with its value spell
// it out.
struct CommandLineCase {
    std::vector<const char*> arguments;
    StartRequest request;
    std::string problem;
    bool platformChosen = false;
};

// The rows fix an order of precedence: a usage error beats --help, and --help beats --version even
// when it comes second. An option that takes a value swallows the next argument whatever it looks
// like, so "-style --help" opens the window. After "--" nothing is an option any more, which makes
// "--version" there a stray argument.
TEST(CommandLineTest, AnswersHelpAndVersionPassesToolkitOptionsAndRefusesTheRest) {
    // clang-format off
    const CommandLineCase cases[] = {
        {{}, StartRequest::OpenWindow, ""},
        {{"--help"}, StartRequest::ShowHelp, ""},
        {{"-h"}, StartRequest::ShowHelp, ""},
        {{"--version"}, StartRequest::ShowVersion, ""},
        {{"--version", "--help"}, StartRequest::ShowHelp, ""},
        // The toolkit's options, with one dash or two, their values taken as values.
        {{"-platform", "offscreen"}, StartRequest::OpenWindow, "", true},
        {{"--platform", "xcb", "--version"}, StartRequest::ShowVersion, "", true},
        {{"-style", "--help"}, StartRequest::OpenWindow, ""},
        {{"-style=Fusion", "-stylesheet=a.qss", "-reverse", "-display", ":1", "-qmljsdebugger=port:1"},
         StartRequest::OpenWindow, ""},
        {{"--help", "--"}, StartRequest::ShowHelp, ""},
        // Unknown options and stray arguments are refused even beside --help.
        {{"--bogus"}, StartRequest::BadUsage, "unknown option --bogus"},
        {{"--help", "-x"}, StartRequest::BadUsage, "unknown option -x"},
        {{"-platform"}, StartRequest::BadUsage, "-platform needs a value"},
        {{"-reverse=1"}, StartRequest::BadUsage, "unknown option -reverse=1"},
        {{"file.ini"}, StartRequest::BadUsage, "unexpected argument file.ini"},
        {{"-"}, StartRequest::BadUsage, "unexpected argument -"},
        {{"--", "--version"}, StartRequest::BadUsage, "unexpected argument --version"},
    };
    // clang-format on
    for (const CommandLineCase& c : cases) {
        // The label is the row's arguments joined by spaces, so a failure names its row; it is
        // empty for the row without arguments.
        std::string label;
        for (const char* argument : c.arguments) label += std::string(argument) + " ";
        const CommandLine read = Read(c.arguments);
        EXPECT_EQ(read.request, c.request) << label;
        EXPECT_EQ(read.problem, c.problem) << label;
        // For a refused command line the table makes no claim about `platformChosen`, so it is not
        // compared.
        if (read.request != StartRequest::BadUsage) {
            EXPECT_EQ(read.platformChosen, c.platformChosen) << label;
        }
    }
}

// In `environment` a nullptr stands for a variable that is not set. An empty `preferred` means
// that no protocol is asked for.
struct PlatformCase {
    const char* name;
    bool platformChosen;
    DisplayEnvironment environment;
    std::string_view preferred;
};

// "xcb" is expected only when three things meet: a sign of Wayland (the second or the third
// variable), an X display in the fourth, and no platform chosen on the command line or in the
// first variable. Each row that expects "" breaks one of them.
TEST(CommandLineTest, PrefersTheX11ProtocolOnWaylandUnlessTheUserChose) {
    const PlatformCase cases[] = {
        {"WaylandWithXWayland", false, {nullptr, "wayland-0", nullptr, ":0"}, "xcb"},
        {"WaylandSessionWithXWayland", false, {nullptr, nullptr, "wayland", ":0"}, "xcb"},
        {"EmptyVariablesAreUnset", false, {"", "wayland-0", "", ":0"}, "xcb"},
        {"X11Session", false, {nullptr, nullptr, "x11", ":0"}, ""},
        {"WaylandWithoutXWayland", false, {nullptr, "wayland-0", "wayland", nullptr}, ""},
        {"PlatformOnTheCommandLine", true, {nullptr, "wayland-0", nullptr, ":0"}, ""},
        {"PlatformInTheEnvironment", false, {"wayland", "wayland-0", nullptr, ":0"}, ""},
    };
    for (const PlatformCase& c : cases) {
        // Filled in by hand instead of through Read, so that a parsing error cannot fail this test
        // too.
        CommandLine commandLine;
        commandLine.platformChosen = c.platformChosen;
        EXPECT_EQ(PreferredPlatform(commandLine, c.environment), c.preferred) << c.name;
    }
}

TEST(CommandLineTest, HelpNamesTheOptionsAndTheSettingsFile) {
    const std::string help = HelpText("/tmp/cfg/UnitConverter.INI");
    EXPECT_TRUE(help.starts_with(UsageText()));
    // These parts may stand anywhere in the help, so its wording and order can change as long as
    // they remain. The settings path must appear exactly as it was passed in.
    for (const char* part :
         {"--help", "--version", "-platform", "XWayland", "Settings file: /tmp/cfg/UnitConverter.INI", "Exit status"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // Compared whole, closing line break included, unlike the help text.
    EXPECT_EQ(VersionText(), "UnitConverter (Ambrel Unit Converter) " + std::string(kVersion) + "\n");
}

// The About window's text is fixed in its template; the build's version must keep to it.
TEST(CommandLineTest, AboutTextAgreesWithTheVersion) {
    const std::string majorMinor = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
    // The added dot closes the minor number: with 2 and 1, "2.1.4" passes and "2.10.0" does not.
    EXPECT_TRUE(kVersion.starts_with(majorMinor + "."));
    const auto& controls = res::kAboutDialog.controls;
    // It does not matter which control holds the line, but its whole text must match, so nothing
    // may follow the minor number.
    EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [&](const platform::ControlTemplate& control) {
        return control.text == "Ambrel Unit Converter Version " + majorMinor;
    }));
}

} // namespace
} // namespace ambrel
