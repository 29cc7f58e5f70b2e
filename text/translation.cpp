/*
 * Turns the bytes of a compiled gettext catalogue into a sorted list of views over them and
 * answers lookups by binary search. Offsets are checked while the catalogue is built, so a lookup
 * does no bounds checks of the file again. UseCatalogue fills one slot shared by the whole
 * process, and the free lookup functions read it at each call, giving back their English argument
 * when nothing is found. A view taken from that slot must not be kept across a call of
 * UseCatalogue.
 */
#include "text/translation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ambrel {
namespace {

constexpr std::uint32_t kMagic = 0x950412DE;
constexpr char kContextSeparator = '\x04';

// A 32-bit number of the file in its own byte order, nothing past its end.
std::optional<std::uint32_t> NumberAt(std::string_view bytes, std::size_t offset, bool swapped) {
    // The offset is tested first so that the subtraction cannot wrap: of 10 bytes, offset 6
    // passes, while offset 7 leaves 3 and fails.
    if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
    unsigned char b[4];
    std::memcpy(b, bytes.data() + offset, 4);
    if (swapped) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

// The text a table row (length, offset) names; nothing when it lies outside the bytes or is
// not closed by the NUL msgfmt writes after it.
std::optional<std::string_view> TextAt(std::string_view bytes, std::size_t row, bool swapped) {
    const auto length = NumberAt(bytes, row, swapped);
    const auto offset = NumberAt(bytes, row + 4, swapped);
    // "<=" keeps room for the closing NUL: a text of length 5 at offset 20 needs at least 26
    // bytes.
    if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset <= *length ||
        bytes[*offset + *length] != '\0') {
        return std::nullopt;
    }
    return bytes.substr(*offset, *length);
}

std::optional<MessageCatalogue>& CatalogueInUse() {
    // Empty until the first UseCatalogue, which makes every lookup give English.
    static std::optional<MessageCatalogue> catalogue;
    return catalogue;
}

} // namespace

std::optional<MessageCatalogue> MessageCatalogue::FromBytes(std::string bytes) {
    MessageCatalogue catalogue;
    // The bytes reach their final place before any view is taken, because the entries point into
    // this very string.
    catalogue.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view view = *catalogue.bytes_;
    const auto magic = NumberAt(view, 0, false);
    if (!magic) return std::nullopt;
    // A file of the other byte order reads as 0xDE120495 here; the second, swapped read must then
    // give the magic number exactly.
    const bool swapped = *magic != kMagic;
    if (swapped && NumberAt(view, 0, true) != kMagic) return std::nullopt;
    const auto count = NumberAt(view, 8, swapped);
    const auto originals = NumberAt(view, 12, swapped);
    const auto translations = NumberAt(view, 16, swapped);
    // Each entry needs an 8-byte row in both tables, so 160 bytes can hold 10 entries at most. The
    // bound also keeps a damaged count from reserving a huge list below.
    if (!count || !originals || !translations || *count > view.size() / 16) return std::nullopt;
    catalogue.entries_.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto original = TextAt(view, std::size_t(*originals) + 8u * i, swapped);
        const auto translation = TextAt(view, std::size_t(*translations) + 8u * i, swapped);
        if (!original || !translation) return std::nullopt;
        // Strictly ascending, so a duplicate is refused too; the binary search in Find relies on
        // this order.
        if (!catalogue.entries_.empty() && catalogue.entries_.back().original >= *original) return std::nullopt;
        catalogue.entries_.push_back({*original, *translation});
    }
    return catalogue;
}

// Searches for the first entry not below the key. The comparison must order originals just as
// FromBytes checked them, or the search could pass over an existing entry.
std::optional<std::string_view> MessageCatalogue::Find(std::string_view context, std::string_view english) const {
    // The original "context\x04english" compared in its two parts, without building it: the
    // lists look up every name they show at every change.
    const auto compare = [context, english](std::string_view original) {
        if (context.empty()) return original.compare(english);
        if (const int head = original.substr(0, context.size()).compare(context); head != 0) return head;
        // An original that is only the context is a prefix of the key, and a prefix sorts first.
        if (original.size() == context.size()) return -1;
        if (original[context.size()] != kContextSeparator) {
            // Compared as unsigned, as string_view does, since char may be signed. With context
            // "Angle", the original "Angles" sorts after the key because 's' is above the
            // separator.
            return static_cast<unsigned char>(original[context.size()]) < kContextSeparator ? -1 : 1;
        }
        return original.substr(context.size() + 1).compare(english);
    };
    const auto at = std::partition_point(entries_.begin(), entries_.end(),
                                         [&compare](const Entry& entry) { return compare(entry.original) < 0; });
    // The empty original is the catalogue's header, never a text's translation.
    if (at == entries_.end() || compare(at->original) != 0 || at->original.empty() || at->translation.empty()) {
        return std::nullopt;
    }
    return at->translation;
}

std::string_view MessageCatalogue::Language() const {
    // The empty original sorts before all others, so the header can only be the first entry.
    if (entries_.empty() || !entries_.front().original.empty()) return {};
    // The header: "Field: value" lines, as msgfmt keeps them.
    constexpr std::string_view kField = "Language:";
    const std::string_view header = entries_.front().translation;
    for (std::size_t start = 0; start < header.size();) {
        // Without a further line break find gives npos, which min cuts to the header's end; start
        // then passes the end and the loop stops.
        const std::size_t end = std::min(header.find('\n', start), header.size());
        std::string_view line = header.substr(start, end - start);
        if (line.starts_with(kField)) {
            line.remove_prefix(kField.size());
            const std::size_t first = line.find_first_not_of(' ');
            // For "Language: de" the rest is " de": first is 1, the last non-space is 2, and the
            // result is "de".
            return first == std::string_view::npos ? std::string_view()
                                                   : line.substr(first, line.find_last_not_of(' ') - first + 1);
        }
        start = end + 1;
    }
    return {};
}

void UseCatalogue(std::optional<MessageCatalogue> catalogue) { CatalogueInUse() = std::move(catalogue); }

// The result may be a view of the argument itself, so the argument's characters must outlive it.
std::string_view TranslatedIn(std::string_view context, std::string_view english) {
    const auto& catalogue = CatalogueInUse();
    if (!catalogue) return english;
    return catalogue->Find(context, english).value_or(english);
}

std::string_view Translated(std::string_view english) { return TranslatedIn({}, english); }

std::string_view TranslationLanguage() {
    const auto& catalogue = CatalogueInUse();
    return catalogue ? catalogue->Language() : std::string_view();
}

} // namespace ambrel
