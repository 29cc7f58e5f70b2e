// The General page: "Always on top" and "Remember last used category and units on
// startup". Each click is written to the settings file at once; "Always on top" also
// takes effect on the main window at once. Confirming or cancelling adds nothing.
#pragma once

#include "platform/property_sheet.h"

namespace ambrel {

class CGeneral : public platform::CPropertyPage {
public:
    CGeneral();

    int m_alwaysOnTop = 0;  // check box IDC_ALWAYS_ON_TOP
    int m_rememberLast = 0; // check box IDC_REMEMBER_LAST

    void DoDataExchange(platform::CDataExchange* dx) override;
    platform::BOOL OnInitDialog() override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;

    void OnAlwaysOnTop();
    void OnRememberLast();
};

} // namespace ambrel
