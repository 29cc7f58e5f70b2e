/*
 * Chooses between the translated and the stored name of a category or unit, and finds a row or
 * slot back from a shown name. Two helpers make that choice as views; the getters copy their
 * result, and the finders compare with them one by one without copying. The functions for the
 * English order sort the stored names anew on each call, so a position does not change with the
 * language in use.
 */
#include "catalogue/shown_names.h"

#include <algorithm>
#include <cstddef>

#include "text/collation.h"
#include "text/translation.h"

namespace ambrel {
namespace {

bool IsBuiltInRow(int row) { return row >= 0 && row < kBuiltInCategories; }

// The shown names as views of the catalogue's tables or of the translation in use: the lookups
// below compare them without copying.
std::string_view CategoryNameView(const Catalogue& catalogue, int row) {
    // The test below takes the row as passed, so a row outside the built-in range gives the stored
    // name untranslated.
    const std::string& english = catalogue.UnitNames[std::size_t(RowOrFirst(row))][0];
    if (!IsBuiltInRow(row)) return english;
    return TranslatedIn(kCategoryNameContext, english);
}

std::string_view UnitNameView(const Catalogue& catalogue, int row, int slot) {
    row = RowOrFirst(row);
    if (slot < 1 || slot > UnitCount(catalogue, row)) return {};
    const std::string& english = catalogue.UnitNames[std::size_t(row)][std::size_t(slot)];
    // In a built-in row, slots past the built-in count keep the stored name, even when the
    // translation has an entry for the same text.
    if (!IsBuiltInRow(row) || slot > catalogue.BuiltInUnitCounts[std::size_t(row)]) return english;
    // Slot 0 holds the category's English name, which serves as the translation context.
    return TranslatedIn(catalogue.UnitNames[std::size_t(row)][0], english);
}

} // namespace

std::string ShownCategoryName(const Catalogue& catalogue, int row) {
    return std::string(CategoryNameView(catalogue, row));
}

std::string ShownUnitName(const Catalogue& catalogue, int row, int slot) {
    return std::string(UnitNameView(catalogue, row, slot));
}

// From the end, so that the first match is the last one.
std::optional<int> FindCategoryByShownName(const Catalogue& catalogue, std::string_view shown) {
    for (int row = kCategoryRows - 1; row >= 0; --row)
        if (CategoryNameView(catalogue, row) == shown) return row;
    return std::nullopt;
}

std::optional<int> FindUnitByShownName(const Catalogue& catalogue, int row, std::string_view shown) {
    for (int slot = UnitCount(catalogue, row); slot >= 1; --slot)
        if (UnitNameView(catalogue, row, slot) == shown) return slot;
    return std::nullopt;
}

std::vector<int> SlotsInEnglishOrder(const Catalogue& catalogue, int row) {
    std::vector<int> slots;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) slots.push_back(slot);
    const auto& names = catalogue.UnitNames[std::size_t(RowOrFirst(row))];
    // Stability keeps equal names in the ascending slot order of the loop above.
    std::ranges::stable_sort(
        slots, [&names](int a, int b) { return CollatesBefore(names[std::size_t(a)], names[std::size_t(b)]); });
    return slots;
}

int EnglishPosition(const Catalogue& catalogue, int row, int slot) {
    const std::vector<int> slots = SlotsInEnglishOrder(catalogue, row);
    const auto at = std::ranges::find(slots, slot);
    return at == slots.end() ? -1 : int(at - slots.begin());
}

std::optional<int> SlotAtEnglishPosition(const Catalogue& catalogue, int row, int position) {
    const std::vector<int> slots = SlotsInEnglishOrder(catalogue, row);
    if (position < 0 || position >= int(slots.size())) return std::nullopt;
    return slots[std::size_t(position)];
}

} // namespace ambrel
