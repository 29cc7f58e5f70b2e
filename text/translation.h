// The user's language: texts looked up by their English original in one compiled gettext
// catalogue (the .mo format msgfmt writes), the same way on both desktops. Without a catalogue
// every text is its English original, so a program that loads none behaves as if untranslated.
//
//   Translated("&Exit")                  -> "&Beenden" with the German catalogue in use
//   TranslatedIn("Angle", "Minutes")     -> the minutes of arc, not of time
//   Translatable("INPUT")                -> "INPUT": marks a text that is translated where shown
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel {

// A text and its context, as TranslatableIn below marks it.
struct TextInContext {
    std::string_view context;
    std::string_view english;
};

// One compiled catalogue, read from the bytes of a .mo file. The texts it gives stay valid as
// long as the catalogue lives.
class MessageCatalogue {
public:
    // Nothing when the bytes are not a well-formed catalogue (wrong magic number, a table or a
    // text outside the bytes, originals out of order): a damaged file is never half used.
    static std::optional<MessageCatalogue> FromBytes(std::string bytes);

    // The translation of `english` in `context` (empty: none); nothing when the catalogue has
    // none or only an empty one.
    std::optional<std::string_view> Find(std::string_view context, std::string_view english) const;
    std::optional<std::string_view> Find(TextInContext text) const { return Find(text.context, text.english); }
    std::size_t Size() const { return entries_.size(); }
    // The language its header names ("Language: de"); empty when it names none.
    std::string_view Language() const;

private:
    struct Entry {
        std::string_view original; // "context\x04english", or "english" without a context
        std::string_view translation;
    };
    std::shared_ptr<const std::string> bytes_; // shared, so that the views below survive copies
    std::vector<Entry> entries_;               // sorted by original, as msgfmt writes them
};

// The catalogue every lookup below uses from now on; nothing puts English back.
void UseCatalogue(std::optional<MessageCatalogue> catalogue);

std::string_view Translated(std::string_view english);
// The language of the catalogue in use (its header's); empty for English.
std::string_view TranslationLanguage();
std::string_view TranslatedIn(std::string_view context, std::string_view english);

// Marks a text for the template of translatable texts without translating it: for texts kept
// in tables (the dialog templates, the catalogue) that are translated where they are shown.
constexpr std::string_view Translatable(std::string_view english) { return english; }

// The same for a text in its context, for a lookup in a catalogue other than the one in use
// (MessageCatalogue::Find).
constexpr TextInContext TranslatableIn(std::string_view context, std::string_view english) {
    return {context, english};
}

} // namespace ambrel
