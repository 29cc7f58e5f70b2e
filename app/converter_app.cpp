#include "app/converter_app.h"

#include "app/converter_dlg.h"
#include "res/resource_ids.h"
#include "settings/profile_store.h"
#include "settings/schema.h"

namespace ambrel {

CConverterApp::CConverterApp(ProfileStore& profile, SharedState& state) : CWinApp(profile), m_state(state) {}

platform::BOOL CConverterApp::InitInstance() {
    CConverterDlg dialog(m_state);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return platform::FALSE;
}

bool CConverterApp::OnCmdMsg(int command) {
    if (command == res::ID_FILE_EXIT) {
        OnFileExit();
        return true;
    }
    return false;
}

void CConverterApp::OnFileExit() {
    {
        const ProfileBatch exit(Profile()); // the keys of Exit in one replace of the file
        WriteResultStyleAndVisibility(Profile(), m_state.resultStyle, m_state.catalogue);
    }
    if (m_pMainWnd) {
        m_pMainWnd->DestroyWindow();
    }
}

} // namespace ambrel
