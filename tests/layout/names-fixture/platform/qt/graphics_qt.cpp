// Sets the window handle held by owner_ to zero.
void F() { owner_.m_hWnd = 0; }
