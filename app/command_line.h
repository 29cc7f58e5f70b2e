// The desktop program's command line, read before the toolkit starts, so that --help and
// --version answer without a display and without the settings file. The toolkit's own options
// (-platform, -style, -reverse ...) are passed on to it; anything else is a usage error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

enum class StartRequest { OpenWindow, ShowHelp, ShowVersion, BadUsage };

struct CommandLine {
    StartRequest request = StartRequest::OpenWindow;
    std::string problem;         // what is wrong with the command line, for BadUsage
    bool platformChosen = false; // -platform was given: the toolkit takes that display protocol
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// Exit statuses of the desktop program.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitBadUsage = 2;

std::string UsageText();
// Names the settings file the window reads and writes.
std::string HelpText(std::string_view settingsPath);
std::string VersionText();

// Answers what the command line asks for without a window (help and version on the standard
// output, a usage error on the standard error) and gives the exit status; nothing for a
// command line that opens the window. The help names the settings file of `program`.
std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine, const std::string& program);

// The environment variables that decide which display protocol the window runs on; null when unset.
struct DisplayEnvironment {
    const char* qpaPlatform = nullptr;    // QT_QPA_PLATFORM
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* sessionType = nullptr;    // XDG_SESSION_TYPE
    const char* x11Display = nullptr;     // DISPLAY
};

// The window places itself at a screen position and into the topmost band, which only the X11
// protocol allows a program to do. On a Wayland session with an X server beside it (XWayland)
// that the user has not overruled, this returns "xcb"; otherwise empty: the toolkit chooses.
std::string_view PreferredPlatform(const CommandLine& commandLine, const DisplayEnvironment& environment);

} // namespace ambrel
