#include "cli/candidates.h"

#include <algorithm>
#include <numeric>

#include "catalogue/search_folding.h"
#include "catalogue/typed_name.h"
#include "text/utf8.h"
#include "text/placeholders.h"
#include "text/translation.h"

namespace ambrel::cli {
namespace {

// Texts are compared by their first this many characters: every name fits, and a long typed
// text (a batch line may hold a megabyte) costs no more than a name.
constexpr std::size_t kComparedLength = 64;

// The folded text's characters (a byte that is not part of valid UTF-8 counts as one).
std::u32string Compared(std::string_view name) {
    const std::string folded = FoldForSearch(TrimTypedName(name));
    std::u32string characters;
    for (std::size_t pos = 0; pos < folded.size() && characters.size() < kComparedLength;) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = DecodeUtf8(folded, pos);
        if (!c) pos = start + 1;
        characters.push_back(c.value_or(static_cast<unsigned char>(folded[start])));
    }
    return characters;
}

// The edit distance that counts a swap of two neighbours as one step (optimal string alignment).
std::size_t Distance(std::u32string_view a, std::u32string_view b) {
    std::vector<std::size_t> beforeLast(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    std::iota(last.begin(), last.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], beforeLast[j - 2] + 1);
            }
        }
        std::swap(beforeLast, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

} // namespace

std::string CandidateList(std::span<const std::string> shown) {
    std::string text;
    const std::size_t listed = std::min(shown.size(), kMostCandidates);
    for (std::size_t i = 0; i < listed; ++i) {
        if (i > 0) text += ", ";
        text += shown[i];
    }
    if (shown.size() <= listed) return text;
    // TRANSLATORS: {list} is the first names of a list, {count} how many more it has.
    return WithPlaceholders(Translated("{list} and {count} more"),
                            {{"{list}", text}, {"{count}", std::to_string(shown.size() - listed)}});
}

std::vector<std::size_t> ClosestFirst(std::span<const std::string_view> names, std::string_view typed) {
    const std::u32string wanted = Compared(typed);
    std::vector<std::size_t> distances;
    for (const std::string_view name : names) distances.push_back(Distance(wanted, Compared(name)));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return distances[a] < distances[b]; });
    return order;
}

} // namespace ambrel::cli
