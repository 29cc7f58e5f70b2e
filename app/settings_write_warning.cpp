#include "app/settings_write_warning.h"

#include "platform/services.h"
#include "settings/path_text.h"
#include "settings/profile_store.h"
#include "text/placeholders.h"
#include "text/translation.h"

namespace ambrel {

std::string SettingsNotSavedText(const std::filesystem::path& file, std::string_view reason) {
    // Through UTF-8, as the Help window names the file: never the system's ANSI code page.
    // TRANSLATORS: {file} is the settings file's path, {reason} the system's English reason.
    return WithPlaceholders(
        Translated("Your settings could not be saved to {file}: {reason}.\n\nChanges made now will not be kept."),
        {{"{file}", Utf8OfPath(file)}, {"{reason}", reason}});
}

void WarnOnFirstFailedWrite(ProfileStore& store, std::ostream& err) {
    store.ReportTroubleTo([&err, file = store.path(), warned = false](const ProfileTrouble& trouble) mutable {
        if (trouble.kind != ProfileTrouble::Kind::NotWritten || warned) return;
        // Before the box: while it is open, the write that failed may be followed by others.
        warned = true;
        // TRANSLATORS: {file} is the settings file's path, {reason} the system's English reason.
        err << "UnitConverter: "
            << WithPlaceholders(Translated("warning: settings file \"{file}\" could not be written: {reason}; changes "
                                           "are lost until it can be written again"),
                                {{"{file}", file.string()}, {"{reason}", trouble.reason}})
            << std::endl;
        // The box belongs to the main window while there is one; before it shows, or once it has
        // gone (a write of the close request or File > Exit), the box stands alone.
        platform::AfxMessageBox(SettingsNotSavedText(file, trouble.reason),
                                platform::MB_OK | platform::MB_ICONEXCLAMATION);
    });
}

} // namespace ambrel
