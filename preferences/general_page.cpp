#include "preferences/general_page.h"

#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/dialog_162.h"

namespace ambrel {

using namespace platform;

namespace {
constexpr int kAlwaysOnTopBox = 1088;
constexpr int kRememberLastBox = 1090;
constexpr std::string_view kSettings = "Settings";

// Only the exact text "TRUE" counts as set.
int StoredFlag(std::string_view key) {
    return AfxGetApp()->GetProfileString(kSettings, key, "FALSE") == "TRUE" ? 1 : 0;
}

std::string_view FlagText(int checked) { return checked == 1 ? "TRUE" : "FALSE"; }
} // namespace

CGeneral::CGeneral() : CPropertyPage(res::kDialog162) {}

void CGeneral::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kAlwaysOnTopBox, m_alwaysOnTop);
    DDX_Check(pDX, kRememberLastBox, m_rememberLast);
}

BOOL CGeneral::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_alwaysOnTop = StoredFlag("OnTop");
    m_rememberLast = StoredFlag("RememberCategory");
    UpdateData(FALSE);
    return TRUE;
}

bool CGeneral::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CGeneral> messageMap = {
        map::OnNotify(BN_CLICKED, kAlwaysOnTopBox, &CGeneral::OnAlwaysOnTop),
        map::OnNotify(BN_CLICKED, kRememberLastBox, &CGeneral::OnRememberLast),
    };
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

void CGeneral::OnAlwaysOnTop() {
    UpdateData(TRUE);
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        const CWnd* band = m_alwaysOnTop == 1 ? &CWnd::wndTopMost : &CWnd::wndNoTopMost;
        mainWindow->SetWindowPos(band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    AfxGetApp()->WriteProfileString(kSettings, "OnTop", FlagText(m_alwaysOnTop));
}

void CGeneral::OnRememberLast() {
    UpdateData(TRUE);
    AfxGetApp()->WriteProfileString(kSettings, "RememberCategory", FlagText(m_rememberLast));
}

} // namespace ambrel
