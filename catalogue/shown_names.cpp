#include "catalogue/shown_names.h"

#include <algorithm>
#include <cstddef>

#include "text/collation.h"
#include "text/translation.h"

namespace ambrel {
namespace {

bool IsBuiltInRow(int row) { return row >= 0 && row < kBuiltInCategories; }

} // namespace

std::string ShownCategoryName(const Catalogue& catalogue, int row) {
    const std::string& english = catalogue.UnitNames[std::size_t(RowOrFirst(row))][0];
    if (!IsBuiltInRow(row)) return english;
    return std::string(TranslatedIn(kCategoryNameContext, english));
}

std::string ShownUnitName(const Catalogue& catalogue, int row, int slot) {
    row = RowOrFirst(row);
    if (slot < 1 || slot > UnitCount(catalogue, row)) return {};
    const std::string& english = catalogue.UnitNames[std::size_t(row)][std::size_t(slot)];
    if (!IsBuiltInRow(row) || slot > catalogue.BuiltInUnitCounts[std::size_t(row)]) return english;
    return std::string(TranslatedIn(catalogue.UnitNames[std::size_t(row)][0], english));
}

std::optional<int> FindCategoryByShownName(const Catalogue& catalogue, std::string_view shown) {
    std::optional<int> found;
    for (int row = 0; row < kCategoryRows; ++row)
        if (ShownCategoryName(catalogue, row) == shown) found = row;
    return found;
}

std::optional<int> FindUnitByShownName(const Catalogue& catalogue, int row, std::string_view shown) {
    std::optional<int> found;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot)
        if (ShownUnitName(catalogue, row, slot) == shown) found = slot;
    return found;
}

std::vector<int> SlotsInEnglishOrder(const Catalogue& catalogue, int row) {
    std::vector<int> slots;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) slots.push_back(slot);
    const auto& names = catalogue.UnitNames[std::size_t(RowOrFirst(row))];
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
