// Icons, cursors and fonts as the windows ask for them: pictures by resource number (res/
// numbers them; which file backs a number is the backend's business), fonts by description.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace ambrel::platform {

// The program's icon or pointer `id`, every size it was drawn in; loaded once and kept for the
// whole run, like the system's shared resources. An unknown number gives an empty picture, and
// an unknown pointer the desktop's pointing hand.
HICON LoadIcon(int id);
HCURSOR LoadCursor(int id);

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr unsigned char FF_SWISS = 0x20; // a sans face stands in for a missing one

// A font as a window describes it. lfHeight < 0 is the character height in pixels at the
// screen's resolution; the layer scales it to the user's text size, as it does the templates'
// fonts.
struct LOGFONT {
    int lfHeight = 0;
    int lfWeight = FW_NORMAL;
    unsigned char lfPitchAndFamily = 0;
    std::string lfFaceName;
};

// A font the window owns; CWnd::SetFont shows a control's text in it.
class CFont {
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFontIndirect(const LOGFONT* description);
    HFONT GetSafeHandle() const { return m_hObject; }

private:
    HFONT m_hObject = nullptr;
};

} // namespace ambrel::platform
