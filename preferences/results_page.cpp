#include "preferences/results_page.h"

#include <algorithm>
#include <climits>

#include "conversion/decimal_mark.h"
#include "conversion/result_formats.h"
#include "platform/ddx.h"
#include "platform/winapp.h"
#include "preferences/denominator_list.h"
#include "preferences/result_preview.h"
#include "res/resource_ids.h"
#include "res/results_page.h"
#include "settings/profile_store.h"
#include "settings/schema.h"

namespace ambrel {

using namespace platform;

namespace {
// Precision from a list index, and back, without overflow for hand-edited extremes.
int PrecisionOfIndex(int index) { return index == INT_MAX ? INT_MAX : index + 1; }
int IndexOfPrecision(int precision) { return precision == INT_MIN ? INT_MIN : precision - 1; }

// Whether `id` is a button of the radio group that starts at `firstId`: the group runs up to
// the next control that starts one.
bool InRadioGroup(const DialogTemplate& dialog, int firstId, int id) {
    const auto first = std::ranges::find(dialog.controls, firstId, &ControlTemplate::id);
    for (auto control = first; control != dialog.controls.end(); ++control) {
        if (control != first && (control->style & kGroup) != 0) break;
        if (control->kind == ControlKind::RadioButton && control->id == id) return true;
    }
    return false;
}
} // namespace

CResults::CResults(SharedState& state) : CPropertyPage(res::kResultsPage), m_state(state) {}

void CResults::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, res::IDC_PREVIEW, m_preview);
    DDX_Control(dx, res::IDC_PRECISION, m_precisionList);
    DDX_CBIndex(dx, res::IDC_PRECISION, m_precisionIndex);
    // The buttons stand in the order of kResultFormats; the member holds the format's number.
    int position = PositionOfResultFormat(m_format);
    DDX_Radio(dx, res::IDC_AUTOFORMAT, position);
    if (dx->m_bSaveAndValidate) m_format = ResultFormatAt(position);
    DDX_Control(dx, res::IDC_DENOMINATOR, m_denominators);
    DDX_CBIndex(dx, res::IDC_DENOMINATOR, m_denominatorIndex);
}

// Needs the page's window to exist, since the height depends on the resolution where it stands.
void CResults::CreatePreviewFont() {
    LOGFONT description;
    description.lfHeight = PreviewFontHeight(GetLogPixelsY());
    description.lfWeight = kPreviewFontWeight;
    description.lfPitchAndFamily = FF_SWISS; // the nearest installed face when Arial is not
    description.lfFaceName = "Arial";
    m_previewFont.CreateFontIndirect(&description);
}

BOOL CResults::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CreatePreviewFont();
    for (int precision = 1; precision <= kOfferedPrecisions; ++precision) {
        m_precisionList.AddString(std::to_string(precision));
    }
    for (int denominator = kSmallestDenominator; denominator <= kLargestDenominator; denominator *= 2) {
        m_denominators.AddString(std::to_string(denominator));
    }
    m_preview.SetFont(&m_previewFont);

    {
        ProfileStore& store = AfxGetApp()->Profile();
        const ProfileBatch reads(store);
        m_state.resultStyle = ReadStoredResultStyle(store);
    }
    m_format = m_state.resultStyle.format;
    m_precisionIndex = IndexOfPrecision(m_state.resultStyle.precision);
    m_denominatorIndex = IndexOfDenominator(m_state.resultStyle.denominator);

    // A format the page does not offer leaves the decimals as the template has them.
    const ResultFormat* shown = FindResultFormat(m_format);
    if (shown != nullptr && !shown->takesDecimals) {
        m_precisionList.EnableWindow(FALSE);
    }
    m_denominators.EnableWindow(shown != nullptr && shown->takesDenominator);
    ShowPreview(PreviewText(m_format, PrecisionOfIndex(m_precisionIndex), DenominatorOfIndex(m_denominatorIndex)));
    UpdateData(FALSE);
    return TRUE;
}

BOOL CResults::OnSetActive() {
    const BOOL shown = CPropertyPage::OnSetActive();
    ShowPreview(m_previewText);
    return shown;
}

void CResults::ShowPreview(std::string text) {
    m_previewText = std::move(text);
    m_preview.SetWindowText(ShownDecimals(m_previewText, m_state.decimalComma));
}

bool CResults::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CResults> messageMap = {
        map::OnNotify(CBN_SELCHANGE, res::IDC_PRECISION, &CResults::OnPrecisionChange),
        map::OnNotify(CBN_SELCHANGE, res::IDC_DENOMINATOR, &CResults::OnDenominatorChange),
    };
    // The format buttons are found in the template, so that their numbers need not follow on.
    if (message.message == WM_COMMAND && message.code == BN_CLICKED &&
        InRadioGroup(GetTemplate(), res::IDC_AUTOFORMAT, message.id)) {
        OnFormatButton();
        result = 0;
        return true;
    }
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

void CResults::OnFormatButton() { ShowFormat(ResultFormatAt(GetCheckedRadioPosition(res::IDC_AUTOFORMAT))); }

void CResults::ShowFormat(int format) {
    const int precision = m_precisionList.GetCurSel() + 1; // no selection: 0
    const int denominator = DenominatorOfIndex(m_denominators.GetCurSel());
    // Each list is enabled for the formats it serves; no format leaves both as they are.
    if (const ResultFormat* shown = FindResultFormat(format)) {
        m_precisionList.EnableWindow(shown->takesDecimals);
        m_denominators.EnableWindow(shown->takesDenominator);
    }
    ShowPreview(PreviewText(format, precision, denominator));
}

void CResults::OnPrecisionChange() {
    UpdateData(TRUE);
    ShowFormat(m_format);
}

void CResults::OnDenominatorChange() {
    UpdateData(TRUE);
    ShowFormat(m_format);
}

void CResults::OnOK() {
    UpdateData(TRUE);
    ProfileStore& store = AfxGetApp()->Profile();
    const ProfileBatch writes(store); // one replace of the file
    WritePrecision(store, PrecisionOfIndex(m_precisionIndex));
    WriteDenominator(store, DenominatorOfIndex(m_denominatorIndex));
    WriteFormat(store, m_format);
}

} // namespace ambrel
