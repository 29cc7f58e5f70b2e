// A lost settings write is said where the user sees it. The first write of a run that the
// settings file refuses shows one message box naming the file and the reason, and leaves one
// line on standard error for a user who started the program from a terminal or reads the
// session's journal. Later refusals of the same run say nothing: the user knows.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace ambrel {

class ProfileStore;

// The message box's text (UTF-8): the file, the reason, and that changes are lost.
std::string SettingsNotSavedText(const std::filesystem::path& file, std::string_view reason);

// From now on, the first write of the run that the settings file refuses writes one line to
// `err`, naming the file and the reason, and shows the message box; later ones do neither.
void WarnOnFirstFailedWrite(ProfileStore& store, std::ostream& err);

} // namespace ambrel
