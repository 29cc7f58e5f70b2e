// One conversion from names and typed text to the text the output box would show,
// remembering the names it has looked up (a batch repeats the same few names).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "catalogue/catalogue.h"
#include "cli/name_lookup.h"
#include "conversion/format_result.h"
#include "conversion/parse_value.h"

namespace ambrel::cli {

class Converter {
public:
    // With `decimalComma`, values are read with the comma (and the point) as decimal mark and
    // results written with the comma.
    explicit Converter(const Catalogue& catalogue, bool decimalComma = false)
        : catalogue_(catalogue), decimalComma_(decimalComma) {}

    // What a conversion found: the category row, the two unit slots, and the value as the
    // typed text reads.
    struct Found {
        int row = 0;
        int from = 0;
        int to = 0;
        TypedValue value{0.0, true};
    };

    // Appends the formatted result to `out` and fills `found`; or returns false and sets
    // `error` (UTF-8).
    bool Convert(std::string_view category, std::string_view from, std::string_view to, std::string_view value,
                 ResultStyle style, std::string& out, std::string& error, Found& found);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using LookupCache = std::unordered_map<std::string, NameLookup, TextHash, std::equal_to<>>;

    template <class LookUp>
    const NameLookup& Cached(LookupCache& cache, std::string_view name, LookUp lookUp);

    const Catalogue& catalogue_;
    bool decimalComma_;
    LookupCache categories_;
    std::array<LookupCache, kCategoryRows> units_;
};

// The warning for a typed text that was not wholly a number (UTF-8): the text, and the value it
// reads as, which the result converts, written with the comma when `decimalComma`.
std::string NotWhollyANumber(std::string_view text, double value, bool decimalComma = false);

} // namespace ambrel::cli
