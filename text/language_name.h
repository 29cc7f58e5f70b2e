// How a catalogue names its own language, for the list of languages the user can choose.
#pragma once

#include <string_view>

namespace ambrel {

// The name of the language of the catalogue in use, in that language ("Deutsch" with the German
// catalogue); "English" without one.
std::string_view OwnLanguageName();

} // namespace ambrel
