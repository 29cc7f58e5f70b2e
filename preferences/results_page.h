// The Result Format page: a button for each result format (kResultFormats, in its order), the
// decimals 1 to 9, the denominator 2 to 128, and a preview line that follows every change. The choice is written to
// the settings file when the sheet is confirmed; the Preferences command then puts it into effect.
#pragma once

#include <string>

#include "shared/shared_state.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/property_sheet.h"

namespace ambrel {

class CResults : public platform::CPropertyPage {
public:
    explicit CResults(SharedState& state);

    platform::CFont m_previewFont;       // bold 10-point face of the preview, made at initialisation
    platform::CStatic m_preview;         // IDC_PREVIEW
    platform::CComboBox m_precisionList; // IDC_PRECISION, entries "1" to "9"
    int m_precisionIndex = -1;           // selected entry, -1 for none; the precision is this + 1
    int m_format = -1;                   // the checked button's format (its kind), -1 for none
    platform::CComboBox m_denominators;  // IDC_DENOMINATOR, entries "2" to "128"
    int m_denominatorIndex = -1;         // selected entry, -1 for none (counts as 16)

    void DoDataExchange(platform::CDataExchange* dx) override;
    platform::BOOL OnInitDialog() override;
    // The preview again: the decimal mark may have changed on the General page meanwhile.
    platform::BOOL OnSetActive() override;
    void OnOK() override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;

    void OnFormatButton();
    void OnPrecisionChange();
    void OnDenominatorChange();

private:
    void CreatePreviewFont();
    // The preview of `format`, and the lists it takes enabled; no format: an empty preview.
    void ShowFormat(int format);
    // Shows a preview written with the point, in the decimal mark in effect.
    void ShowPreview(std::string text);

    SharedState& m_state;
    std::string m_previewText; // the preview shown, with the point
};

} // namespace ambrel
