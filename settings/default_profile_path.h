// Where the settings file lies unless a path is given.
#pragma once

#include <filesystem>
#include <string_view>

namespace ambrel {

// $XDG_CONFIG_HOME (else ~/.config) / <executable name up to its last dot>.INI
std::filesystem::path DefaultProfilePath(std::string_view executablePath);

} // namespace ambrel
