/* Pairs a window handle that starts out null with an integer. */
class CWnd {
    HWND m_hWnd = nullptr;
    int m_extra;
};
