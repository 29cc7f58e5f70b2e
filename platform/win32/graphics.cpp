/*
 * Loads the program's icons and cursors by resource number as shared handles, and wraps a GDI font
 * that each CFont creates at most once and deletes with itself.
 */
#include "platform/graphics.h"

#include "platform/win32/win32_text.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {

// The program's resources (res/windows/pictures.rc); shared handles, which the system keeps
// for the whole run.
HICON LoadIcon(int id) {
    return reinterpret_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

HCURSOR LoadCursor(int id) {
    if (HANDLE cursor = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_CURSOR, 0, 0,
                                   LR_DEFAULTSIZE | LR_SHARED)) {
        return reinterpret_cast<HCURSOR>(cursor);
    }
    // With no such cursor in the program, the system's hand stands in; it is shared too, so
    // callers never destroy either.
    return reinterpret_cast<HCURSOR>(::LoadCursorW(nullptr, IDC_HAND));
}

CFont::~CFont() {
    if (m_hObject) {
        DeleteObject(reinterpret_cast<HGDIOBJ>(m_hObject));
    }
}

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
    // A second call is refused, since overwriting the handle would leak the first font.
    if (m_hObject || !description) {
        return FALSE;
    }
    LOGFONTW system{};
    system.lfHeight = description->lfHeight;
    system.lfWeight = description->lfWeight;
    system.lfCharSet = DEFAULT_CHARSET;
    system.lfPitchAndFamily = description->lfPitchAndFamily;
    const std::wstring face = WideFromUtf8(description->lfFaceName);
    // Copies at most 31 UTF-16 units; the zeroed structure supplies the terminator that copy()
    // does not write.
    face.copy(system.lfFaceName, LF_FACESIZE - 1);
    m_hObject = reinterpret_cast<HFONT>(CreateFontIndirectW(&system));
    return m_hObject ? TRUE : FALSE;
}

} // namespace ambrel::platform
