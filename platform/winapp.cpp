/*
 * Keeps one file-wide pointer to the application object, through which the free functions find
 * that object and its main window.
 */
#include "platform/winapp.h"

namespace ambrel::platform {
namespace {
CWinApp* currentApp = nullptr;
}

CWinApp::CWinApp(ProfileStore& profile) : profile_(profile) { currentApp = this; }

CWinApp::~CWinApp() {
    // An object that a later one has replaced must not clear the newer registration.
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

CWinApp* AfxGetApp() { return currentApp; }

CWnd* AfxGetMainWnd() { return currentApp ? currentApp->m_pMainWnd : nullptr; }

} // namespace ambrel::platform
