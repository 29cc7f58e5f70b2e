/*
 * Joins the program's base name to a folder taken from the environment; the disk is not touched,
 * so the folder may not exist yet.
 */
#include "settings/default_profile_path.h"

#include <cstdlib>
#include <string>

namespace ambrel {
namespace {

std::filesystem::path ConfigFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/') return configHome;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".config";
    // With neither variable usable, the result is a bare file name, relative to the working
    // directory.
    return {};
}

} // namespace

std::filesystem::path DefaultProfilePath(std::string_view executablePath) {
    std::string_view name = executablePath;
    if (std::size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // The folders are already cut off, so their dots don't count: /opt/a.b/conv gives conv.INI.
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return ConfigFolder() / (std::string(name) + ".INI");
}

} // namespace ambrel
