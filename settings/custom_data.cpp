#include "settings/custom_data.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "catalogue/custom_letter_case.h"
#include "catalogue/shown_names.h"
#include "settings/profile_document.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "text/read_number.h"
#include "text/utf8.h"
#include "text/windows1252.h"

namespace ambrel {
namespace {

CustomOutcome Refuse(CustomRefusal reason) { return CustomOutcome{reason}; }

CustomOutcome Done(int index) {
    CustomOutcome outcome;
    outcome.index = index;
    return outcome;
}

// Whether a name, as its Windows-1252 bytes, comes back from the settings file with the same
// bytes: a control character (line break, tab, NUL ...) would break or bend its line, and a very
// long value is cut on reading.
bool FileCanHoldName(std::string_view name) {
    if (name.size() > kMaxValueLength || !IsWritableValue(name)) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// A category name is also the name of its section: section names are read with the blanks
// around them trimmed, and readers of this format disagree on a header that starts "[[".
bool FileCanHoldCategoryName(std::string_view name) {
    return FileCanHoldName(name) && IsWritableSectionName(name) && !name.empty() && name.front() != ' ' &&
           name.back() != ' ' && name.front() != '[';
}

bool IsUnitNameInRow(const Catalogue& catalogue, int row, int count, std::string_view name) {
    for (int slot = 1; slot <= count; ++slot) {
        if (EqualIgnoringCase(catalogue.UnitNames[row][slot], name)) return true;
    }
    return false;
}

// A name the lists show in the user's language is in use as well, so that a shown name leads
// back to one unit. Only a new unit is refused for it: a unit the file holds always loads.
bool IsShownUnitNameInRow(const Catalogue& catalogue, int row, int count, std::string_view name) {
    for (int slot = 1; slot <= count; ++slot) {
        if (EqualIgnoringCase(ShownUnitName(catalogue, row, slot), name)) return true;
    }
    return false;
}

bool IsCategoryNameInUse(const Catalogue& catalogue, int rowsChecked, std::string_view name) {
    for (int row = 0; row < rowsChecked; ++row) {
        const std::string& rowName = catalogue.UnitNames[row][0];
        if (!IsFreeName(rowName) && EqualIgnoringCase(rowName, name)) return true;
    }
    return false;
}

// The factor in fixed notation with 14 decimals and a full stop, whatever the locale.
std::string FourteenDecimals(double value) {
    char text[400]; // the largest double has 309 integer digits
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 14);
    return std::string(text, result.ptr);
}

bool IsBuiltInCategoryName(const Catalogue& catalogue, std::string_view name) {
    return IsCategoryNameInUse(catalogue, kBuiltInCategories, name);
}

// The category key a new name goes to: the first free one. A hand-edited file may fill
// every key while a row is free, when the start-up load skipped a key that repeats the
// name of a built-in category or of an earlier key; such a key loads nothing, so it is
// taken before the new category would be lost at the next start.
std::optional<int> CategoryKeyForNewName(const Catalogue& catalogue, const ProfileStore& store) {
    std::vector<std::string> loaded;
    std::optional<int> repeated;
    for (int k = 1; k <= kCategoryKeys; ++k) {
        std::string value = store.GetProfileString(kSettingsSection, CategoryKey(k), kFreeRowName);
        if (IsFreeName(value)) return k;
        const bool loads = !IsBuiltInCategoryName(catalogue, value) &&
                           std::none_of(loaded.begin(), loaded.end(),
                                        [&value](const std::string& name) { return EqualIgnoringCase(name, value); });
        if (loads) {
            loaded.push_back(std::move(value));
        } else if (!repeated) {
            repeated = k;
        }
    }
    return repeated;
}

void LoadCategoryNames(Catalogue& catalogue, const ProfileStore& store) {
    for (int k = 1; k <= kCategoryKeys; ++k) {
        std::string name = store.GetProfileString(kSettingsSection, CategoryKey(k), kFreeRowName);
        // A hand-edited duplicate of a category name would make two rows share one section.
        if (IsFreeName(name) || IsCategoryNameInUse(catalogue, CustomRow(k), name)) continue;
        catalogue.UnitNames[CustomRow(k)][0] = std::move(name);
    }
}

// Takes, in key order, every stored unit whose name is not a free marker: a unit removed from
// the middle frees its own key, and the units after it still load.
void LoadCustomUnits(Catalogue& catalogue, const ProfileStore& store, int row) {
    const std::string& section = catalogue.UnitNames[row][0];
    const int stored = store.GetProfileInt(section, kUnitCountKey, 0);
    if (stored < 0 || stored > kMostCustomUnits) return;
    int count = UnitCount(catalogue, row);
    for (int k = 1; k <= kUnitKeys && count + 1 < kSlotsPerRow; ++k) {
        std::string name = store.GetProfileString(section, UnitKey(k), kFreeRowName);
        if (IsFreeName(name) || IsUnitNameInRow(catalogue, row, count, name)) continue;
        const double factor = ReadNumber(store.GetProfileString(section, ValueKey(k)));
        ++count;
        catalogue.UnitNames[row][count] = std::move(name);
        catalogue.UnitFactors[row][count] = factor >= 0 ? factor : 0;
    }
    catalogue.UnitFactors[row][0] = count;
}

} // namespace

std::string NormaliseName(std::string_view text) {
    std::string name = LowerLetters(text);
    std::size_t pos = 0;
    const std::optional<char32_t> first = name.empty() ? std::nullopt : DecodeUtf8(name, pos);
    if (!first) return name;
    std::string capital;
    AppendUtf8(capital, ToUpperLetter(*first));
    return name.replace(0, pos, capital);
}

void LoadCustomData(Catalogue& catalogue, const ProfileStore& store) {
    LoadCategoryNames(catalogue, store);
    for (int row = 0; row < kCategoryRows; ++row) {
        // A free row keeps no units, whatever a section named "Custom" holds.
        if (!IsFreeName(catalogue.UnitNames[row][0])) LoadCustomUnits(catalogue, store, row);
    }
}

CustomOutcome AddCustomCategory(Catalogue& catalogue, ProfileStore& store, std::string_view typedName) {
    const std::optional<std::string> bytes = Utf8ToWindows1252(typedName);
    if (!bytes) return Refuse(CustomRefusal::NameNotStorable);
    for (int row = 0; row < kCategoryRows; ++row) {
        // Free rows count too: "custom" is taken while a row is free. A name the list shows in
        // the user's language is taken as well, so that a shown name leads back to one row.
        if (EqualIgnoringCase(catalogue.UnitNames[row][0], typedName) ||
            EqualIgnoringCase(ShownCategoryName(catalogue, row), typedName)) {
            return Refuse(CustomRefusal::NameExists);
        }
    }
    if (typedName == kFreeRowName || bytes->size() < 2 || !FileCanHoldCategoryName(*bytes)) {
        return Refuse(CustomRefusal::CategoryNameInvalid);
    }
    std::string name = NormaliseName(typedName);

    int row = kFirstCustomRow;
    while (row < kCategoryRows && !IsFreeName(catalogue.UnitNames[row][0])) ++row;
    if (row == kCategoryRows) return Refuse(CustomRefusal::NoFreeRow);
    catalogue.UnitNames[row][0] = name;

    if (const auto key = CategoryKeyForNewName(catalogue, store)) {
        store.WriteProfileString(kSettingsSection, CategoryKey(*key), name);
    }
    // A category removed earlier left its section as it was: its units come back now, as the
    // next start would bring them, so the window never shows other units than the file holds.
    LoadCustomUnits(catalogue, store, row);
    return Done(row);
}

std::optional<CustomRefusal> CategoryRemovalRefusal(const Catalogue& catalogue, std::string_view name) {
    if (IsBuiltInCategory(catalogue, name)) return CustomRefusal::BuiltInCategory;
    return std::nullopt;
}

CustomOutcome RemoveCustomCategory(Catalogue& catalogue, ProfileStore& store, std::string_view name) {
    if (const auto refusal = CategoryRemovalRefusal(catalogue, name)) return Refuse(*refusal);
    if (IsFreeName(name)) return Done(-1); // a free row is no category: nothing to remove

    CustomOutcome outcome = Done(-1);
    for (int row = kFirstCustomRow; row < kCategoryRows; ++row) {
        if (catalogue.UnitNames[row][0] == name) {
            FreeCustomRow(catalogue, row);
            outcome.index = row;
            break;
        }
    }
    // The category's own section (its unit count and unit keys) stays as it is: a category
    // added again under the same name gets its units back.
    for (int k = 1; k <= kCategoryKeys; ++k) {
        const std::string key = CategoryKey(k);
        if (store.GetProfileString(kSettingsSection, key, kFreeRowName) == name) {
            store.WriteProfileString(kSettingsSection, key, kFreeRowName);
        }
    }
    return outcome;
}

CustomOutcome AddCustomUnit(Catalogue& catalogue, ProfileStore& store, int row, std::string_view typedName,
                            std::string_view factorText, std::string_view referenceUnitName) {
    row = RowOrFirst(row);
    const std::string section = catalogue.UnitNames[row][0];
    const int count = UnitCount(catalogue, row);

    // The stored count is the limit; a row that is free or has no slot left takes no unit either.
    const int stored = store.GetProfileInt(section, kUnitCountKey, 0);
    if (stored >= kMostCustomUnits || IsFreeName(section) || count + 1 >= kSlotsPerRow) {
        return Refuse(CustomRefusal::LimitReached);
    }
    const std::optional<std::string> bytes = Utf8ToWindows1252(typedName);
    if (!bytes) return Refuse(CustomRefusal::NameNotStorable);
    if (EqualIgnoringCase(typedName, kFreeRowName) || bytes->size() < 2 || !FileCanHoldName(*bytes)) {
        return Refuse(CustomRefusal::UnitNameInvalid);
    }
    std::string name = NormaliseName(typedName);

    const int referenceSlot = FindUnitByName(catalogue, row, referenceUnitName).value_or(1);
    // The first unit of a category is its base unit, whatever factor was typed.
    std::string factorStored = "1";
    double factor = 1;
    if (count > 0) {
        const double product = ReadNumber(factorText) * catalogue.UnitFactors[row][referenceSlot];
        factorStored = FourteenDecimals(product);
        factor = ReadNumber(factorStored);
    }

    if (IsUnitNameInRow(catalogue, row, count, name) || IsShownUnitNameInRow(catalogue, row, count, name)) {
        return Refuse(CustomRefusal::NameInUse);
    }
    if (count > 0 && !(factor > 0)) return Refuse(CustomRefusal::FactorInvalid);

    const int slot = count + 1;
    catalogue.UnitNames[row][slot] = name;
    catalogue.UnitFactors[row][slot] = factor;
    catalogue.UnitFactors[row][0] = slot;

    for (int k = 1; k <= kUnitKeys; ++k) {
        if (IsFreeName(store.GetProfileString(section, UnitKey(k), kFreeRowName))) {
            store.WriteProfileString(section, UnitKey(k), name);
            store.WriteProfileString(section, ValueKey(k), factorStored);
            store.WriteProfileInt(section, kUnitCountKey, stored + 1);
            break;
        }
    }
    return Done(slot);
}

std::optional<CustomRefusal> UnitRemovalRefusal(const Catalogue& catalogue, int row, std::string_view unitName) {
    if (IsBuiltInUnit(catalogue, RowOrFirst(row), unitName)) return CustomRefusal::BuiltInUnit;
    return std::nullopt;
}

CustomOutcome RemoveCustomUnit(Catalogue& catalogue, ProfileStore& store, int row, std::string_view unitName) {
    row = RowOrFirst(row);
    if (const auto refusal = UnitRemovalRefusal(catalogue, row, unitName)) return Refuse(*refusal);
    const int builtIn = row < kBuiltInCategories ? catalogue.BuiltInUnitCounts[row] : 0;
    // An empty name (no unit selected) removes nothing; a free marker is never a unit's name.
    if (IsFreeName(unitName)) return Done(-1);

    CustomOutcome outcome = Done(-1);
    if (const auto found = FindUnitByName(catalogue, row, unitName); found && *found > builtIn) {
        // Later units move down one slot, so slots 1..n stay contiguous and keep their order.
        const int count = UnitCount(catalogue, row);
        for (int slot = *found; slot < count; ++slot) {
            catalogue.UnitNames[row][slot] = std::move(catalogue.UnitNames[row][slot + 1]);
            catalogue.UnitFactors[row][slot] = catalogue.UnitFactors[row][slot + 1];
        }
        catalogue.UnitNames[row][count].clear();
        catalogue.UnitFactors[row][count] = 0;
        catalogue.UnitFactors[row][0] = count - 1;
        outcome.index = *found;
    }

    const std::string section = catalogue.UnitNames[row][0];
    for (int k = 1; k <= kUnitKeys; ++k) {
        if (store.GetProfileString(section, UnitKey(k), kFreeRowName) != unitName) continue;
        store.WriteProfileString(section, UnitKey(k), kFreeRowName);
        store.WriteProfileString(section, ValueKey(k), std::nullopt);
        // Never below 0: a negative count would make the next start drop every unit of the category.
        const int stored = store.GetProfileInt(section, kUnitCountKey, 1);
        store.WriteProfileInt(section, kUnitCountKey, stored > 0 ? stored - 1 : 0);
        ++outcome.keysFreed;
    }
    return outcome;
}

} // namespace ambrel
