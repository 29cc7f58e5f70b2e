// The settings file's schema: every section and key name, and the checked reading and writing
// of each group of keys. Nothing else spells a name of the file; names are UTF-8 here (the
// store writes them as Windows-1252).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "conversion/format_result.h"

namespace ambrel {

class ProfileStore;

// [Settings]: the options, the last choice and the names of the custom categories.
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kFormatKey = "Format";
inline constexpr std::string_view kPrecisionKey = "Precision";
inline constexpr std::string_view kDenominatorKey = "Denominator";
inline constexpr std::string_view kOnTopKey = "OnTop";
inline constexpr std::string_view kRememberCategoryKey = "RememberCategory";
inline constexpr std::string_view kLastCategoryKey = "LastCategory";
inline constexpr std::string_view kLastUnitToKey = "LastUnitTo";
inline constexpr std::string_view kLastUnitFromKey = "LastUnitFrom";
inline constexpr std::string_view kDecimalCommaKey = "DecimalComma";
inline constexpr std::string_view kLanguageKey = "Language";

// Each built-in category's section (named as the category): whether it is listed.
inline constexpr std::string_view kVisibilityKey = "Visibility";

// Custom data. [Settings] Custom_1 .. Custom_5 name the custom categories (key k stands for row
// CustomRow(k); "Custom" marks a free key). A category's section holds CustomUnits (how many of
// its units are stored) and CustomUnit_k / CustomValue_k, k = 1 .. 10: a unit's name ("Custom"
// when freed) and its factor. One key for each custom row and each custom unit a row keeps.
inline constexpr int kCategoryKeys = kCustomCategories;
inline constexpr int kUnitKeys = kMostCustomUnits;
static_assert(kCategoryKeys == 5 && kUnitKeys == 10, "the settings file's key numbers are fixed");
inline constexpr std::string_view kUnitCountKey = "CustomUnits";
std::string CategoryKey(int k);
std::string UnitKey(int k);
std::string ValueKey(int k);

// --- Result style ---
// Format and precision as stored, in range or not (the Result Format page shows them so); a
// missing or empty key gives the default. A denominator that is not offered reads as 16.
ResultStyle ReadStoredResultStyle(const ProfileStore& store);
// The stored format and precision where they are in range (a format of kResultFormats, a precision of
// 1 to 9); the ones of `current` where they are not. The denominator as ReadStoredResultStyle.
ResultStyle ReadUsableResultStyle(const ProfileStore& store, ResultStyle current);
void WriteFormat(ProfileStore& store, int format);
void WritePrecision(ProfileStore& store, int precision);
void WriteDenominator(ProfileStore& store, int denominator);

// --- Visibility of the built-in categories ---
// Each built-in row's flag as stored; a row without one keeps its flag.
void ReadVisibility(const ProfileStore& store, Catalogue& catalogue);

// What the program keeps when it ends: "Format", "Precision", "Denominator" and the 35
// "Visibility" keys, in that order.
void WriteResultStyleAndVisibility(ProfileStore& store, ResultStyle style, const Catalogue& catalogue);

// --- Window options (General page) ---
// Only the exact text "TRUE" sets an option.
struct WindowOptions {
    bool onTop = false;
    bool rememberLast = false;
};
WindowOptions ReadWindowOptions(const ProfileStore& store);
// "TRUE" or "FALSE".
void WriteOnTop(ProfileStore& store, bool onTop);
void WriteRememberLast(ProfileStore& store, bool rememberLast);

// --- The decimal mark of what the windows show and take (General page) ---
// "1" the comma, "0" the point; nothing when the key is missing or holds anything else, and
// then the user's locale decides. Numbers in the file itself always have a point.
std::optional<bool> ReadDecimalComma(const ProfileStore& store);
// "1" or "0".
void WriteDecimalComma(ProfileStore& store, bool comma);
// --- The language (General page) ---
// The code of the language the user chose ("de"); empty when the key is missing or empty: the
// system's language.
std::string ReadLanguage(const ProfileStore& store);
// Writes the code; an empty one removes the key, so that the file is as if none was ever chosen.
void WriteLanguage(ProfileStore& store, std::string_view code);

// --- The last category and units ---
struct LastChoice {
    std::optional<std::string> category; // nothing: no category remembered
    int unitTo = 0;                      // list positions
    int unitFrom = 0;
};
// What the main window starts on. Nothing is remembered unless RememberCategory is set; a
// missing LastCategory, or "NONE", names no category; a negative position makes both 0.
LastChoice ReadLastChoice(const ProfileStore& store);
// "LastCategory", "LastUnitTo", "LastUnitFrom", in that order.
void WriteLastChoice(ProfileStore& store, std::string_view category, int unitTo, int unitFrom);

} // namespace ambrel
