/*
 * Hands out the compiled-in category table as a view, copying nothing.
 */
#include "catalogue/builtin_units.h"

#include "catalogue/builtin_unit_tables.h"

namespace ambrel {

std::span<const BuiltInCategory> BuiltInCategories() { return builtin::kCategories; }

} // namespace ambrel
