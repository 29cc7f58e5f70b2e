// Dialog units to pixels with the metrics of a template's font.
#pragma once

#include <QFont>
#include <QRect>
#include <string_view>

namespace ambrel::platform {

// The named font where it is installed, else the nearest sans face, at the template's size
// scaled to the user's text size.
QFont ResolveTemplateFont(std::string_view family, int pointSize);

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int ToPixelsX(int du) const;
    int ToPixelsY(int du) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;
    int averageCharWidth() const { return avgCharWidth_; }
    int charHeight() const { return charHeight_; }

private:
    int avgCharWidth_;
    int charHeight_;
};

} // namespace ambrel::platform
