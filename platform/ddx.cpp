#include "platform/ddx.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSignalBlocker>

#include "platform/controls.h"
#include "platform/dialog.h"

namespace ambrel::platform {

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.GetSafeHwnd()) {
        control.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
    }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    CWnd control;
    control.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
    if (pDX->m_bSaveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetWindowText(value);
    }
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    const std::vector<QWidget*> group = pDX->m_pDlgWnd->RadioGroup(firstId);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t index = 0; index < group.size(); ++index) {
            if (static_cast<QAbstractButton*>(group[index])->isChecked()) {
                value = static_cast<int>(index);
            }
        }
        return;
    }
    if (group.empty()) {
        return;
    }
    QButtonGroup* buttons = static_cast<QAbstractButton*>(group.front())->group();
    // An exclusive group cannot be left with no button checked; lift that for the moment.
    buttons->setExclusive(false);
    for (std::size_t index = 0; index < group.size(); ++index) {
        auto* button = static_cast<QAbstractButton*>(group[index]);
        const QSignalBlocker blocker(button);
        button->setChecked(static_cast<int>(index) == value);
    }
    buttons->setExclusive(true);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    CButton button;
    button.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
    if (pDX->m_bSaveAndValidate) {
        value = button.GetCheck();
    } else {
        button.SetCheck(value);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    CComboBox combo;
    combo.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
    if (pDX->m_bSaveAndValidate) {
        index = combo.GetCurSel();
    } else {
        combo.SetCurSel(index);
    }
}

} // namespace ambrel::platform
