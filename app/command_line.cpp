/*
 * Turns the program's arguments into one start request and answers the requests that need no
 * window. ReadCommandLine checks the arguments against the tables of toolkit options and returns a
 * CommandLine. AnswerWithoutWindow prints the help, the version or the usage error it asks for and
 * gives the exit status, or gives nothing when the window is to open. PreferredPlatform weighs the
 * same CommandLine against the environment to pick a display protocol. The user's language has to
 * be in use before these texts are built, since they are translated at that moment.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "program_identity.h"
#include "settings/default_profile_path.h"
#include "settings/path_text.h"
#include "text/placeholders.h"
#include "text/translation.h"
#include "text/utf8.h"

namespace ambrel {
namespace {

// The toolkit's own options. Each may be written with one dash or two, as the toolkit reads them.
// clang-format off
constexpr std::array<std::string_view, 16> kToolkitOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name", "visual"};
// clang-format on
constexpr std::array<std::string_view, 5> kToolkitFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
// These also take their value after "=".
constexpr std::array<std::string_view, 3> kToolkitOptionsWithEquals = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Cuts at the first "=", so "style=a=b" is looked up as "style". What follows the sign is not
// examined: "style=" passes too, while "title=x" does not, because title is not in this table.
bool HasEqualsValue(std::string_view name) {
    const std::size_t equals = name.find('=');
    return equals != std::string_view::npos && IsOneOf(name.substr(0, equals), kToolkitOptionsWithEquals);
}

// A variable set to the empty string counts as unset, the same as null.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

} // namespace

// The first bad argument ends the reading and wins over a --help before it: "--help --foo" is a
// usage error, because help and version are only noted here and applied after the loop.
CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The program takes no positional arguments, so a plain word and a lone "-" are refused.
        // After "--" whatever follows is refused as well, even "--help".
        if (optionsEnded || !argument.starts_with('-') || argument == "-") {
            return {StartRequest::BadUsage,
                    WithPlaceholders(Translated("unexpected argument {argument}"), {{"{argument}", argument}}), false};
        }
        if (argument == "--help" || argument == "-h") {
            help = true;
            continue;
        }
        if (argument == "--version") {
            version = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // "-style" and "--style" both become "style"; "---style" leaves "-style", which no table
        // holds. The program's own options were compared with their dashes, so "-version" arrives
        // here and is reported as unknown.
        const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        if (IsOneOf(name, kToolkitOptionsWithValue)) {
            if (i + 1 == argc) {
                return {StartRequest::BadUsage,
                        WithPlaceholders(Translated("{option} needs a value"), {{"{option}", argument}}), false};
            }
            // The value is stepped over unread: in "-title --help" the second word is the title
            // and asks for no help.
            ++i;
            // Stays true once set, so a later option such as -style does not clear it.
            result.platformChosen = result.platformChosen || name == "platform";
        } else if (!IsOneOf(name, kToolkitFlags) && !HasEqualsValue(name)) {
            return {StartRequest::BadUsage,
                    WithPlaceholders(Translated("unknown option {option}"), {{"{option}", argument}}), false};
        }
    }
    // Help wins over version, in whichever order they were given.
    if (help) {
        result.request = StartRequest::ShowHelp;
    } else if (version) {
        result.request = StartRequest::ShowVersion;
    }
    return result;
}

std::string UsageText() {
    // The indent is measured in terminal columns, not bytes, so a translated word with wide or
    // multi-byte letters still lines up. "Usage:" takes 6 columns, so the second line starts with
    // 7 spaces.
    const std::string_view usage = Translated("Usage:");
    // The second command line stands under the first one's command.
    return std::string(usage) + " UnitConverter [TOOLKIT OPTION]...\n" + std::string(TerminalColumns(usage) + 1, ' ') +
           "UnitConverter --help | --version\n";
}

namespace {

// An option and what it does, the second in a column of its own.
constexpr std::size_t kOptionColumn = 17;
std::string OptionLine(std::string_view option, std::string_view what) {
    std::string out = "  " + std::string(option);
    // Pads to the column: "  -h, --help" has 12 characters and gets 5 spaces. resize also cuts, so
    // an option longer than 15 characters would lose its end; kOptionColumn has to grow with the
    // longest option.
    out.resize(kOptionColumn, ' ');
    return out + std::string(what) + '\n';
}

} // namespace

std::string HelpText(std::string_view settingsPath) {
    return UsageText() + "\n" +
           std::string(Translated("Opens the Ambrel Unit Converter window: pick a category, an input unit and an\n"
                                  "output unit, type a value, and the converted value appears at once. The program\n"
                                  "takes no file or value on its command line; ambrel-convert converts without a\n"
                                  "window.")) +
           "\n\n" + std::string(Translated("Options:")) + "\n" +
           OptionLine("-h, --help", Translated("print this help and exit.")) +
           OptionLine("--version", Translated("print the version and exit.")) + "\n" +
           std::string(Translated("Qt's own options are passed on to it, among them -platform NAME, -style NAME,\n"
                                  "-stylesheet FILE, -reverse and -display DISPLAY. On a Wayland desktop the window\n"
                                  "runs through XWayland, as if -platform xcb were given, unless -platform or\n"
                                  "QT_QPA_PLATFORM chooses otherwise: placing the window and keeping it on top need\n"
                                  "the X11 protocol.")) +
           "\n\n" +
           // TRANSLATORS: {path} is the settings file's path.
           WithPlaceholders(Translated("Settings file: {path}"), {{"{path}", settingsPath}}) + "\n\n" +
           std::string(Translated("Exit status: 0 the window was closed, or help or version printed; 1 no display,\n"
                                  "or Qt could not start the display protocol (its reason is printed); 2 bad usage.")) +
           "\n";
}

std::string VersionText() { return "UnitConverter (Ambrel Unit Converter) " + std::string(kVersion) + "\n"; }

std::string_view PreferredPlatform(const CommandLine& commandLine, const DisplayEnvironment& environment) {
    // An explicit choice by option or variable is left alone, and without DISPLAY there is no X
    // server for xcb to reach.
    if (commandLine.platformChosen || IsSet(environment.qpaPlatform) || !IsSet(environment.x11Display)) {
        return {};
    }
    // Either sign of a Wayland session is enough. IsSet comes before the string_view, which must
    // not be built from null.
    const bool wayland = IsSet(environment.waylandDisplay) ||
                         (IsSet(environment.sessionType) && std::string_view(environment.sessionType) == "wayland");
    return wayland ? "xcb" : std::string_view{};
}

std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine, const std::string& program) {
    switch (commandLine.request) {
    case StartRequest::ShowHelp:
        // Through UTF-8, never the system's ANSI code page: a user folder such as
        // C:\Users\Jürgen shows as it is named.
        std::fputs(HelpText(Utf8OfPath(DefaultProfilePath(program))).c_str(), stdout);
        return kExitDone;
    case StartRequest::ShowVersion:
        std::fputs(VersionText().c_str(), stdout);
        return kExitDone;
    case StartRequest::BadUsage:
        // The problem text may quote what the user typed, so it is an argument of the format and
        // never the format itself: a "%" in it is printed as it stands.
        std::fprintf(stderr, "UnitConverter: %s\n%s", commandLine.problem.c_str(), UsageText().c_str());
        return kExitBadUsage;
    case StartRequest::OpenWindow:
        break;
    }
    // No exit status means the caller goes on to open the window.
    return std::nullopt;
}

} // namespace ambrel
