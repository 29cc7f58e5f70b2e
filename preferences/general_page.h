// The General page: "Always on top", "Remember last used category and units on startup",
// "Decimal comma" and the language. Each click or choice is written to the settings file at once;
// "Always on top" and "Decimal comma" also take effect on the main window at once, the language
// at the next start. Confirming or
// cancelling adds nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/property_sheet.h"
#include "shared/shared_state.h"

namespace ambrel {

class CGeneral : public platform::CPropertyPage {
public:
    explicit CGeneral(SharedState& state);

    int m_alwaysOnTop = 0;          // check box IDC_ALWAYS_ON_TOP
    int m_rememberLast = 0;         // check box IDC_REMEMBER_LAST
    int m_decimalComma = 0;         // check box IDC_DECIMAL_COMMA
    platform::CComboBox m_language; // IDC_LANGUAGE: "System default", the translations, "English"

    void DoDataExchange(platform::CDataExchange* dx) override;
    platform::BOOL OnInitDialog() override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;

    void OnAlwaysOnTop();
    void OnRememberLast();
    void OnDecimalComma();
    void OnSelectLanguage();

private:
    SharedState& m_state;
    std::vector<std::string> m_languageCodes; // each entry's code: "" the system's, "en" English
};

} // namespace ambrel
