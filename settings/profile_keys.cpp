/*
 * Carries section names, keys and values between UTF-8 callers and a document held as Windows-1252
 * bytes; a write changes only the document in memory and marks it as written.
 */
#include "settings/profile_keys.h"

#include "text/windows1252.h"

namespace ambrel {

bool IsWritableKey(std::string_view section, std::string_view key, std::optional<std::string_view> text) {
    const std::optional<std::string> sectionBytes = Utf8ToWindows1252(section);
    const std::optional<std::string> keyBytes = Utf8ToWindows1252(key);
    // Empty both for a deletion and for a failed conversion, so the test below asks `text` which
    // one it is.
    const std::optional<std::string> textBytes = text ? Utf8ToWindows1252(*text) : std::nullopt;
    return sectionBytes && keyBytes && (!text || textBytes) && IsWritableSectionName(*sectionBytes) &&
           IsWritableKeyName(*keyBytes) && (!text || IsWritableValue(*textBytes));
}

std::optional<std::string> ProfileKeys::FindProfileString(std::string_view section, std::string_view key) const {
    const std::optional<std::string> sectionBytes = Utf8ToWindows1252(section);
    const std::optional<std::string> keyBytes = Utf8ToWindows1252(key);
    if (!sectionBytes || !keyBytes) return std::nullopt; // the file holds no such name
    const std::optional<std::string_view> value = Find(*sectionBytes, *keyBytes);
    if (!value) return std::nullopt;
    return Windows1252ToUtf8(*value);
}

bool ProfileKeys::WriteProfileString(std::string_view section, std::string_view key,
                                     std::optional<std::string_view> text) {
    // This also proves that the conversions dereferenced below succeed.
    if (!IsWritableKey(section, key, text)) return false;
    const std::optional<std::string> textBytes = text ? Utf8ToWindows1252(*text) : std::nullopt;
    if (std::optional<std::string> changed =
            document_.WithValue(*Utf8ToWindows1252(section), *Utf8ToWindows1252(key), textBytes)) {
        // Built anew, as the section offsets fit only the bytes they were taken from.
        document_ = ProfileDocument(std::move(*changed));
        written_ = true;
    }
    // An edit that changes nothing also succeeds, but leaves `written_` as it was.
    return true;
}

} // namespace ambrel
