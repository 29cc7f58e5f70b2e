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
    std::string_view unit; // a built-in unit of the category, exactly as named there
    UnitAliasKind kind;
    std::string_view text;
};

struct CategoryAliases {
    std::string_view category; // a built-in category's name
    std::span<const UnitAlias> aliases;
};

// Every built-in category that has aliases, in row order.
std::span<const CategoryAliases> BuiltInUnitAliases();

} // namespace ambrel
