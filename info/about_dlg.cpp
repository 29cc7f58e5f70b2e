#include "info/about_dlg.h"

#include <QPalette>

#include "platform/contrast.h"
#include "platform/ddx.h"
#include "platform/services.h"
#include "program_identity.h"
#include "res/hand_cursor.h"
#include "res/info_windows.h"
#include "res/resource_ids.h"

namespace ambrel {

using namespace platform;

CAboutDlg::CAboutDlg() : CDialog(res::kAboutDialog) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, res::IDC_TERMS, m_terms);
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
    m_banner.Attach(GetDlgItem(res::IDC_BANNER));
    m_link.Attach(GetDlgItem(res::IDC_PRODUCT_LINK));
    m_banner.SetCursor(res::HandCursor());
    m_link.SetCursor(res::HandCursor());
    QWidget* link = m_link.GetSafeHwnd();
    QPalette palette = link->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText,
                         ReadableTextColour(QColor(0, 0, 255), palette.color(group, QPalette::Window),
                                            palette.color(group, QPalette::Link)));
    }
    link->setPalette(palette);
    return TRUE;
}

void CAboutDlg::OnBannerClicked() { OpenAddress(kMakerSiteAddress); }

void CAboutDlg::OnLinkClicked() { OpenAddress(kProductPageAddress); }

} // namespace ambrel
