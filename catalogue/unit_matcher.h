// One name matcher for both programs. A typed name (Windows-1252) finds a unit of a category
// by its exact name, else by the name ignoring letter case and surrounding blanks, else in the
// same way by the name shown in the user's language (shown_names.h), else by a
// conventional symbol (letter case counts: "mm" is not "Mm"), else by the singular of its name
// (ignoring letter case). Ignoring letter case, a sharp s is "ss", as capitals spell it. The
// ranked search finds units from partial text instead: first the units whose name or symbol
// starts with it, then those with a word of the name that starts with it, then those whose
// name contains it; letter case and accents (and the sharp s) do not count there.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace ambrel {

// What a name matched: nothing, one entry, or several that fit it equally well.
struct NameMatch {
    std::vector<int> indices; // rows or slots
    bool found() const { return indices.size() == 1; }
};

struct NamedEntry {
    int index;
    std::string_view name;
};

// The exact name (the last one wins, as the catalogue's lookups), else every name equal to it
// ignoring letter case and surrounding blanks.
NameMatch MatchName(std::span<const NamedEntry> entries, std::string_view name);

// A unit of `row`: exact name, name ignoring case, shown name (exact, then ignoring case),
// symbol, singular; the first that matches decides. Indices are slots.
NameMatch MatchUnitName(const Catalogue& catalogue, int row, std::string_view name);

struct UnitHit {
    int row;
    int slot;
    bool operator==(const UnitHit&) const = default;
};

// The ranked search over the units of the given rows, as the catalogue holds them when it is
// built. Among the units whose name or symbol starts with the text, one equal to it comes
// first (as written before ignoring case; a one-letter name after the symbols equal to it),
// then those whose name starts with it, then those whose symbol does. A unit's name is its
// English one and, in another language, its shown one too (shown_names.h). Within a rank the
// units of `rows` come before those of `laterRows` (categories the window does not list), and
// each stand in the alphabetical order of their shown names, then by category.
class UnitSearch {
public:
    UnitSearch(const Catalogue& catalogue, std::span<const int> rows, std::span<const int> laterRows = {});

    // Every unit the text finds, best first; an empty text finds every unit. Among every
    // built-in category, the first units found are for example:
    //   Find("km")           -> "Kilometers"
    //   Find("gal")          -> "Gallons", "Galileo"         (the symbol as typed before "Gal")
    //   Find("foot")         -> "Feet"                       (a singular counts as the name)
    //   Find("rank")         -> "Rankine", "Franklin"        (a start before a contained text)
    //   Find("candle")       -> "Centimeter candle", "Meter candle"   (a word of the name)
    //   Find("long")         -> "Tons(long)", "Furlongs"     (a word before a contained text)
    //   Find("pferdestarke") -> "Pferdestärke (ps)"          (accents and letter case do not count)
    //   Find("PFERDESTÄRKE") -> "Pferdestärke (ps)"
    std::vector<UnitHit> Find(std::string_view text) const;

private:
    struct Key {
        std::string folded;                  // as FoldForSearch gives it
        std::string written;                 // the name or symbol itself
        std::vector<std::size_t> wordStarts; // names only: where a word after the first begins
        int unit;                            // index into units_
        bool isName;                         // a unit's name or its singular, not a symbol
    };

    std::vector<UnitHit> units_; // alphabetical order (folded name, name, category)
    std::vector<bool> later_;    // parallel to units_: a unit of laterRows
    std::vector<Key> keys_;
};

} // namespace ambrel
