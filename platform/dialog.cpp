// What every dialog does the same way on every backend: the default handlers, data exchange,
// notifications into the message map and the commands of OK, Cancel and the application object.
#include "platform/dialog.h"

#include "platform/ddx.h"
#include "platform/translated_template.h"
#include "platform/winapp.h"

namespace ambrel::platform {

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : menu_(dialogTemplate.menu ? TranslatedMenu(*dialogTemplate.menu) : MenuTemplate{}),
      template_(TranslatedDialog(dialogTemplate, dialogTemplate.menu ? &menu_ : nullptr)),
      parent_(parent) {}

CDialog::~CDialog() = default;

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DestroyWindow() { EndDialog(IDCANCEL); }

void CDialog::Notify(int controlId, int code) {
    if (controlId == kNoControlId) {
        return;
    }
    WindowMessage message{WM_COMMAND, controlId, code, 0, 0};
    LRESULT result = 0;
    OnWndMsg(message, result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { OnCancel(); }

BOOL CDialog::PreTranslateMessage(MSG*) { return FALSE; }

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    if (message.message != WM_COMMAND) {
        return false;
    }
    if (message.code == 0 && message.id == IDOK) {
        OnOK();
        return true;
    }
    if (message.code == 0 && message.id == IDCANCEL) {
        OnCancel();
        return true;
    }
    // Commands no window handles go on to the application object.
    CWinApp* app = AfxGetApp();
    if (message.code == 0 && app && app->OnCmdMsg(message.id)) {
        result = 0;
        return true;
    }
    return false;
}

} // namespace ambrel::platform
