// The few places where the toolkit's style and a dialog's look differ: a group box's caption
// sits on its frame line, a drop-down list opens below its box rather than over it, a list
// with the keyboard focus marks its current entry with a dotted rectangle, and so does a push
// button with the focus, which also takes the default button's look from the window's default
// button while it has the focus; a menu bar that has the keys shows its chosen title
// highlighted. Everything else is the user's style.
#pragma once

#include <QProxyStyle>

namespace ambrel::platform {

class DialogStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Makes the application's style a DialogStyle over the style in use, once.
void UseDialogStyle();

} // namespace ambrel::platform
