/*
 * Parses the text of a settings file and produces changed copies of it. The constructor notes
 * where each section lies as offsets into bytes_; Find scans one section for a key, and WithValue
 * builds the whole new text with one key set or removed, leaving the document itself as it was.
 * Both split lines with LineAt and KeyLineOf, so they agree on what counts as a key. WithValue
 * does not test its arguments, so the IsWritable functions have to be asked before it.
 */
#include "settings/profile_document.h"

#include <climits>

namespace ambrel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view TrimLeadingBlanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    return text.substr(start);
}

bool HasLineBreakOrNul(std::string_view text) {
    // The length 3 is given because the NUL in the literal would otherwise end the set after CR
    // and LF.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// One line of the file: [begin, end) without its ending; `next` starts the following line.
// A line ends at CR LF, LF or a lone CR.
struct LineSpan {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

LineSpan LineAt(std::string_view bytes, std::size_t begin) {
    std::size_t end = bytes.find_first_of("\r\n", begin);
    // A last line without an ending: next is the text's size, which ends the callers' loops.
    if (end == std::string_view::npos) return {begin, bytes.size(), bytes.size()};
    std::size_t next = end + 1;
    // CR LF counts as one ending; taken separately, the LF would read as an extra empty line.
    if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
    return {begin, end, next};
}

// "[name]": the name runs to the last "]" on the line; text after it is ignored.
std::optional<std::string_view> SectionNameOf(std::string_view line) {
    std::string_view text = TrimLeadingBlanks(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    std::size_t close = text.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The text starts with "[", so close is at least 1 and the length cannot wrap. "[a]b] x" gives
    // "a]b", and "[]" gives an empty name.
    return TrimBlanks(text.substr(1, close - 1));
}

struct KeyLine {
    std::string_view name;
    std::string_view stored; // everything after the first "="
};

// "key=value". Comments (";"), section lines and lines without "=" hold no key.
std::optional<KeyLine> KeyLineOf(std::string_view line) {
    std::string_view text = TrimLeadingBlanks(line);
    if (text.empty() || text.front() == ';' || text.front() == '[') return std::nullopt;
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{TrimBlanks(text.substr(0, equals)), text.substr(equals + 1)};
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

} // namespace

// Returns a part of the same characters, not a copy; the constructor relies on this when it turns
// a section name's address into an offset.
std::string_view TrimBlanks(std::string_view text) {
    text = TrimLeadingBlanks(text);
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) --end;
    return text.substr(0, end);
}

// Case is ignored for A to Z alone; bytes above 127 must be equal, so accented letters in
// different case do not match.
bool NamesMatch(std::string_view a, std::string_view b) {
    a = TrimBlanks(a);
    b = TrimBlanks(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

bool IsWritableSectionName(std::string_view name) { return !HasLineBreakOrNul(name); }

// Refuses what KeyLineOf would read back differently: "a=b" would be cut at its "=", and a leading
// ";" or "[" would make the line no key at all.
bool IsWritableKeyName(std::string_view name) {
    std::string_view trimmed = TrimBlanks(name);
    return !trimmed.empty() && !HasLineBreakOrNul(trimmed) && trimmed.find('=') == std::string_view::npos &&
           trimmed.front() != ';' && trimmed.front() != '[';
}

bool IsWritableValue(std::string_view value) { return !HasLineBreakOrNul(value); }

// Quotes exactly the values DecodeValue would otherwise alter: outer blanks would be trimmed and a
// matching outer pair of quotes removed. A value "a" that includes its quotes is stored as ""a""
// and loses just the added pair on reading.
std::string EncodeValue(std::string_view value) {
    bool needsQuotes =
        !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                           (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()));
    if (!needsQuotes) return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    quoted += value;
    quoted += '"';
    return quoted;
}

std::string_view DecodeValue(std::string_view stored) {
    std::string_view value = TrimBlanks(stored);
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // Cut after the quotes are gone, so they do not count towards the limit and the closing one is
    // still found on a long value.
    return value.substr(0, kMaxValueLength);
}

// Blanks, one optional sign, then digits up to the first other character: " -12abc" gives -12.
// Without a digit there, as in "" or "abc", the result is 0.
int ReadLeadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's side so INT_MIN is reachable; stop at the limits.
    long long magnitude = 0;
    // Widened before negating, because -INT_MIN does not fit an int. With a 32-bit int the limit
    // is 2147483648 after a minus and 2147483647 otherwise.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so magnitude is below the limit before the next multiplication
        // and long long cannot overflow. For 99999999999 the tenth digit reaches the limit and the
        // last one is skipped.
        if (magnitude >= limit) {
            magnitude = limit;
            while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') ++i;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

ProfileDocument::ProfileDocument(std::string bytes) : bytes_(std::move(bytes)) {
    // Views the member, since the parameter has been moved from; the offsets below count from its
    // start.
    const std::string_view all = bytes_;
    for (std::size_t pos = 0; pos < all.size();) {
        LineSpan line = LineAt(all, pos);
        std::string_view text = all.substr(line.begin, line.end - line.begin);
        if (auto name = SectionNameOf(text)) {
            // Each new header ends the section before it; the last one keeps the end of the text
            // set below. In "[A]\r\nx=1\r\n[B]\r\n" the body of A is 5 to 10, and that of B is
            // empty at 15. Lines before the first header belong to no section.
            if (!sections_.empty()) sections_.back().bodyEnd = line.begin;
            sections_.push_back(
                {line.begin, static_cast<std::size_t>(name->data() - all.data()), name->size(), line.next, all.size()});
        }
        pos = line.next;
    }
}

std::string_view ProfileDocument::NameOf(const Section& section) const {
    return std::string_view(bytes_).substr(section.nameBegin, section.nameLength);
}

// The first section of that name counts; keys in a later one of the same name are not found.
const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view name) const {
    for (const Section& section : sections_) {
        if (NamesMatch(NameOf(section), name)) return &section;
    }
    return nullptr;
}

// The view returned points into bytes_, so it must not outlive the document.
std::optional<std::string_view> ProfileDocument::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    const std::string_view all = bytes_;
    for (std::size_t pos = found->bodyBegin; pos < found->bodyEnd;) {
        LineSpan line = LineAt(all, pos);
        auto keyLine = KeyLineOf(all.substr(line.begin, line.end - line.begin));
        if (keyLine && NamesMatch(keyLine->name, key)) return DecodeValue(keyLine->stored);
        pos = line.next;
    }
    return std::nullopt;
}

// Returns the complete new text, or nullopt when a key to be deleted is not there and nothing
// needs writing.
std::optional<std::string> ProfileDocument::WithValue(std::string_view section, std::string_view key,
                                                      std::optional<std::string_view> value) const {
    const std::string_view all = bytes_;
    std::string out;
    out.reserve(all.size() + all.size() / 16 + section.size() + key.size() + (value ? value->size() : 0) + 16);
    // Writes each line with CR LF whatever its ending was. A last line without one gets it too, so
    // an appended header starts on its own line.
    auto emit = [&out](std::string_view line) {
        out += line;
        out += "\r\n";
    };

    const Section* found = FindSection(section);
    if (found == nullptr) {
        if (!value) return std::nullopt;
        for (std::size_t pos = 0; pos < all.size();) {
            LineSpan line = LineAt(all, pos);
            emit(all.substr(line.begin, line.end - line.begin));
            pos = line.next;
        }
        out += '[';
        out += TrimBlanks(section);
        emit("]");
        out += TrimBlanks(key);
        out += '=';
        emit(EncodeValue(*value));
        return out;
    }

    // Where the key is (the first one counts and keeps its spelling), or where a new one goes:
    // after the section's last key line, or after its header when it has none.
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t target = kNone;
    std::size_t lastKeyLine = kNone;
    std::string_view spelling = TrimBlanks(key);
    for (std::size_t pos = found->bodyBegin; pos < found->bodyEnd;) {
        LineSpan line = LineAt(all, pos);
        if (auto keyLine = KeyLineOf(all.substr(line.begin, line.end - line.begin))) {
            lastKeyLine = line.begin;
            if (target == kNone && NamesMatch(keyLine->name, key)) {
                target = line.begin;
                spelling = keyLine->name;
            }
        }
        pos = line.next;
    }
    if (!value && target == kNone) return std::nullopt;

    std::string newLine;
    if (value) newLine = std::string(spelling) + '=' + EncodeValue(*value);
    // kNone equals no line's start, so nothing is inserted when the key exists or is being
    // deleted. Adding y to "[A]\nx=1\n; note\n" gives insertAfter = 4, the start of x=1, and the
    // new line lands before the note.
    const std::size_t insertAfter = target != kNone ? kNone : (lastKeyLine != kNone ? lastKeyLine : found->headerBegin);

    for (std::size_t pos = 0; pos < all.size();) {
        LineSpan line = LineAt(all, pos);
        std::string_view text = all.substr(line.begin, line.end - line.begin);
        // Keeps keys of the same name in other sections untouched. The header lies before
        // bodyBegin, so it is copied as plain text and can still be the line to insert after.
        bool inSection = line.begin >= found->bodyBegin && line.begin < found->bodyEnd;
        auto keyLine = inSection ? KeyLineOf(text) : std::nullopt;
        if (keyLine && NamesMatch(keyLine->name, key)) {
            // Deleting removes every copy in the section so that the key then reads as missing;
            // a replacement changes the first and leaves later copies (never read) alone.
            if (value) emit(line.begin == target ? std::string_view(newLine) : text);
        } else {
            emit(text);
        }
        if (line.begin == insertAfter) emit(newLine);
        pos = line.next;
    }
    return out;
}

} // namespace ambrel
