// The order of every sorted list the program shows, the same on both desktops and in every
// locale: the system's own list sorting follows the system's locale, not the program's
// language. Letter case does not count; a letter with an accent sorts beside its plain letter
// ("Pferdestärke" between "Pferdestarke" and "Pferdestb"), ligatures and the sharp s as their
// letters spelt out; Cyrillic in the order of its alphabet, with ё beside е; Greek without its
// accents; every other script (Japanese kana and kanji among them) by code point.
#pragma once

#include <string>
#include <string_view>

namespace ambrel {

// The text as it sorts first, as code points: letter case folded, accents dropped, the
// ligatures spelt out. Texts of equal keys differ only in case or accents. The text is UTF-8; a
// byte that is not part of valid UTF-8 counts as its Windows-1252 character.
//   PrimaryCollationKey("Pferdestärke") -> U"pferdestarke"
//   PrimaryCollationKey("Ёмкость")      -> U"емкость"
std::u32string PrimaryCollationKey(std::string_view text);

// True when `a` sorts strictly before `b`. Texts that differ only in accents sort plain before
// accented; texts that differ only in letter case are equal, so a list keeps them in the order
// they were added.
bool CollatesBefore(std::string_view a, std::string_view b);

// Where a new entry goes in a list kept sorted by this rule: after the last entry that does not
// sort after it, so that equal texts stay in the order they were added. `entryAt(i)` gives the
// text (UTF-8) of entry i of `count`.
template <typename EntryAt>
int SortedPosition(int count, std::string_view text, EntryAt entryAt) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CollatesBefore(text, entryAt(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

} // namespace ambrel
