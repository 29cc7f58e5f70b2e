// The command-line companion ambrel-convert: what the converter window's output box would
// show, without a window. Streams are passed in so that the whole program runs in-process.
#pragma once

#include <istream>
#include <ostream>

namespace ambrel::cli {

// Returns the exit status: 0 done, 1 some batch line failed or the output could not be written,
// 2 bad usage or an unknown name.
int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

// Puts the user's language in use for the companion's texts, as the window does: the Language
// the window's settings file holds (the default file, not one --settings names, as the
// arguments are read in that language), else the system's. Both entry files call it first.
void UseUserLanguage();

} // namespace ambrel::cli
