// The built-in categories and their units, as constant data the catalogue is filled from.
#pragma once

#include <span>
#include <string_view>

namespace ambrel {

struct BuiltInUnit {
    std::string_view name; // Windows-1252 bytes
    double factor;         // 0 in the two formula categories
};

struct BuiltInCategory {
    std::string_view name;
    bool shownByDefault;
    std::span<const BuiltInUnit> units; // in slot order, slot 1 first
};

// The 35 built-in categories, row 0 first.
std::span<const BuiltInCategory> BuiltInCategories();

} // namespace ambrel
