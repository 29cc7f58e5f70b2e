// The state every window shares for the whole run: the catalogue tables and the result
// options held in memory. One object, handed to each window by reference; the settings file
// is reached through the application object (AfxGetApp()->Profile()) and settings/schema.h.
#pragma once

#include "catalogue/catalogue.h"
#include "conversion/format_result.h"
#include "language/catalogue_shelf.h"

namespace ambrel {

struct SharedState {
    Catalogue catalogue;                 // built-in content; custom rows free
    ResultStyle resultStyle;             // AutoFormat with 5 decimals until the settings say otherwise
    unsigned char VisibilityTouched = 0; // set once the Visible Categories list had the focus
    bool decimalComma = false;           // the windows show and take the decimal comma
    CatalogueShelf translations;         // the languages the General page offers; none unless set
};

} // namespace ambrel
