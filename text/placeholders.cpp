/*
 * Builds the result by scanning the text once, appending a value where a name matches and a single
 * byte elsewhere.
 */
#include "text/placeholders.h"

namespace ambrel {

std::string WithPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const Placeholder* found = nullptr;
        for (const Placeholder& placeholder : placeholders) {
            if (text.substr(at).starts_with(placeholder.name)) found = &placeholder;
        }
        // An empty name matches everywhere but would not advance `at`, so replacing it would loop
        // forever.
        if (found && !found->name.empty()) {
            out.append(found->value);
            at += found->name.size();
        } else {
            out.push_back(text[at++]);
        }
    }
    return out;
}

} // namespace ambrel
