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

// "Custom" exactly, or fewer than two characters.
bool IsFreeName(std::string_view text);
// Lower-cases every letter, then upper-cases the first character (Windows-1252 letters included).
std::string NormaliseName(std::string_view text);

// Reads every custom category and unit from the settings file into the tables (start-up).
void LoadCustomData(Catalogue& catalogue, const ProfileStore& store);

// index = the new row.
CustomOutcome AddCustomCategory(Catalogue& catalogue, ProfileStore& store, std::string_view typedName);
// Frees the row named `name` if it is still in use, and its stored key and unit keys.
// The main window may already have freed the row (FreeCustomRow) when it was notified.
CustomOutcome RemoveCustomCategory(Catalogue& catalogue, ProfileStore& store, std::string_view name);
// Turns a row back into a free custom row: name "Custom", no units.
void FreeCustomRow(Catalogue& catalogue, int row);

// index = the new slot.
CustomOutcome AddCustomUnit(Catalogue& catalogue, ProfileStore& store, int row, std::string_view typedName,
                            std::string_view factorText, std::string_view referenceUnitName);
// keysFreed = how many stored unit keys were freed (one notification each).
CustomOutcome RemoveCustomUnit(Catalogue& catalogue, ProfileStore& store, int row, std::string_view unitName);

} // namespace ambrel
