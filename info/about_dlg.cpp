#include "info/about_dlg.h"

#include "platform/ddx.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "program_identity.h"
#include "res/images.h"
#include "res/info_windows.h"
#include "res/resource_ids.h"

namespace ambrel {

using namespace platform;

CAboutDlg::CAboutDlg() : CDialog(res::kAboutDialog) {}

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, res::IDC_TERMS, m_terms);
}

bool CAboutDlg::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CAboutDlg> kMessageMap = {
        map::OnNotify(STN_CLICKED, res::IDC_PRODUCT_LINK, &CAboutDlg::OnLinkClicked),
        map::OnNotify(STN_CLICKED, res::IDC_BANNER, &CAboutDlg::OnBannerClicked),
    };
    return kMessageMap.Dispatch(*this, message, result) || CDialog::OnWndMsg(message, result);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_terms.SetWindowText("");
    // The pointing hand over the banner and the link only; the link is pure blue, not
    // underlined, where blue can be read on the window's face (else the palette's link colour).
    m_banner.Attach(GetDlgItem(res::IDC_BANNER)->GetSafeHwnd());
    m_link.Attach(GetDlgItem(res::IDC_PRODUCT_LINK)->GetSafeHwnd());
    m_banner.SetCursor(LoadCursor(res::IDCUR_HAND));
    m_link.SetCursor(LoadCursor(res::IDCUR_HAND));
    m_link.SetLinkColor(RGB(0, 0, 255));
    return TRUE;
}

void CAboutDlg::OnBannerClicked() { OpenAddress(kMakerSiteAddress); }

void CAboutDlg::OnLinkClicked() { OpenAddress(kProductPageAddress); }

} // namespace ambrel
