#include "preferences/general_page.h"

#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/general_page.h"
#include "res/resource_ids.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "shared/decimal_mark_change.h"

namespace ambrel {

using namespace platform;

namespace {
ProfileStore& Settings() { return AfxGetApp()->Profile(); }
} // namespace

CGeneral::CGeneral(SharedState& state) : CPropertyPage(res::kGeneralPage), m_state(state) {}

void CGeneral::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, res::IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
    DDX_Check(dx, res::IDC_REMEMBER_LAST, m_rememberLast);
    DDX_Check(dx, res::IDC_DECIMAL_COMMA, m_decimalComma);
}

BOOL CGeneral::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const ProfileBatch reads(Settings());
    const WindowOptions options = ReadWindowOptions(Settings());
    m_alwaysOnTop = options.onTop ? 1 : 0;
    m_rememberLast = options.rememberLast ? 1 : 0;
    // The mark in effect: the setting's, or the locale's where the file has none.
    m_decimalComma = m_state.decimalComma ? 1 : 0;
    UpdateData(FALSE);
    return TRUE;
}

bool CGeneral::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CGeneral> messageMap = {
        map::OnNotify(BN_CLICKED, res::IDC_ALWAYS_ON_TOP, &CGeneral::OnAlwaysOnTop),
        map::OnNotify(BN_CLICKED, res::IDC_REMEMBER_LAST, &CGeneral::OnRememberLast),
        map::OnNotify(BN_CLICKED, res::IDC_DECIMAL_COMMA, &CGeneral::OnDecimalComma),
    };
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

void CGeneral::OnAlwaysOnTop() {
    UpdateData(TRUE);
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        const CWnd* band = m_alwaysOnTop == 1 ? &CWnd::wndTopMost : &CWnd::wndNoTopMost;
        mainWindow->SetWindowPos(band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    WriteOnTop(Settings(), m_alwaysOnTop == 1);
}

void CGeneral::OnRememberLast() {
    UpdateData(TRUE);
    WriteRememberLast(Settings(), m_rememberLast == 1);
}

void CGeneral::OnDecimalComma() {
    UpdateData(TRUE);
    m_state.decimalComma = m_decimalComma == 1;
    WriteDecimalComma(Settings(), m_state.decimalComma);
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        mainWindow->SendMessage(WM_DECIMALMARKCHANGED, 0, 0);
    }
}

} // namespace ambrel
