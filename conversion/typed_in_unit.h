// The value a typed text stands for in the input unit: a number as ReadTypedValue reads it, or,
// where mixed forms are read, a value in parts of the unit's category (5'11", 1:30:00).
#pragma once

#include <string_view>

#include "catalogue/catalogue.h"
#include "conversion/mixed_units.h"
#include "conversion/parse_value.h"

namespace ambrel {

struct TypedInUnit {
    TypedValue typed; // whollyANumber is true for a mixed form read
    MixedForm form;   // MixedForm::None where the text was read as a number
};

// The category name the mixed layouts and forms go by: a built-in category's English name,
// nothing for a custom category (whose units have no parts).
std::string_view MixedCategoryOf(const Catalogue& catalogue, int row);

// `text` in unit position `from` (0-based) of `row`. With `mixedForms` a mixed form of the
// category's parts is read first and converted into the unit where it names others (5'11" with
// Centimeters: 71 Inches in Centimeters); a form of another category's parts, and every text
// without `mixedForms`, reads as ReadTypedValue reads it. Custom categories have no parts.
TypedInUnit ReadTypedValueInUnit(const Catalogue& catalogue, int row, int from, std::string_view text, bool mixedForms);

} // namespace ambrel
