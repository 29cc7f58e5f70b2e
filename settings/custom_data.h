// Custom categories (rows 35..39) and custom units (appended to any factor
// category): the operations on the catalogue tables and the settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace ambrel {

class ProfileStore;

enum class CustomRefusal {
    NameExists,
    CategoryNameInvalid,
    UnitNameInvalid,
    NameNotStorable, // a character the settings file's code page (Windows-1252) cannot hold
    NoFreeRow,
    LimitReached,
    NameInUse,
    FactorInvalid,
    BuiltInCategory,
    BuiltInUnit,
};

// What an operation did: a refusal, or success with the row or slot it touched
// (and, for a unit removal, how many stored keys it freed).
struct CustomOutcome {
    std::optional<CustomRefusal> refusal;
    int index = -1;
    int keysFreed = 0;
    bool ok() const { return !refusal.has_value(); }
};

// Lower-cases every letter, then upper-cases the first character (the letters of
// custom_letter_case.h: Windows-1252's included).
std::string NormaliseName(std::string_view text);

// Reads every custom category and unit from the settings file into the tables (start-up).
void LoadCustomData(Catalogue& catalogue, const ProfileStore& store);

// index = the new row. A section left by a removed category of the same name gives the new
// one its units at once, as the next start would.
CustomOutcome AddCustomCategory(Catalogue& catalogue, ProfileStore& store, std::string_view typedName);
// Why the category `name` cannot be removed (BuiltInCategory), or nothing; the removal refuses
// the same way. Asked before the user is asked to confirm.
std::optional<CustomRefusal> CategoryRemovalRefusal(const Catalogue& catalogue, std::string_view name);
// Removes the category `name` in one step: frees its row and its stored key (also the key of
// a row already free, as a hand-edited file may leave it). The category's own section, its
// unit count and unit keys, is left as it is.
CustomOutcome RemoveCustomCategory(Catalogue& catalogue, ProfileStore& store, std::string_view name);

// index = the new slot.
CustomOutcome AddCustomUnit(Catalogue& catalogue, ProfileStore& store, int row, std::string_view typedName,
                            std::string_view factorText, std::string_view referenceUnitName);
// Why the unit `unitName` of `row` cannot be removed (BuiltInUnit), or nothing; the removal
// refuses the same way. A row outside the table stands for row 0.
std::optional<CustomRefusal> UnitRemovalRefusal(const Catalogue& catalogue, int row, std::string_view unitName);
// keysFreed = how many stored unit keys were freed (one notification each).
CustomOutcome RemoveCustomUnit(Catalogue& catalogue, ProfileStore& store, int row, std::string_view unitName);

} // namespace ambrel
