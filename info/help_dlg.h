// CHelpDlg: the Help window (IDD_HELP), a read-only rich text of three headed paragraphs.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"

namespace ambrel {

class CHelpDlg : public platform::CDialog {
public:
    CHelpDlg();

    platform::BOOL OnInitDialog() override;
    void DoDataExchange(platform::CDataExchange* dx) override;

    platform::CRichEditCtrl m_helpText;
};

// The first sentence of the last paragraph, naming the settings file and the folder where
// it really lies.
platform::CString SettingsFileSentence();

} // namespace ambrel
