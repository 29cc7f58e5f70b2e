// A lost settings write leaves a trace. The window shows no message when the settings file
// refuses a write, but a user who started it from a terminal, or reads the session's journal,
// learns why nothing was kept.
#pragma once

#include <ostream>

namespace ambrel {

class ProfileStore;

// From now on, the first write of the run that the settings file refuses writes one line to
// `err`, naming the file and the reason; later ones write nothing.
void WarnOnFirstFailedWrite(ProfileStore& store, std::ostream& err);

} // namespace ambrel
