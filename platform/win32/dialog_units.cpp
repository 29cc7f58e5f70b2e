/*
 * Measures a template's font on the screen device context and uses its letter widths and height to
 * turn a size in dialog units into pixels.
 */
#include "platform/dialog_units.h"
#include "platform/win32/dialog_units.h"
#include "platform/win32/win32_text.h"

namespace ambrel::platform {

SIZE DialogUnitsToPixels(std::string_view fontName, int pointSize, int cx, int cy) {
    const HDC screen = GetDC(nullptr);
    // The negative height asks for character height without internal leading: 8 points at 96 dpi
    // gives -11.
    const HFONT font = CreateFontW(-MulDiv(pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE,
                                   FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, WideFromUtf8(fontName).c_str());
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SIZE letters{};
    static constexpr wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // 52 counts the letters without the terminating null.
    GetTextExtentPoint32W(screen, kAlphabet, 52, &letters);
    // A font still selected into a device context must not be deleted, so the previous one goes
    // back first.
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    const DialogUnits units(DialogUnits::AverageCharWidthOfLetters(letters.cx), metrics.tmHeight);
    return SIZE{units.ToPixelsX(cx), units.ToPixelsY(cy)};
}

} // namespace ambrel::platform
