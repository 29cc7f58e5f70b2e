// File paths to and from the UTF-8 the programs read and print. On Windows a path is wide
// text, and the narrow conversions of std::filesystem use the ANSI code page, which cannot
// hold every name (C:\Users\Jürgen is fine, a Greek or Chinese user name is not).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ambrel {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8OfPath(const std::filesystem::path& path);

} // namespace ambrel
