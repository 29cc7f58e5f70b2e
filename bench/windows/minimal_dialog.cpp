// The smallest Win32 dialog the same toolchain builds: one label and OK, from an in-memory
// template, linked as UnitConverter.exe is (statically, stripped, with its manifest:
// minimal_dialog.rc.in). What UnitConverter.exe's start under Wine is measured against.
#include <windows.h>

#include <vector>

namespace {

INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(window, IDOK);
        return TRUE;
    }
    if (message == WM_CLOSE) {
        EndDialog(window, IDCANCEL);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

void Words(std::vector<WORD>& out, const wchar_t* text) {
    do {
        out.push_back(static_cast<WORD>(*text));
    } while (*text++);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    std::vector<WORD> bytes;
    const auto dword = [&bytes](DWORD value) {
        bytes.push_back(LOWORD(value));
        bytes.push_back(HIWORD(value));
    };
    // DLGTEMPLATE: style, extended style, two controls, position and size; no menu, the
    // standard class, a caption and a font.
    dword(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    dword(0);
    bytes.insert(bytes.end(), {2, 0, 0, 160, 60, 0, 0});
    Words(bytes, L"Minimal dialog");
    bytes.push_back(8);
    Words(bytes, L"MS Sans Serif");
    const auto control = [&](DWORD style, short x, short y, short cx, short cy, WORD id, WORD kind,
                             const wchar_t* text) {
        if (bytes.size() % 2) {
            bytes.push_back(0); // DWORD alignment
        }
        dword(WS_CHILD | WS_VISIBLE | style);
        dword(0);
        bytes.insert(bytes.end(), {WORD(x), WORD(y), WORD(cx), WORD(cy), id, 0xFFFF, kind});
        Words(bytes, text);
        bytes.push_back(0);
    };
    control(SS_LEFT, 10, 10, 140, 10, 0xFFFF, 0x0082, L"A minimal dialog.");
    control(BS_DEFPUSHBUTTON | WS_TABSTOP, 55, 35, 50, 14, IDOK, 0x0080, L"OK");
    return static_cast<int>(
        DialogBoxIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), nullptr, Procedure, 0));
}
