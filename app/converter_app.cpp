#include "app/converter_app.h"

#include "app/converter_dlg.h"
#include "app/messages.h"

namespace ambrel {

CConverterApp::CConverterApp(ProfileStore& profile, SharedState& state) : CWinApp(profile), state_(state) {}

platform::BOOL CConverterApp::InitInstance() {
    CConverterDlg dialog(state_);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return platform::FALSE;
}

bool CConverterApp::OnCmdMsg(int command) {
    if (command == ID_FILE_EXIT) {
        OnFileExit();
        return true;
    }
    return false;
}

void CConverterApp::OnFileExit() {
    WriteResultAndVisibility(*this, state_);
    if (m_pMainWnd) {
        m_pMainWnd->DestroyWindow();
    }
}

void WriteResultAndVisibility(platform::CWinApp& app, const SharedState& state) {
    app.WriteProfileInt("Settings", "Format", state.ResultFormat);
    app.WriteProfileInt("Settings", "Precision", state.ResultPrecision);
    for (int row = 0; row < kBuiltInCategories; ++row) {
        app.WriteProfileInt(state.catalogue.UnitNames[std::size_t(row)][0], "Visibility",
                            state.catalogue.CategoryVisible[std::size_t(row)]);
    }
}

} // namespace ambrel
