/*
 * Turns the settings file's texts into values the program can use and back, one group of keys at a
 * time. It holds no state: each function works on the ProfileStore it is given. The readers put a
 * default, the caller's value or nothing in place of what they cannot use, though
 * ReadStoredResultStyle passes format and precision on unchecked. The writers drop the store's
 * bool result, so a failed replace is told only to the store's trouble reporter.
 */
#include "settings/schema.h"

#include "settings/profile_store.h"

namespace ambrel {
namespace {

// Changing this spelling would make every flag already stored as set read as false.
constexpr std::string_view kTrue = "TRUE";
constexpr std::string_view kFalse = "FALSE";
// The stored LastCategory that names no category.
constexpr std::string_view kNoCategory = "NONE";

// A missing key gives an empty optional, which equals no text, so it reads as false, as "true" or
// "1" does.
bool ReadFlag(const ProfileStore& store, std::string_view key) {
    return store.FindProfileString(kSettingsSection, key) == kTrue;
}

void WriteFlag(ProfileStore& store, std::string_view key, bool set) {
    store.WriteProfileString(kSettingsSection, key, set ? kTrue : kFalse);
}

std::string Numbered(std::string_view name, int k) { return std::string(name) + std::to_string(k); }

} // namespace

// For all three, k counts from 1 and is not checked here: CategoryKey(3) gives "Custom_3".
std::string CategoryKey(int k) { return Numbered("Custom_", k); }
std::string UnitKey(int k) { return Numbered("CustomUnit_", k); }
std::string ValueKey(int k) { return Numbered("CustomValue_", k); }

ResultStyle ReadStoredResultStyle(const ProfileStore& store) {
    const int denominator = store.GetProfileInt(kSettingsSection, kDenominatorKey, kDefaultDenominator);
    // GetProfileInt's fallback covers only a missing or empty key, so a stored denominator that is
    // not offered has to be caught here.
    return {store.GetProfileInt(kSettingsSection, kFormatKey, kAutoFormat),
            store.GetProfileInt(kSettingsSection, kPrecisionKey, kDefaultPrecision),
            IsOfferedDenominator(denominator) ? denominator : kDefaultDenominator};
}

ResultStyle ReadUsableResultStyle(const ProfileStore& store, ResultStyle current) {
    const ResultStyle stored = ReadStoredResultStyle(store);
    if (IsResultFormat(stored.format)) current.format = stored.format;
    // With 5 in `current`, a stored 12 leaves 5 and a stored 7 gives 7. A missing key arrives as
    // the default, not as the value of `current`.
    if (IsOfferedPrecision(stored.precision)) current.precision = stored.precision;
    current.denominator = stored.denominator;
    return current;
}

void WriteFormat(ProfileStore& store, int format) { store.WriteProfileInt(kSettingsSection, kFormatKey, format); }

void WritePrecision(ProfileStore& store, int precision) {
    store.WriteProfileInt(kSettingsSection, kPrecisionKey, precision);
}

void WriteDenominator(ProfileStore& store, int denominator) {
    store.WriteProfileInt(kSettingsSection, kDenominatorKey, denominator);
}

void ReadVisibility(const ProfileStore& store, Catalogue& catalogue) {
    for (int row = 0; row < kBuiltInCategories; ++row) {
        int& visible = catalogue.CategoryVisible[row];
        // The flag itself is the fallback, which is how a row without a stored value keeps it.
        visible = store.GetProfileInt(catalogue.UnitNames[row][0], kVisibilityKey, visible);
    }
}

// Unless the caller holds a ProfileBatch open, each key written here costs a locked re-read and
// replace of the file.
void WriteResultStyleAndVisibility(ProfileStore& store, ResultStyle style, const Catalogue& catalogue) {
    WriteFormat(store, style.format);
    WritePrecision(store, style.precision);
    WriteDenominator(store, style.denominator);
    for (int row = 0; row < kBuiltInCategories; ++row) {
        store.WriteProfileInt(catalogue.UnitNames[row][0], kVisibilityKey, catalogue.CategoryVisible[row]);
    }
}

WindowOptions ReadWindowOptions(const ProfileStore& store) {
    return {ReadFlag(store, kOnTopKey), ReadFlag(store, kRememberCategoryKey)};
}

void WriteOnTop(ProfileStore& store, bool onTop) { WriteFlag(store, kOnTopKey, onTop); }

void WriteRememberLast(ProfileStore& store, bool rememberLast) { WriteFlag(store, kRememberCategoryKey, rememberLast); }

std::optional<bool> ReadDecimalComma(const ProfileStore& store) {
    const std::optional<std::string> stored = store.FindProfileString(kSettingsSection, kDecimalCommaKey);
    if (stored == "1") return true;
    if (stored == "0") return false;
    return std::nullopt;
}

void WriteDecimalComma(ProfileStore& store, bool comma) {
    store.WriteProfileString(kSettingsSection, kDecimalCommaKey, comma ? "1" : "0");
}

std::string ReadLanguage(const ProfileStore& store) {
    return store.FindProfileString(kSettingsSection, kLanguageKey).value_or("");
}

void WriteLanguage(ProfileStore& store, std::string_view code) {
    // nullopt makes the store delete the key; an empty text would leave the key there with an
    // empty value.
    store.WriteProfileString(kSettingsSection, kLanguageKey,
                             code.empty() ? std::nullopt : std::optional<std::string_view>(code));
}

LastChoice ReadLastChoice(const ProfileStore& store) {
    LastChoice last;
    if (!ReadFlag(store, kRememberCategoryKey)) return last;
    last.category = store.FindProfileString(kSettingsSection, kLastCategoryKey);
    if (last.category == kNoCategory) last.category.reset();
    last.unitTo = store.GetProfileInt(kSettingsSection, kLastUnitToKey, 0);
    last.unitFrom = store.GetProfileInt(kSettingsSection, kLastUnitFromKey, 0);
    // One bad position spoils the pair: 3 and -1 become 0 and 0. There is no upper check, so a
    // position past the end of a list reaches the caller as stored.
    if (last.unitFrom < 0 || last.unitTo < 0) {
        last.unitFrom = 0;
        last.unitTo = 0;
    }
    return last;
}

// Stores the choice whether or not RememberCategory is set; ReadLastChoice is where that flag
// counts. The target unit comes before the source unit.
void WriteLastChoice(ProfileStore& store, std::string_view category, int unitTo, int unitFrom) {
    store.WriteProfileString(kSettingsSection, kLastCategoryKey, category);
    store.WriteProfileInt(kSettingsSection, kLastUnitToKey, unitTo);
    store.WriteProfileInt(kSettingsSection, kLastUnitFromKey, unitFrom);
}

} // namespace ambrel
