/* Declares a dialog class whose integer and string members are named in mixed styles. */
class CBadDlg : public platform::CDialog {
    int count_ = 0;
    int m_nCount = 0;
    int m_nCategory = 0;
    CString m_strName;
    int m_total = 0;
};
