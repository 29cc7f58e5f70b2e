/*
 * Builds shelves, functions that turn a language code into catalogue bytes, and asks a shelf which
 * languages it can offer. CataloguesBeside derives two folders from the program's path and hands
 * them to CataloguesInFolders, whose lambda reads the disk anew on each call. OfferedLanguages
 * tries each known code and keeps those whose bytes parse.
 */
#include "language/catalogue_shelf.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "text/language_name.h"
#include "text/translation.h"

namespace ambrel {

CatalogueShelf CataloguesInFolders(std::vector<std::filesystem::path> folders) {
    // The shelf owns the folder list by move, so it may outlive the caller's vector.
    return [folders = std::move(folders)](std::string_view code) -> std::optional<std::string> {
        for (const std::filesystem::path& folder : folders) {
            const std::filesystem::path file = folder / std::filesystem::path(std::u8string(code.begin(), code.end())) /
                                               "LC_MESSAGES" / "ambrel-unit-converter.mo";
            std::ifstream in(file, std::ios::binary);
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(file, error);
            // A folder without the file, or whose file cannot be opened or sized, gives way to the
            // next folder.
            if (!in || error) continue;
            // In one read: a stream iterator's byte by byte was most of what reading a
            // catalogue adds to a start.
            std::string bytes(size, '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(size));
            // Fewer bytes may arrive than the size promised; the text is cut to what was read. A
            // short read sets eof and fail but not bad, so it is still returned below.
            bytes.resize(static_cast<std::size_t>(in.gcount()));
            if (!in.bad()) return bytes;
        }
        return std::nullopt;
    };
}

CatalogueShelf CataloguesBeside(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    // For /usr/bin/app: /usr/bin/locale, then /usr/share/locale.
    return CataloguesInFolders({folder / "locale", folder.parent_path() / "share" / "locale"});
}

std::vector<LanguageOffer> OfferedLanguages(const CatalogueShelf& shelf) {
    std::vector<LanguageOffer> offers;
    // Calling an empty std::function would throw.
    if (!shelf) return offers;
    for (const std::string& code : TranslationCodes()) {
        std::optional<std::string> bytes = shelf(code);
        if (!bytes) continue;
        const std::optional<MessageCatalogue> catalogue = MessageCatalogue::FromBytes(std::move(*bytes));
        if (!catalogue) continue;
        const std::optional<std::string_view> name = OwnLanguageName(*catalogue);
        offers.push_back({code, std::string(name.value_or(code))});
    }
    // std::string compares as unsigned bytes, which for UTF-8 is the order of the code points.
    std::sort(offers.begin(), offers.end(),
              [](const LanguageOffer& a, const LanguageOffer& b) { return a.name < b.name; });
    return offers;
}

} // namespace ambrel
