#include "preferences/general_page.h"

#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/general_page.h"
#include "res/resource_ids.h"
#include "settings/profile_store.h"
#include "settings/schema.h"

namespace ambrel {

using namespace platform;

namespace {
ProfileStore& Settings() { return AfxGetApp()->Profile(); }
} // namespace

CGeneral::CGeneral() : CPropertyPage(res::kGeneralPage) {}

void CGeneral::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, res::IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
    DDX_Check(dx, res::IDC_REMEMBER_LAST, m_rememberLast);
}

BOOL CGeneral::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const ProfileBatch reads(Settings());
    const WindowOptions options = ReadWindowOptions(Settings());
    m_alwaysOnTop = options.onTop ? 1 : 0;
    m_rememberLast = options.rememberLast ? 1 : 0;
    UpdateData(FALSE);
    return TRUE;
}

bool CGeneral::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CGeneral> messageMap = {
        map::OnNotify(BN_CLICKED, res::IDC_ALWAYS_ON_TOP, &CGeneral::OnAlwaysOnTop),
        map::OnNotify(BN_CLICKED, res::IDC_REMEMBER_LAST, &CGeneral::OnRememberLast),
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

} // namespace ambrel
