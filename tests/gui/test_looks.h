// The looks the windows are checked and pictured in: the style's own light palette, a dark
// palette, a high-contrast one, and a larger desktop text size. Each holds for the life of
// the object and then gives the application back its palette and font.
#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

#include <string>
#include <vector>

namespace ambrel::test_support {

// Sets the roles one by one, with light text on dark surfaces. The bevel roles run from Light down
// to Shadow, so raised and sunken edges stay visible.
inline QPalette DarkPalette() {
    QPalette palette;
    const QColor grey(127, 127, 127);
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Light, QColor(90, 90, 90));
    palette.setColor(QPalette::Midlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, Qt::black);
    // A setColor call without a group sets the active, inactive and disabled groups together. The
    // grey has to come after the white above, or it would be overwritten.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grey);
    }
    return palette;
}

// Surfaces and the darker bevel roles are black, text and the lighter bevel roles white, which
// leaves edges drawn as plain lines.
inline QPalette HighContrastPalette() {
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                                           QPalette::ToolTipBase, QPalette::Shadow, QPalette::Dark, QPalette::Mid}) {
        palette.setColor(role, Qt::black);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::ToolTipText, QPalette::Light, QPalette::Midlight}) {
        palette.setColor(role, Qt::white);
    }
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, QColor(255, 255, 0));
    // Must follow the white set above, which covers the disabled group as well.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(63, 242, 63));
    }
    return palette;
}

// A textPoints of 0 leaves the application's font as it is, so a look can change the colours
// alone.
struct Look {
    std::string name;
    QPalette palette;
    double textPoints; // the desktop's general font size
};

// Needs a running QApplication, since it asks for its style. The light palette comes from the
// style and not from the palette in use at the moment.
inline std::vector<Look> ColourLooks() {
    return {{"light", QApplication::style()->standardPalette(), 0},
            {"dark", DarkPalette(), 0},
            {"high-contrast", HighContrastPalette(), 0}};
}

// Objects of this class may be nested: the inner one is destroyed first and gives back what the
// outer one had set.
class LookInUse {
public:
    // The palette and font are saved in the initialisers, before the body replaces them.
    explicit LookInUse(const Look& look) : palette_(QApplication::palette()), font_(QApplication::font()) {
        QApplication::setPalette(look.palette);
        if (look.textPoints > 0) {
            // Works on a copy of the current font, so the family and weight stay and only the size
            // changes.
            QFont general = font_;
            general.setPointSizeF(look.textPoints);
            QApplication::setFont(general);
        }
    }
    // Both are put back even when the look left the font alone, so a test may also set its own
    // font during the object's life.
    ~LookInUse() {
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    // A copy would put the saved palette and font back a second time, at the wrong moment.
    LookInUse(const LookInUse&) = delete;
    LookInUse& operator=(const LookInUse&) = delete;

private:
    QPalette palette_;
    QFont font_;
};

} // namespace ambrel::test_support
