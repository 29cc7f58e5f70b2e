// How a catalogue names its own language, for the list of languages the user can choose.
#pragma once

#include <optional>
#include <string_view>

#include "text/translation.h"

namespace ambrel {

// The name a catalogue gives its own language, in that language ("Deutsch" in the German one);
// nothing when it names none.
std::optional<std::string_view> OwnLanguageName(const MessageCatalogue& catalogue);

} // namespace ambrel
