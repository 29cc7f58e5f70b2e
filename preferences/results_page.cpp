#include "preferences/results_page.h"

#include <climits>

#include "platform/ddx.h"
#include "platform/text_size.h"
#include "platform/winapp.h"
#include "preferences/result_preview.h"
#include "res/dialog_155.h"

namespace ambrel {

using namespace platform;

namespace {
constexpr int kAutoFormatButton = 1036;
constexpr int kScientificButton = 1037;
constexpr int kFixedButton = 1038;
constexpr int kPrecisionList = 1049;
constexpr int kPreviewText = 1050;
constexpr std::string_view kSettings = "Settings";
constexpr int kOfferedPrecisions = 9;

// Precision from a list index, and back, without overflow for hand-edited extremes.
int PrecisionOfIndex(int index) { return index == INT_MAX ? INT_MAX : index + 1; }
int IndexOfPrecision(int precision) { return precision == INT_MIN ? INT_MIN : precision - 1; }
} // namespace

CResults::CResults(SharedState& state) : CPropertyPage(res::kDialog155), state_(state) {}

void CResults::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kPreviewText, m_preview);
    DDX_Control(pDX, kPrecisionList, m_precisionList);
    DDX_CBIndex(pDX, kPrecisionList, m_precisionIndex);
    DDX_Radio(pDX, kAutoFormatButton, m_format);
}

void CResults::CreatePreviewFont() {
    QWidget* page = GetSafeHwnd();
    m_previewFont = QFont(QStringLiteral("Arial"));
    m_previewFont.setStyleHint(QFont::SansSerif);  // the nearest installed face when Arial is not
    // Grows with the user's text size, as the page's own font does.
    m_previewFont.setPixelSize(qRound(ScaledToTextSize(-PreviewFontHeight(page->logicalDpiY()))));
    m_previewFont.setWeight(QFont::Weight(kPreviewFontWeight));
}

BOOL CResults::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CreatePreviewFont();
    for (int precision = 1; precision <= kOfferedPrecisions; ++precision) {
        m_precisionList.AddString(std::to_string(precision));
    }
    m_preview.GetSafeHwnd()->setFont(m_previewFont);

    m_format = AfxGetApp()->GetProfileInt(kSettings, "Format", kAutoFormat);
    state_.ResultFormat = m_format;
    const int precision = AfxGetApp()->GetProfileInt(kSettings, "Precision", kDefaultPrecision);
    state_.ResultPrecision = precision;
    m_precisionIndex = IndexOfPrecision(precision);

    if (m_format == kAutoFormat) {
        m_precisionList.EnableWindow(FALSE);
    }
    m_preview.SetWindowText(PreviewText(m_format, PrecisionOfIndex(m_precisionIndex)));
    UpdateData(FALSE);
    return TRUE;
}

bool CResults::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CResults> messageMap = {
        map::OnNotifyRange(BN_CLICKED, kAutoFormatButton, kFixedButton, &CResults::OnFormatButton),
        map::OnNotify(CBN_SELCHANGE, kPrecisionList, &CResults::OnPrecisionChange),
    };
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

void CResults::OnFormatButton(UINT id) {
    const int precision = m_precisionList.GetCurSel() + 1;  // no selection: 0
    const int format = static_cast<int>(id) - kAutoFormatButton;
    if (format == kAutoFormat) {
        m_precisionList.EnableWindow(FALSE);
    } else if (format == kScientific || format == kFixed) {
        m_precisionList.EnableWindow(TRUE);
    }
    m_preview.SetWindowText(PreviewText(format, precision));
}

void CResults::OnPrecisionChange() {
    UpdateData(TRUE);
    OnFormatButton(static_cast<UINT>(kAutoFormatButton + m_format));
}

void CResults::OnOK() {
    UpdateData(TRUE);
    AfxGetApp()->WriteProfileInt(kSettings, "Precision", PrecisionOfIndex(m_precisionIndex));
    AfxGetApp()->WriteProfileInt(kSettings, "Format", m_format);
}

} // namespace ambrel
