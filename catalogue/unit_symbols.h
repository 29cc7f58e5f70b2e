// What a person may write instead of a built-in unit's full name: its conventional symbols
// and the singular of its name. Data only; the unit matcher reads it. Windows-1252 bytes.
#pragma once

#include <span>
#include <string_view>

namespace ambrel {

enum class UnitAliasKind {
    Symbol,   // matched as written, letter case included: "mm" is not "Mm"
    Singular, // the name in the singular ("mile" for "Miles"), matched ignoring letter case
};

struct UnitAlias {
    int slot; // the built-in unit's slot in its category's row
    UnitAliasKind kind;
    std::string_view text;
};

// The aliases of the built-in category in `row`; none for any other row. The tables name each
// unit as its category's table does, and the build checks every name and every row.
std::span<const UnitAlias> BuiltInUnitAliases(int row);

} // namespace ambrel
