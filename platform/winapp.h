// The application object: the main-window pointer, the settings file's profile operations
// and the commands no window handles (they reach OnCmdMsg).
#pragma once

#include <string_view>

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
    virtual bool OnCmdMsg(int command) { (void)command; return false; }

    int GetProfileInt(std::string_view section, std::string_view key, int fallback) const;
    CString GetProfileString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    BOOL WriteProfileInt(std::string_view section, std::string_view key, int value);
    BOOL WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    ProfileStore& Profile() { return profile_; }

    CWnd* m_pMainWnd = nullptr;

private:
    ProfileStore& profile_;
};

CWinApp* AfxGetApp();
// The application's main window; nullptr without an application object.
CWnd* AfxGetMainWnd();

} // namespace ambrel::platform
