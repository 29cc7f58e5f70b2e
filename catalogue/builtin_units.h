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

// The units the two formulas name, by position (slot - 1) in their category's table. The
// tables are checked against these names when they compile: a unit moved in its table, or a
// formula category moved from its row, stops the build.
enum TemperatureUnit { kCelsius, kFahrenheit, kKelvin, kRankine, kReaumur };
enum ConductanceUnit { kRValueImperial, kRValueMetric, kUValueImperial, kUValueMetric };

} // namespace ambrel
