// The keys of the settings file as one change of it sees them: the file as read under its
// lock, with the change's own writes so far. What the change leaves here is what is stored.
// The file holds Windows-1252, the rest of the program UTF-8: names and values are converted
// here and in ProfileStore's reads, the one place where texts cross into the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/profile_document.h"

namespace ambrel {

class ProfileKeys {
public:
    explicit ProfileKeys(std::string bytes) : document_(std::move(bytes)) {}

    const std::string& bytes() const { return document_.bytes(); }
    // Whether a write set a key or deleted one that was there: then the file is replaced, even
    // when a value is set to what it was (the replace also clears what a writer that died left).
    bool written() const { return written_; }

    // The key's value (UTF-8, as the names are); nothing when the key is missing (an empty value
    // is there).
    std::optional<std::string> FindProfileString(std::string_view section, std::string_view key) const;
    // The key's value as it stands in the file's bytes (names in Windows-1252 too), valid until
    // the next write.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const {
        return document_.Find(section, key);
    }
    // Sets the key (UTF-8 names and text); no text (nullopt) deletes it. False, and nothing
    // written, for a name or a value the file cannot hold.
    bool WriteProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> text);

private:
    ProfileDocument document_;
    bool written_ = false;
};

// Whether the file can hold the key and the value (UTF-8) so that they read back the same: also
// false for a text that is not UTF-8 or holds a character Windows-1252 cannot hold.
bool IsWritableKey(std::string_view section, std::string_view key, std::optional<std::string_view> text);

} // namespace ambrel
