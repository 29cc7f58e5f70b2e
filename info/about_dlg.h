// CAboutDlg: the About window (IDD_ABOUTBOX): name, version, banner, terms and the link.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"

namespace ambrel {

class CAboutDlg : public platform::CDialog {
public:
    CAboutDlg();

    platform::BOOL OnInitDialog() override;
    void DoDataExchange(platform::CDataExchange* dx) override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;

    void OnBannerClicked();
    void OnLinkClicked();

    platform::CEdit m_terms;

private:
    platform::CStatic m_banner;
    platform::CStatic m_link;
};

} // namespace ambrel
