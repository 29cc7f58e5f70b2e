// Dialog units to pixels with the metrics of a template's font: x = du * average character
// width / 4, y = du * character height / 8, rounded as the dialog manager does. The backend
// measures the font (platform/qt/dialog_units.h); the arithmetic is the same for every backend.
#pragma once

namespace ambrel::platform {

struct RECT {
    int left, top, right, bottom;
};

class DialogUnits {
public:
    DialogUnits(int averageCharWidth, int charHeight) : avgCharWidth_(averageCharWidth), charHeight_(charHeight) {}
    // The average character width from the advance of the 52 Latin letters together.
    static int AverageCharWidthOfLetters(int extentOf52Letters) { return (extentOf52Letters / 26 + 1) / 2; }

    int ToPixelsX(int du) const;
    int ToPixelsY(int du) const;
    // Edges are converted, not sizes, so neighbouring controls meet exactly.
    RECT ToPixels(int x, int y, int cx, int cy) const;
    int averageCharWidth() const { return avgCharWidth_; }
    int charHeight() const { return charHeight_; }

private:
    int avgCharWidth_;
    int charHeight_;
};

} // namespace ambrel::platform
