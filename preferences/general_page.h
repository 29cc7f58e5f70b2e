// The General page: "Always on top", "Remember last used category and units on
// startup" and "Decimal comma". Each click is written to the settings file at once; "Always on
// top" and "Decimal comma" also take effect on the main window at once. Confirming or
// cancelling adds nothing.
#pragma once

#include "platform/property_sheet.h"
#include "shared/shared_state.h"

namespace ambrel {

class CGeneral : public platform::CPropertyPage {
public:
    explicit CGeneral(SharedState& state);

    int m_alwaysOnTop = 0;  // check box IDC_ALWAYS_ON_TOP
    int m_rememberLast = 0; // check box IDC_REMEMBER_LAST
    int m_decimalComma = 0; // check box IDC_DECIMAL_COMMA

    void DoDataExchange(platform::CDataExchange* dx) override;
    platform::BOOL OnInitDialog() override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;

    void OnAlwaysOnTop();
    void OnRememberLast();
    void OnDecimalComma();

private:
    SharedState& m_state;
};

} // namespace ambrel
