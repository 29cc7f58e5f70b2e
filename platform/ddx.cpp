/*
 * Moves values between a dialog's controls and its members, one function per kind of value.
 * m_bSaveAndValidate picks the direction, so a single DoDataExchange serves both loading and
 * saving.
 */
#include "platform/ddx.h"

#include "platform/controls.h"
#include "platform/dialog.h"

namespace ambrel::platform {
namespace {

// Gives a null handle when the dialog has no control with this id.
HWND ItemOf(const CDataExchange* dx, int id) {
    const CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
    return item ? item->GetSafeHwnd() : nullptr;
}

} // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // The exchange runs again on each UpdateData; a member already bound keeps its window.
    if (!control.GetSafeHwnd()) {
        control.Attach(ItemOf(dx, id));
    }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    // A wrapper for this call only; the dialog needs no control member for the id.
    CWnd control;
    control.Attach(ItemOf(dx, id));
    if (dx->m_bSaveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetWindowText(value);
    }
}

void DDX_Radio(CDataExchange* dx, int firstId, int& value) {
    if (dx->m_bSaveAndValidate) {
        value = dx->m_pDlgWnd->GetCheckedRadioPosition(firstId);
    } else {
        dx->m_pDlgWnd->CheckRadioPosition(firstId, value);
    }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    CButton button;
    button.Attach(ItemOf(dx, id));
    if (dx->m_bSaveAndValidate) {
        value = button.GetCheck();
    } else {
        button.SetCheck(value);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    CComboBox combo;
    combo.Attach(ItemOf(dx, id));
    if (dx->m_bSaveAndValidate) {
        index = combo.GetCurSel();
    } else {
        combo.SetCurSel(index);
    }
}

} // namespace ambrel::platform
