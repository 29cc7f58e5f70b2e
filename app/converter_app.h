// CConverterApp: runs the main window modally for the whole life of the process, and owns
// File > Exit.
#pragma once

#include <memory>
#include <string_view>

#include "settings/profile_store.h"
#include "shared/shared_state.h"
#include "platform/winapp.h"

namespace ambrel {

class CConverterApp : public platform::CWinApp {
public:
    CConverterApp(ProfileStore& profile, SharedState& state);

    // Runs the main window; always FALSE (no message loop follows).
    platform::BOOL InitInstance() override;
    bool OnCmdMsg(int command) override;
    // Writes the format, the precision and the visibility flags, then ends the main window.
    void OnFileExit();

private:
    SharedState& m_state;
};

// What both entry files do first: the settings file named after `program`, and the user's
// language put in use from it (its Language, else the system's list), so that all the program
// says, its answer to --help included, is in that language.
std::unique_ptr<ProfileStore> SettingsInUserLanguage(std::string_view program);

// Tells the platform layer the direction of the language in use, before the first window: right
// to left, every window mirrored, in a language written so (language/reading_direction.h).
void LayOutWindowsInReadingDirection();

// What both entry files do once the toolkit runs: the settings' refused writes said, the main
// window run; the process's exit status.
int RunConverter(ProfileStore& profile);

} // namespace ambrel
