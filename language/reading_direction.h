// Which languages are written from right to left, so that the windows in them are mirrored.
// Decided by the code of the catalogue in use, so a new catalogue of one of them needs no code.
//
//   IsWrittenRightToLeft("ar")     -> true
//   IsWrittenRightToLeft("he_IL")  -> true   (the language counts, not the territory)
//   IsWrittenRightToLeft("de")     -> false
#pragma once

#include <string_view>

namespace ambrel {

// `code` as a catalogue's header or a locale names a language ("fa", "ur_PK", "ckb-IQ",
// "yi.UTF-8"); English and the empty text read left to right.
bool IsWrittenRightToLeft(std::string_view code);

} // namespace ambrel
