// The unit catalogue: every category and unit the converter knows, as four
// fixed-size tables shared by the whole program. Text is Windows-1252 bytes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

inline constexpr int kBuiltInCategories = 35; // rows 0..34
inline constexpr int kCustomCategories = 5;   // rows 35..39 hold custom categories
inline constexpr int kFirstCustomRow = kBuiltInCategories;
inline constexpr int kCategoryRows = kBuiltInCategories + kCustomCategories; // rows 0..39
inline constexpr int kSlotsPerRow = 110;                                     // slot 0 describes the row, 1..n its units
// A category keeps at most this many custom units in the settings file.
inline constexpr int kMostCustomUnits = 10;
inline constexpr int kTemperatureRow = 26;
inline constexpr int kThermalConductanceRow = 27;
inline constexpr std::string_view kFreeRowName = "Custom";
// The two categories that convert by formula, not by factors.
inline constexpr std::string_view kTemperatureCategory = "Temperature";
inline constexpr std::string_view kConductanceCategory = "Thermal Conductance (buildings)";

struct Catalogue {
    // Slot 0: category name; slots 1..n: unit names; later slots empty.
    std::array<std::array<std::string, kSlotsPerRow>, kCategoryRows> UnitNames;
    // Slot 0: unit count n as a whole-valued double; slots 1..n: factors; later slots 0.
    std::array<std::array<double, kSlotsPerRow>, kCategoryRows> UnitFactors{};
    std::array<int, kBuiltInCategories> BuiltInUnitCounts{};
    std::array<int, kBuiltInCategories> CategoryVisible{};

    // Fills the tables with the built-in content; rows 35..39 start free ("Custom").
    Catalogue();
};

// Wherever a row number is used, one outside the table stands for row 0.
constexpr int RowOrFirst(int row) { return row >= 0 && row < kCategoryRows ? row : 0; }

// The row of custom category k, 1..kCustomCategories (as the settings file counts them).
constexpr int CustomRow(int k) { return kFirstCustomRow + k - 1; }
static_assert(CustomRow(1) == kFirstCustomRow && CustomRow(kCustomCategories) == kCategoryRows - 1);

// The whole part of UnitFactors[row][0].
int UnitCount(const Catalogue& catalogue, int row);

// How the units of a category convert: through their factors, or by one of the two formulas.
enum class ConversionRule { Factors, Temperature, ThermalConductance };
// Decided by the category's name, exactly.
constexpr ConversionRule RuleOfCategory(std::string_view name) {
    if (name == kTemperatureCategory) return ConversionRule::Temperature;
    if (name == kConductanceCategory) return ConversionRule::ThermalConductance;
    return ConversionRule::Factors;
}

// A built-in category's name (rows 0..34), exactly; a built-in unit of `row` (slots 1 to the
// row's built-in count), exactly. Custom categories and units are the ones that can be removed.
bool IsBuiltInCategory(const Catalogue& catalogue, std::string_view name);
bool IsBuiltInUnit(const Catalogue& catalogue, int row, std::string_view name);

// "Custom" exactly, or fewer than two characters: the name of a free custom row, never a
// category's or a unit's.
bool IsFreeName(std::string_view text);
// Turns a custom row back into a free one: name "Custom", no units. Other rows stay.
void FreeCustomRow(Catalogue& catalogue, int row);

// Exact, case-sensitive, byte-for-byte lookups over rows 0..39 / slots 1..n; the last match wins.
std::optional<int> FindCategoryByName(const Catalogue& catalogue, std::string_view name);
std::optional<int> FindUnitByName(const Catalogue& catalogue, int row, std::string_view name);

} // namespace ambrel
