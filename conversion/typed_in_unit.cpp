/*
 * Turns typed text into a value in the input unit. Where the caller allows it, the text is first
 * tried as a mixed form; the plain number reader takes over when that finds none or one of another
 * category.
 */
#include "conversion/typed_in_unit.h"

#include "conversion/rules.h"

namespace ambrel {

std::string_view MixedCategoryOf(const Catalogue& catalogue, int row) {
    row = RowOrFirst(row);
    return row < kBuiltInCategories ? std::string_view(catalogue.UnitNames[row][0]) : std::string_view();
}

TypedInUnit ReadTypedValueInUnit(const Catalogue& catalogue, int row, int from, std::string_view text,
                                 bool mixedForms) {
    row = RowOrFirst(row);
    const std::string_view category = MixedCategoryOf(catalogue, row);
    // A custom row has an empty category, so its text goes straight to the number reader.
    if (mixedForms && !category.empty() && from >= 0 && from < UnitCount(catalogue, row)) {
        const std::string& unit = catalogue.UnitNames[row][from + 1];
        const MixedResult mixed = ReadMixed(text, category, unit);
        if (mixed.form == MixedForm::Read) {
            double value = mixed.reading.value;
            if (mixed.reading.unit != unit) {
                if (const std::optional<int> slot = FindUnitByName(catalogue, row, mixed.reading.unit)) {
                    // Slot 0 holds the category name, so slot 3 is position 2 for ConvertValue.
                    value = ConvertValue(catalogue, row, *slot - 1, from, value);
                }
            }
            return {{value, true}, MixedForm::Read};
        }
        if (mixed.form == MixedForm::OtherCategory) return {ReadTypedValue(text), MixedForm::OtherCategory};
    }
    return {ReadTypedValue(text), MixedForm::None};
}

} // namespace ambrel
