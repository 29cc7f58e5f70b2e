#include "catalogue/unit_matcher.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <optional>

#include "catalogue/custom_letter_case.h"
#include "catalogue/search_folding.h"
#include "catalogue/shown_names.h"
#include "catalogue/typed_name.h"
#include "catalogue/unit_symbols.h"
#include "text/utf8.h"
#include "text/windows1252.h"

namespace ambrel {
namespace {

bool IsRow(int row) { return row >= 0 && row < kCategoryRows; }

// Lower case, with the sharp s spelt "ss": capitals write "Größe" as "GRÖSSE", and a keyboard
// without the letter as "Grösse".
std::string LowerWithSharpSSpelt(std::string_view text) {
    std::string lower = LowerLetters(text);
    for (std::size_t at = lower.find("ß"); at != std::string::npos; at = lower.find("ß", at + 2)) {
        lower.replace(at, 2, "ss");
    }
    return lower;
}

bool EqualIgnoringLetterCase(std::string_view a, std::string_view b) {
    return LowerWithSharpSSpelt(a) == LowerWithSharpSSpelt(b);
}

// Letters and digits: the ASCII ones (folding leaves no other letter of Windows-1252) and every
// character Windows-1252 cannot hold but punctuation (a Cyrillic or Greek letter, say).
bool IsWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return !CharacterToWindows1252(c) && !(c >= 0x2000 && c <= 0x206F);
}

// Where the words after the first begin (as byte offsets): a letter or digit after anything
// else.
std::vector<std::size_t> WordStarts(std::string_view folded) {
    std::vector<std::size_t> starts;
    bool afterWord = false;
    for (std::size_t pos = 0; pos < folded.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = DecodeUtf8(folded, pos);
        if (!c) pos = start + 1;
        const bool word = c && IsWordCharacter(*c);
        if (word && !afterWord && start > 0) starts.push_back(start);
        afterWord = word;
    }
    return starts;
}

// Ranks of a key that fits the text, best first; a name or symbol starts with the text in the
// first five.
enum Rank : int {
    kWrittenAsTyped, // equal, letter case and accents included
    // A unit whose whole name is the one letter typed (Velocity's "C"): a letter typed alone
    // is far more often the symbol of a common unit (C for Celsius, K for Kelvin).
    kOneLetterNameAsTyped,
    kEqualIgnoringCase,
    kNameStartsWith,
    kSymbolStartsWith,
    kWordStartsWith,
    kContains,
    kRanks,
};

std::optional<int> RankOf(std::string_view folded, std::string_view written, const std::vector<std::size_t>& wordStarts,
                          bool isName, std::string_view text, std::string_view foldedText) {
    if (folded.starts_with(foldedText)) {
        if (written == text) return isName && written.size() == 1 ? kOneLetterNameAsTyped : kWrittenAsTyped;
        if (folded.size() == foldedText.size()) return kEqualIgnoringCase;
        return isName ? kNameStartsWith : kSymbolStartsWith;
    }
    if (!isName) return std::nullopt;
    for (const std::size_t start : wordStarts) {
        if (folded.substr(start).starts_with(foldedText)) return kWordStartsWith;
    }
    if (folded.find(foldedText) != std::string_view::npos) return kContains;
    return std::nullopt;
}

} // namespace

NameMatch MatchName(std::span<const NamedEntry> entries, std::string_view name) {
    std::optional<int> exact;
    for (const NamedEntry& entry : entries) {
        if (entry.name == name) exact = entry.index;
    }
    if (exact) return {{*exact}};
    NameMatch match;
    const std::string_view wanted = TrimTypedName(name);
    for (const NamedEntry& entry : entries) {
        if (EqualIgnoringLetterCase(TrimTypedName(entry.name), wanted)) match.indices.push_back(entry.index);
    }
    return match;
}

NameMatch MatchUnitName(const Catalogue& catalogue, int row, std::string_view name) {
    if (!IsRow(row)) return {};
    std::vector<NamedEntry> units;
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
        units.push_back({slot, catalogue.UnitNames[row][slot]});
    }
    if (NameMatch byName = MatchName(units, name); !byName.indices.empty()) return byName;
    // The names shown in the user's language, where they differ from the English ones.
    std::vector<std::string> shown;
    std::vector<NamedEntry> shownUnits;
    for (const NamedEntry& unit : units) shown.push_back(ShownUnitName(catalogue, row, unit.index));
    for (std::size_t k = 0; k < units.size(); ++k) {
        if (shown[k] != units[k].name) shownUnits.push_back({units[k].index, shown[k]});
    }
    if (NameMatch byShownName = MatchName(shownUnits, name); !byShownName.indices.empty()) return byShownName;

    const std::string_view wanted = TrimTypedName(name);
    for (const UnitAliasKind kind : {UnitAliasKind::Symbol, UnitAliasKind::Singular}) {
        NameMatch match;
        for (const UnitAlias& alias : BuiltInUnitAliases(row)) {
            const bool fits =
                alias.kind == kind &&
                (kind == UnitAliasKind::Symbol ? alias.text == wanted : EqualIgnoringLetterCase(alias.text, wanted));
            if (!fits) continue;
            if (std::ranges::find(match.indices, alias.slot) == match.indices.end())
                match.indices.push_back(alias.slot);
        }
        if (!match.indices.empty()) return match;
    }
    return {};
}

UnitSearch::UnitSearch(const Catalogue& catalogue, std::span<const int> rows, std::span<const int> laterRows) {
    std::vector<UnitHit> units;
    std::vector<bool> later;
    std::vector<int> allRows(rows.begin(), rows.end());
    allRows.insert(allRows.end(), laterRows.begin(), laterRows.end());
    for (std::size_t index = 0; index < allRows.size(); ++index) {
        const int row = allRows[index];
        if (!IsRow(row)) continue;
        const std::size_t first = units.size();
        for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
            units.push_back({row, slot});
            later.push_back(index >= rows.size());
            // The English name and, in another language, the shown one: either finds the unit.
            const std::string& name = catalogue.UnitNames[row][slot];
            const std::string shown = ShownUnitName(catalogue, row, slot);
            for (const std::string& written : shown == name ? std::vector{name} : std::vector{name, shown}) {
                std::string folded = FoldForSearch(written);
                std::vector<std::size_t> starts = WordStarts(folded);
                keys_.push_back(
                    {std::move(folded), written, std::move(starts), static_cast<int>(units.size() - 1), true});
            }
        }
        for (const UnitAlias& alias : BuiltInUnitAliases(row)) {
            const int unit = static_cast<int>(first) + alias.slot - 1;
            const bool isName = alias.kind == UnitAliasKind::Singular;
            std::string folded = FoldForSearch(alias.text);
            std::vector<std::size_t> starts = isName ? WordStarts(folded) : std::vector<std::size_t>();
            keys_.push_back({std::move(folded), std::string(alias.text), std::move(starts), unit, isName});
        }
    }

    // Alphabetical order once, so that a search only sorts by rank.
    struct SortKey {
        std::string foldedName;
        std::string name;
        std::string foldedCategory;
        auto operator<=>(const SortKey&) const = default;
    };
    std::vector<SortKey> sortKeys;
    for (const UnitHit& unit : units) {
        std::string name = ShownUnitName(catalogue, unit.row, unit.slot);
        std::string folded = FoldForSearch(name);
        sortKeys.push_back({std::move(folded), std::move(name), FoldForSearch(ShownCategoryName(catalogue, unit.row))});
    }
    std::vector<int> order(units.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) { return sortKeys[a] < sortKeys[b]; });
    std::vector<int> position(units.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        units_.push_back(units[order[i]]);
        later_.push_back(later[order[i]]);
        position[order[i]] = static_cast<int>(i);
    }
    for (Key& key : keys_) key.unit = position[key.unit];
}

std::vector<UnitHit> UnitSearch::Find(std::string_view text) const {
    const std::string_view typed = TrimTypedName(text);
    const std::string folded = FoldForSearch(typed);
    std::vector<int> best(units_.size(), kRanks);
    for (const Key& key : keys_) {
        int& rank = best[key.unit];
        if (rank == kWrittenAsTyped) continue;
        if (const std::optional<int> fit = RankOf(key.folded, key.written, key.wordStarts, key.isName, typed, folded)) {
            rank = std::min(rank, *fit);
        }
    }
    // Units are in alphabetical order: one pass keeps it within each rank, the later rows' units
    // in a second bucket behind the others of the same rank.
    std::array<std::vector<UnitHit>, 2 * kRanks> byRank;
    for (std::size_t unit = 0; unit < units_.size(); ++unit) {
        if (best[unit] < kRanks) {
            byRank[static_cast<std::size_t>(2 * best[unit] + (later_[unit] ? 1 : 0))].push_back(units_[unit]);
        }
    }
    std::vector<UnitHit> hits;
    for (const std::vector<UnitHit>& rank : byRank) hits.insert(hits.end(), rank.begin(), rank.end());
    return hits;
}

} // namespace ambrel
