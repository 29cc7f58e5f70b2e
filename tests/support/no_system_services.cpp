// For a test program that links no platform backend: what would reach the system's own message
// box, sound or browser fails the test instead, so every such call must be answered by a test
// hook (platform/services.h).
#include <gtest/gtest.h>

#include "platform/system_services.h"

namespace ambrel::platform {

int ShowSystemMessageBox(std::string_view text, std::string_view, UINT, const MessageBoxButtons&) {
    ADD_FAILURE() << "a message box reached the system: " << text;
    return IDCANCEL;
}

void PlaySystemSound(UINT type) { ADD_FAILURE() << "a sound reached the system: " << type; }

void OpenInSystemBrowser(std::string_view address) { ADD_FAILURE() << "an address reached the system: " << address; }

} // namespace ambrel::platform
