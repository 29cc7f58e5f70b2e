/*
 * Turns category, unit and value texts into one formatted result. Convert resolves the category
 * first, because units are looked up within its row, then reads the value in the source unit,
 * converts it and formats it. Names go through Cached, whose stored answers hold only while the
 * catalogue's names stay unchanged. A failed conversion returns before out and found are touched,
 * with error set.
 */
#include "cli/converter.h"

#include "conversion/decimal_mark.h"
#include "conversion/rules.h"
#include "conversion/typed_in_unit.h"
#include "text/placeholders.h"
#include "text/translation.h"
#include "text/windows1252.h"

namespace ambrel::cli {
namespace {

// Bounds the memory a stream of ever new (mistyped) names can take.
constexpr std::size_t kMostCachedNames = 4096;

} // namespace

template <class LookUp>
const NameLookup& Converter::Cached(LookupCache& cache, std::string_view name, LookUp lookUp) {
    // Failed lookups are kept too, so a repeated wrong name gets its stored error without another
    // search.
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // With 4096 names held, the next new one empties the whole cache, and references returned from
    // it earlier become invalid.
    if (cache.size() >= kMostCachedNames) cache.clear();
    return cache.emplace(std::string(name), lookUp()).first->second;
}

bool Converter::Convert(std::string_view category, std::string_view from, std::string_view to, std::string_view value,
                        ResultStyle style, std::string& out, std::string& error, Found& found) {
    const NameLookup& categoryFound =
        Cached(categories_, category, [&] { return LookUpCategory(catalogue_, category); });
    if (!categoryFound.found()) {
        error = categoryFound.error;
        return false;
    }
    const int row = categoryFound.index;
    // One cache per category row, as a unit's slot number means something only within its row.
    LookupCache& units = units_[row];
    // Indices are copied at once: a later insertion may clear the cache.
    int slots[2];
    const std::string_view names[2] = {from, to};
    for (int i = 0; i < 2; ++i) {
        const NameLookup& unit = Cached(units, names[i], [&] { return LookUpUnit(catalogue_, row, names[i]); });
        if (!unit.found()) {
            error = unit.error;
            return false;
        }
        slots[i] = unit.index;
    }

    // Values in parts (5'11", 1:30:00) are read whatever the format.
    const TypedInUnit read =
        ReadTypedValueInUnit(catalogue_, row, slots[0] - 1, ReadableDecimals(value, decimalComma_), true);
    if (read.form == MixedForm::OtherCategory) {
        // TRANSLATORS: {value} is the VALUE as typed, {category} the category of the units.
        error = WithPlaceholders(Translated("the value \"{value}\" is written in parts of units of another "
                                            "category than {category}"),
                                 {{"{value}", ShownInMessage(value)},
                                  {"{category}", std::string(TranslatedIn("Category", catalogue_.UnitNames[row][0]))}});
        return false;
    }
    const TypedValue typed = read.typed;
    // Slots count from 1, slot 0 being the category's name, while the unit arguments here count
    // from 0: slots 3 and 5 go in as 2 and 4.
    const double result = ConvertValue(catalogue_, row, slots[0] - 1, slots[1] - 1, typed.value);
    const std::optional<std::string> text =
        FormatResult(result, style, MixedCategoryOf(catalogue_, row), catalogue_.UnitNames[row][slots[1]]);
    if (!text) {
        error = WithPlaceholders(Translated("no such result format: {format}"),
                                 {{"{format}", std::to_string(style.format)}});
        return false;
    }
    // Appended, not assigned, so text the caller already holds in out stays in front.
    out += ShownDecimals(*text, decimalComma_);
    found = {row, slots[0], slots[1], typed};
    return true;
}

std::string NotWhollyANumber(std::string_view text, double value, bool decimalComma) {
    // TRANSLATORS: {value} is the VALUE as typed, {number} the number it reads as.
    return WithPlaceholders(
        Translated("the value \"{value}\" is not wholly a number; it reads as {number}"),
        {{"{value}", ShownInMessage(text)},
         {"{number}", ShownDecimals(FormatResult(value, kAutoFormat, kDefaultPrecision).value_or(""), decimalComma)}});
}

} // namespace ambrel::cli
