// Data exchange between a dialog's controls and its members, run by UpdateData.
#pragma once

#include "platform/win_types.h"

namespace ambrel::platform {

class CDialog;
class CWnd;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate; // TRUE: controls into members
    CDialog* m_pDlgWnd;
};

// Binds `control` to the dialog's control `id` (both directions, once is enough).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// An edit box's or label's text.
void DDX_Text(CDataExchange* dx, int id, CString& value);
// The radio group starting at `firstId`: 0 for its first button; -1 when none is checked.
// Writing -1, or a number the group does not have, unchecks every button.
void DDX_Radio(CDataExchange* dx, int firstId, int& value);
// A check box: 0 unchecked, 1 checked.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A combo box's selected position, -1 with none; writing a position that does not exist
// clears the selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);

} // namespace ambrel::platform
