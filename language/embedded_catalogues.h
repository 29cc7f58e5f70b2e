// The compiled catalogues built into a Windows program: a C++ source the build writes from the
// .mo files (cmake/embed-catalogues.cmake), linked into each program that carries them.
#pragma once

#include <span>
#include <string_view>

namespace ambrel {

struct EmbeddedCatalogue {
    std::string_view code;  // "de"
    std::string_view bytes; // the .mo file
};

std::span<const EmbeddedCatalogue> EmbeddedCatalogues();

} // namespace ambrel
