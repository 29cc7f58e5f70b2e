// Derives a dialog that adds one integer member, initially zero.
class TestDialog : public CDialog {
    int m_box = 0;
};
