// The application object: the main-window pointer, the settings file and the commands no
// window handles (they reach OnCmdMsg).
#pragma once

#include "platform/win_types.h"

namespace ambrel {
class ProfileStore;
}

namespace ambrel::platform {

class CWnd;

class CWinApp {
public:
    // One application object at a time; it is reachable through AfxGetApp while it lives.
    explicit CWinApp(ProfileStore& profile);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return FALSE; }
    // Commands routed from the main window's menu; true when handled.
    virtual bool OnCmdMsg(int command) {
        (void)command;
        return false;
    }

    // The settings file; settings/schema.h reads and writes its keys.
    ProfileStore& Profile() { return profile_; }

    CWnd* m_pMainWnd = nullptr;

private:
    ProfileStore& profile_;
};

CWinApp* AfxGetApp();
// The application's main window; nullptr without an application object.
CWnd* AfxGetMainWnd();

} // namespace ambrel::platform
