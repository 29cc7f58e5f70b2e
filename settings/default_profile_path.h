// Where the settings file lies unless a path is given.
#pragma once

#include <filesystem>
#include <string_view>

namespace ambrel {

// The file is named after the program: <executable name up to its last dot>.INI.
// Linux: in $XDG_CONFIG_HOME, else ~/.config.
// Windows: beside the running program when a file of that name is there (a portable copy),
// else in %APPDATA%. When neither exists but the Windows folder holds one (from an earlier
// installation, or carried over from another computer), it is first copied unchanged to
// %APPDATA%. The path returned is the one the store then uses, so the Help text can name it.
std::filesystem::path DefaultProfilePath(std::string_view executablePath);

} // namespace ambrel
