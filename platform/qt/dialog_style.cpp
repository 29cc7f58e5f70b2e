#include "platform/qt/dialog_style.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <qdrawutil.h>
#include <QStyleFactory>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <QStyleOptionMenuItem>

namespace ambrel::platform {
namespace {

// The caption starts about one character in from the frame's left edge.
int CaptionIndent(const QStyleOption& option) { return option.fontMetrics.averageCharWidth(); }

// A one-pixel dotted rectangle in `colour`, the mark of the keyboard focus in every palette.
void DrawFocusDots(QPainter* painter, const QRect& rect, const QColor& colour) {
    QPen dots(colour, 0); // one pixel whatever the scale
    dots.setDashPattern({1, 1});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(dots);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QPalette::ColorGroup GroupOf(const QStyleOption& option) {
    if (!(option.state & QStyle::State_Enabled)) {
        return QPalette::Disabled;
    }
    return option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

// As the dialog manager has it: a push button with the focus is the default button while it
// keeps the focus; with the focus elsewhere, the window's own default button is.
bool LooksDefault(const QPushButton& button) {
    const auto* focused = qobject_cast<const QPushButton*>(button.window()->focusWidget());
    return focused ? focused == &button : button.isDefault();
}

// The default look moves between buttons with the focus: every button of the window that gets
// the focus is drawn again (the one that lost it redraws itself, and may be going away).
void RedrawButtonsOnFocusChange() {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now) {
            for (QPushButton* button : now->window()->findChildren<QPushButton*>()) {
                button->update();
            }
        }
    });
}

} // namespace

int DialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) {
        return 0; // the list drops below the box, as tall as the template allows
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect DialogStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const QRect area = option->rect;
    const int lineHeight = option->fontMetrics.height();
    switch (part) {
    case SC_GroupBoxFrame:
        // The frame's top line runs through the middle of the caption.
        return area.adjusted(0, lineHeight / 2, 0, 0);
    case SC_GroupBoxLabel: {
        const int width = option->fontMetrics.horizontalAdvance(box->text) + 2;
        return QRect(area.x() + CaptionIndent(*option), area.y(), std::min(width, area.width()), lineHeight);
    }
    case SC_GroupBoxContents:
        return area.adjusted(1, lineHeight, -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void DialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An etched frame (the style's own frame keeps clear of the caption's whole line) whose top
    // line stops short of the caption, blanks included, then the caption. Nothing is painted
    // behind the caption: a tab page's face is not the window's.
    const bool captioned = (box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty();
    if (box->subControls & SC_GroupBoxFrame) {
        QRegion around(option->rect);
        if (captioned) {
            around -= subControlRect(control, option, SC_GroupBoxLabel, widget);
        }
        painter->save();
        painter->setClipRegion(around, Qt::IntersectClip);
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), option->palette, true);
        painter->restore();
    }
    if (captioned) {
        QStyleOptionGroupBox caption = *box;
        caption.subControls = SC_GroupBoxLabel;
        QProxyStyle::drawComplexControl(control, &caption, painter, widget);
    }
}

// Some styles draw a list entry's focus as an outline in a shade of the selection colour, which
// vanishes on the selected entry itself: a keyboard user could not see where the keys go. The
// entry gets a dotted rectangle in the colour of its own text instead, readable in any palette.
void DialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element != PE_FrameFocusRect || !(option->state & State_Item)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette::ColorRole role = option->state & State_Selected ? QPalette::HighlightedText : QPalette::Text;
    DrawFocusDots(painter, option->rect, option->palette.color(GroupOf(*option), role));
}

// Two controls are drawn otherwise than the style would:
// - Some styles draw a focused push button as they draw the default one, so that a keyboard
//   user cannot tell whether Enter presses the button under the focus or the window's default:
//   the default look follows the focus, and the focused button gets a dotted rectangle inside
//   its face.
// - Escape out of a dropped menu leaves the bar with the keys and that menu's title chosen, so
//   every key goes to the menus until a second Escape. Some styles draw a title highlighted
//   only while its menu is open: it is drawn so here too, as the system's menu bar shows that
//   state.
void DialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const auto* pushButton = qobject_cast<const QPushButton*>(widget);
    if (element == CE_PushButton && button && pushButton) {
        QStyleOptionButton look = *button;
        look.features.setFlag(QStyleOptionButton::DefaultButton, LooksDefault(*pushButton));
        look.features.setFlag(QStyleOptionButton::AutoDefaultButton, false);
        QProxyStyle::drawControl(element, &look, painter, widget);
        if (look.state & State_HasFocus) {
            const int inset = pixelMetric(PM_DefaultFrameWidth, &look, widget) + 1;
            DrawFocusDots(painter, look.rect.adjusted(inset, inset, -inset, -inset),
                          look.palette.color(GroupOf(look), QPalette::ButtonText));
        }
        return;
    }
    const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && menuItem && (option->state & State_Selected) && widget && widget->hasFocus()) {
        QStyleOptionMenuItem chosen = *menuItem;
        chosen.state |= State_Sunken;
        QProxyStyle::drawControl(element, &chosen, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void UseDialogStyle() {
    if (dynamic_cast<DialogStyle*>(QApplication::style())) {
        return;
    }
    QApplication::setStyle(new DialogStyle(QStyleFactory::create(QApplication::style()->name())));
    RedrawButtonsOnFocusChange();
}

} // namespace ambrel::platform
