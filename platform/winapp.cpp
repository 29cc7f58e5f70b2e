#include "platform/winapp.h"

#include "settings/profile_store.h"

namespace ambrel::platform {
namespace {
CWinApp* currentApp = nullptr;
}

CWinApp::CWinApp(ProfileStore& profile) : profile_(profile) { currentApp = this; }

CWinApp::~CWinApp() {
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

int CWinApp::GetProfileInt(std::string_view section, std::string_view key, int fallback) const {
    return profile_.GetProfileInt(section, key, fallback);
}

CString CWinApp::GetProfileString(std::string_view section, std::string_view key, std::string_view fallback) const {
    return profile_.GetProfileString(section, key, fallback);
}

BOOL CWinApp::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return profile_.WriteProfileInt(section, key, value) ? TRUE : FALSE;
}

BOOL CWinApp::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    return profile_.WriteProfileString(section, key, value) ? TRUE : FALSE;
}

CWinApp* AfxGetApp() { return currentApp; }

CWnd* AfxGetMainWnd() { return currentApp ? currentApp->m_pMainWnd : nullptr; }

} // namespace ambrel::platform
