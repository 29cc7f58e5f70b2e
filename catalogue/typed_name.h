// A name a person typed, as it compares with the catalogue's names: without the spaces around
// it (tabs stay, they are no part of a name). The settings file trims its values its own way
// (TrimBlanks in settings/profile_document.h: spaces and tabs).
#pragma once

#include <string_view>

namespace ambrel {

constexpr std::string_view TrimTypedName(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

} // namespace ambrel
