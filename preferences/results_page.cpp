#include "preferences/results_page.h"

#include <climits>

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
} // namespace

CResults::CResults(SharedState& state) : CPropertyPage(res::kResultsPage), m_state(state) {}

void CResults::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, res::IDC_PREVIEW, m_preview);
    DDX_Control(pDX, res::IDC_PRECISION, m_precisionList);
    DDX_CBIndex(pDX, res::IDC_PRECISION, m_precisionIndex);
    DDX_Radio(pDX, res::IDC_AUTOFORMAT, m_format);
    DDX_Control(pDX, res::IDC_DENOMINATOR, m_denominators);
    DDX_CBIndex(pDX, res::IDC_DENOMINATOR, m_denominatorIndex);
}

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
        m_state.resultStyle = settings::ReadStoredResultStyle(store);
    }
    m_format = m_state.resultStyle.format;
    m_precisionIndex = IndexOfPrecision(m_state.resultStyle.precision);
    m_denominatorIndex = IndexOfDenominator(m_state.resultStyle.denominator);

    if (m_format == kAutoFormat || m_format == kFraction) {
        m_precisionList.EnableWindow(FALSE);
    }
    m_denominators.EnableWindow(m_format == kFraction);
    m_preview.SetWindowText(
        PreviewText(m_format, PrecisionOfIndex(m_precisionIndex), DenominatorOfIndex(m_denominatorIndex)));
    UpdateData(FALSE);
    return TRUE;
}

bool CResults::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CResults> messageMap = {
        map::OnNotifyRange(BN_CLICKED, res::IDC_AUTOFORMAT, res::IDC_FRACTION, &CResults::OnFormatButton),
        map::OnNotify(CBN_SELCHANGE, res::IDC_PRECISION, &CResults::OnPrecisionChange),
        map::OnNotify(CBN_SELCHANGE, res::IDC_DENOMINATOR, &CResults::OnDenominatorChange),
    };
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

void CResults::OnFormatButton(UINT id) {
    const int precision = m_precisionList.GetCurSel() + 1; // no selection: 0
    const int denominator = DenominatorOfIndex(m_denominators.GetCurSel());
    const int format = static_cast<int>(id) - res::IDC_AUTOFORMAT;
    // Each list is enabled for the formats it serves; another id leaves both as they are.
    if (IsResultFormat(format)) {
        m_precisionList.EnableWindow(format == kScientific || format == kFixed);
        m_denominators.EnableWindow(format == kFraction);
    }
    m_preview.SetWindowText(PreviewText(format, precision, denominator));
}

void CResults::OnPrecisionChange() {
    UpdateData(TRUE);
    OnFormatButton(static_cast<UINT>(res::IDC_AUTOFORMAT + m_format));
}

void CResults::OnDenominatorChange() {
    UpdateData(TRUE);
    OnFormatButton(static_cast<UINT>(res::IDC_AUTOFORMAT + m_format));
}

void CResults::OnOK() {
    UpdateData(TRUE);
    ProfileStore& store = AfxGetApp()->Profile();
    const ProfileBatch writes(store); // one replace of the file
    settings::WritePrecision(store, PrecisionOfIndex(m_precisionIndex));
    settings::WriteDenominator(store, DenominatorOfIndex(m_denominatorIndex));
    settings::WriteFormat(store, m_format);
}

} // namespace ambrel
