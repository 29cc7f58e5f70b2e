// CConverterApp: runs the main window modally for the whole life of the process, and owns
// File > Exit.
#pragma once

#include <string_view>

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

// What both entry files do once the toolkit runs: the settings file named after `program`, its
// refused writes said, the main window run; the process's exit status.
int RunConverter(std::string_view program);

} // namespace ambrel
