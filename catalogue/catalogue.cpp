/*
 * Fills the catalogue's rows from the built-in tables, then answers lookups by name and frees
 * custom rows. Slot 0 of a row holds the category's name and, as its factor, the unit count; units
 * start at slot 1. Walks over a row's current units are bounded by UnitCount, while the built-in
 * test uses the counts recorded by the constructor.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <cstddef>

#include "catalogue/builtin_units.h"

namespace ambrel {

namespace {

bool IsRow(int row) { return row >= 0 && row < kCategoryRows; }

bool IsCustomRow(int row) { return row >= kFirstCustomRow && row < kCategoryRows; }

} // namespace

Catalogue::Catalogue() {
    int row = 0;
    for (const BuiltInCategory& category : BuiltInCategories()) {
        const int count = static_cast<int>(category.units.size());
        UnitNames[row][0] = category.name;
        UnitFactors[row][0] = count;
        for (int slot = 1; slot <= count; ++slot) {
            const BuiltInUnit& unit = category.units[static_cast<std::size_t>(slot - 1)];
            UnitNames[row][slot] = unit.name;
            UnitFactors[row][slot] = unit.factor;
        }
        BuiltInUnitCounts[row] = count;
        CategoryVisible[row] = category.shownByDefault ? 1 : 0;
        ++row;
    }
    for (row = kFirstCustomRow; row < kCategoryRows; ++row) UnitNames[row][0] = kFreeRowName;
}

int UnitCount(const Catalogue& catalogue, int row) {
    if (!IsRow(row)) return 0;
    const double count = catalogue.UnitFactors[row][0];
    // A damaged count (negative, not a number, too large) must never send a reader
    // outside the row, nor make the conversion to int undefined.
    if (!(count >= 0)) return 0;
    if (count >= kSlotsPerRow - 1) return kSlotsPerRow - 1;
    // A fractional count is cut off: 3.7 reads as 3.
    return static_cast<int>(count);
}

std::optional<int> FindCategoryByName(const Catalogue& catalogue, std::string_view name) {
    std::optional<int> found;
    // There is no early exit, so of several rows with the same name the last wins.
    for (int row = 0; row < kCategoryRows; ++row)
        if (catalogue.UnitNames[row][0] == name) found = row;
    return found;
}

std::optional<int> FindUnitByName(const Catalogue& catalogue, int row, std::string_view name) {
    std::optional<int> found;
    const int count = UnitCount(catalogue, row);
    // An invalid row has a count of 0, so the arrays are not touched.
    for (int slot = 1; slot <= count; ++slot)
        if (catalogue.UnitNames[row][slot] == name) found = slot;
    return found;
}

bool IsBuiltInCategory(const Catalogue& catalogue, std::string_view name) {
    for (int row = 0; row < kBuiltInCategories; ++row)
        if (catalogue.UnitNames[row][0] == name) return true;
    return false;
}

bool IsBuiltInUnit(const Catalogue& catalogue, int row, std::string_view name) {
    if (row < 0 || row >= kBuiltInCategories) return false;
    // Units beyond the recorded count are not built-in, even in a built-in row.
    for (int slot = 1; slot <= catalogue.BuiltInUnitCounts[row]; ++slot)
        if (catalogue.UnitNames[row][slot] == name) return true;
    return false;
}

// One-character texts count as free too, which would include the velocity unit "C".
bool IsFreeName(std::string_view text) { return text == kFreeRowName || text.size() < 2; }

void FreeCustomRow(Catalogue& catalogue, int row) {
    if (!IsCustomRow(row)) return;
    // The count must be read before slot 0 is zeroed below, or no unit would be cleared.
    const int count = std::clamp(UnitCount(catalogue, row), 0, kSlotsPerRow - 1);
    for (int slot = 1; slot <= count; ++slot) {
        catalogue.UnitNames[row][slot].clear();
        catalogue.UnitFactors[row][slot] = 0;
    }
    catalogue.UnitNames[row][0] = kFreeRowName;
    catalogue.UnitFactors[row][0] = 0;
}

} // namespace ambrel
