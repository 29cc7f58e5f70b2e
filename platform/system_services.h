// What each backend does for the services of platform/services.h once no test hook stands in:
// the system's own message box, sound and browser. Only the layer's neutral part calls them.
#pragma once

#include <string_view>

#include "platform/win_types.h"

namespace ambrel::platform {

// The captions of a message box's buttons, UTF-8, in the program's language (the neutral part
// looks them up; the system's own would follow the system's language, not the program's).
struct MessageBoxButtons {
    std::string_view ok;
    std::string_view cancel;
};

// MB_OK or MB_OKCANCEL with an icon flag; IDOK or IDCANCEL.
int ShowSystemMessageBox(std::string_view text, std::string_view caption, UINT type, const MessageBoxButtons& buttons);
void PlaySystemSound(UINT type);
void OpenInSystemBrowser(std::string_view address);

} // namespace ambrel::platform
