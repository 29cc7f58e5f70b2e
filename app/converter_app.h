// CConverterApp: runs the main window modally for the whole life of the process, and owns
// File > Exit.
#pragma once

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

} // namespace ambrel
