#include "info/about_dlg.h"

#include <QPalette>

#include "app/converter_dlg.h"
#include "app/web_addresses.h"
#include "platform/contrast.h"
#include "platform/ddx.h"
#include "platform/services.h"
#include "res/templates.h"

namespace ambrel {

using namespace platform;

CAboutDlg::CAboutDlg() : CDialog(res::kDialog100) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1104, m_terms);
}

bool CAboutDlg::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CAboutDlg> kMessageMap = {
        map::OnNotify(STN_CLICKED, 1103, &CAboutDlg::OnLinkClicked),
        map::OnNotify(STN_CLICKED, 1092, &CAboutDlg::OnBannerClicked),
    };
    return kMessageMap.Dispatch(*this, message, result) || CDialog::OnWndMsg(message, result);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_terms.SetWindowText("");
    // The pointing hand over the banner and the link only; the link is pure blue, not
    // underlined, where blue can be read on the window's face (else the palette's link colour).
    m_banner.Attach(GetDlgItem(1092));
    m_link.Attach(GetDlgItem(1103));
    m_banner.SetCursor(HandCursor());
    m_link.SetCursor(HandCursor());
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
