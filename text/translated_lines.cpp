/*
 * Looks each line up separately, then joins the results with "\r\n" between them, none after the
 * last.
 */
#include "text/translated_lines.h"

#include "text/translation.h"

namespace ambrel {

std::string TranslatedLines(std::span<const std::string_view> lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += Translated(lines[i]);
    }
    return text;
}

} // namespace ambrel
