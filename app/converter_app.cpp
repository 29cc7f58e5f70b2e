/*
 * Takes the program from its settings file to its exit status. SettingsInUserLanguage opens the
 * settings and puts the language in use; RunConverter then sets the layout direction, makes the
 * shared state and runs the dialog, whose closing ends the run. The language has to come first,
 * because the direction is derived from it.
 */
#include "app/converter_app.h"

#include <iostream>

#include "app/command_line.h"
#include "app/converter_dlg.h"
#include "app/settings_write_warning.h"
#include "language/reading_direction.h"
#include "language/user_language.h"
#include "platform/layout_direction.h"
#include "res/resource_ids.h"
#include "settings/default_profile_path.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "text/translation.h"

namespace ambrel {

CConverterApp::CConverterApp(ProfileStore& profile, SharedState& state) : CWinApp(profile), m_state(state) {}

platform::BOOL CConverterApp::InitInstance() {
    CConverterDlg dialog(m_state);
    // The pointer is valid only while the dialog runs; it is cleared before the dialog leaves the
    // stack, and OnFileExit tests it.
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
    // The batch has ended with the block above, before the window goes.
    if (m_pMainWnd) {
        m_pMainWnd->DestroyWindow();
    }
}

std::unique_ptr<ProfileStore> SettingsInUserLanguage(std::string_view program) {
    auto profile = std::make_unique<ProfileStore>(DefaultProfilePath(program));
    UseUserLanguage(*profile);
    return profile;
}

void LayOutWindowsInReadingDirection() {
    platform::SetLayoutDirection(IsWrittenRightToLeft(TranslationLanguage()) ? platform::LayoutDirection::RightToLeft
                                                                             : platform::LayoutDirection::LeftToRight);
}

int RunConverter(ProfileStore& profile) {
    LayOutWindowsInReadingDirection();
    WarnOnFirstFailedWrite(profile, std::cerr);
    // Declared before the application object, which keeps a reference to it and so must be
    // destroyed first.
    SharedState state;
    state.translations = ProgramCatalogues();
    CConverterApp app(profile, state);
    app.InitInstance();
    return kExitDone;
}

} // namespace ambrel
