// The state every window shares for the whole run: the catalogue tables and the result
// options held in memory. One object, handed to each window by reference; the settings file
// is reached through the application object (AfxGetApp()->GetProfileInt ...).
#pragma once

#include "catalogue/catalogue.h"
#include "conversion/format_result.h"

namespace ambrel {

struct SharedState {
    Catalogue catalogue;                    // built-in content; custom rows free
    int ResultFormat = kAutoFormat;         // 0 AutoFormat, 1 Scientific, 2 Fixed
    int ResultPrecision = kDefaultPrecision;  // 1..9
    unsigned char VisibilityTouched = 0;    // set once the Visible Categories list had the focus
};

} // namespace ambrel
