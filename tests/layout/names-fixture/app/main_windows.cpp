/*
 * Returns m_x from main, with the Windows header included.
 */
#include <windows.h>
int main() { return m_x; }
