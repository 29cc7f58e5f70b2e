// The text of a settings file and the rules of its format: which lines are
// sections and keys, how a value reads, and how one key is written into it.
// Pure functions on bytes; the file system lives in profile_file.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel {

// A value longer than this reads cut to this many characters.
inline constexpr std::size_t kMaxValueLength = 4095;

// Blanks are spaces and tabs.
std::string_view TrimBlanks(std::string_view text);
// Section and key names match with surrounding blanks trimmed and ASCII letter case ignored.
bool NamesMatch(std::string_view a, std::string_view b);

// What a writer may hand over so that the file reads it back the same way.
// Section names: no line break or NUL. Key names: also no "=", not empty, and
// not starting with ";" (a comment) or "[" (a section line).
// Values: no line break or NUL.
bool IsWritableSectionName(std::string_view name);
bool IsWritableKeyName(std::string_view name);
bool IsWritableValue(std::string_view value);

// The text after "=" as it is stored for `value`: in double quotes when the
// value has blanks at either end or is itself enclosed in a matching pair of
// quotes, so that it reads back byte for byte.
std::string EncodeValue(std::string_view value);
// The stored text after "=" as it reads: trimmed, one enclosing pair of
// matching quotes removed, cut to kMaxValueLength.
std::string_view DecodeValue(std::string_view stored);

// Blanks, optional sign, leading decimal digits; 0 without digits; saturates
// at the int range.
int ReadLeadingInt(std::string_view text);

class ProfileDocument {
public:
    ProfileDocument() = default;
    explicit ProfileDocument(std::string bytes);

    const std::string& bytes() const { return bytes_; }

    // The value of the first such key in the first such section; nothing when missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // The whole file after setting (or, with no value, deleting) one key, every line
    // ended by CR LF; nothing when the file stays as it is. Names and value must be
    // writable (see above).
    std::optional<std::string> WithValue(std::string_view section, std::string_view key,
                                         std::optional<std::string_view> value) const;

private:
    struct Section {
        std::size_t headerBegin; // offset of the "[...]" line
        std::size_t nameBegin;
        std::size_t nameLength;
        std::size_t bodyBegin; // the lines after the header, up to the next header
        std::size_t bodyEnd;
    };
    std::string_view NameOf(const Section& section) const;
    const Section* FindSection(std::string_view name) const;

    std::string bytes_;
    std::vector<Section> sections_;
};

} // namespace ambrel
