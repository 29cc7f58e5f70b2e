#include "settings/profile_keys.h"

namespace ambrel {

bool IsWritableKey(std::string_view section, std::string_view key, std::optional<std::string_view> text) {
    return IsWritableSectionName(section) && IsWritableKeyName(key) && (!text || IsWritableValue(*text));
}

std::optional<std::string> ProfileKeys::FindProfileString(std::string_view section, std::string_view key) const {
    const std::optional<std::string_view> value = Find(section, key);
    if (!value) return std::nullopt;
    return std::string(*value);
}

bool ProfileKeys::WriteProfileString(std::string_view section, std::string_view key,
                                     std::optional<std::string_view> text) {
    if (!IsWritableKey(section, key, text)) return false;
    if (std::optional<std::string> changed = document_.WithValue(section, key, text)) {
        document_ = ProfileDocument(std::move(*changed));
        written_ = true;
    }
    return true;
}

} // namespace ambrel
