/*
 * Copies one value per call between a control found by its number and a dialog member, in the
 * direction m_bSaveAndValidate gives; DDX_Control instead ties a wrapper to its control and
 * ignores the direction.
 */
#include "platform/ddx.h"

#include "platform/controls.h"
#include "platform/dialog.h"

namespace ambrel::platform {
namespace {

HWND ItemOf(const CDataExchange* pDX, int id) {
    const CWnd* item = pDX->m_pDlgWnd->GetDlgItem(id);
    // A number the dialog does not have gives a null handle, which the callers attach as it is.
    return item ? item->GetSafeHwnd() : nullptr;
}

} // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // Exchanges run repeatedly, so a wrapper that already has a window keeps it.
    if (!control.GetSafeHwnd()) {
        control.Attach(ItemOf(pDX, id));
    }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    CWnd control;
    control.Attach(ItemOf(pDX, id));
    if (pDX->m_bSaveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetWindowText(value);
    }
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    if (pDX->m_bSaveAndValidate) {
        // The value is a position within the group, so the dialog works it out rather than a
        // single button.
        value = pDX->m_pDlgWnd->GetCheckedRadioPosition(firstId);
    } else {
        pDX->m_pDlgWnd->CheckRadioPosition(firstId, value);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    CButton button;
    button.Attach(ItemOf(pDX, id));
    if (pDX->m_bSaveAndValidate) {
        value = button.GetCheck();
    } else {
        button.SetCheck(value);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    CComboBox combo;
    combo.Attach(ItemOf(pDX, id));
    if (pDX->m_bSaveAndValidate) {
        index = combo.GetCurSel();
    } else {
        combo.SetCurSel(index);
    }
}

} // namespace ambrel::platform
