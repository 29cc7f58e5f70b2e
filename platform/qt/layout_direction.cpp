/*
 * Applies the program's direction, read afresh at each call, to the Qt application and to single
 * widgets.
 */
#include "platform/qt/layout_direction.h"

#include <QGuiApplication>
#include <QStyle>

#include "platform/layout_direction.h"

namespace ambrel::platform {
namespace {

Qt::LayoutDirection QtDirection() {
    return WindowLayoutDirection() == LayoutDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

void FollowLayoutDirection() {
    if (QGuiApplication::layoutDirection() != QtDirection()) {
        QGuiApplication::setLayoutDirection(QtDirection());
    }
}

// In a parent 200 wide, a widget 50 wide at x 10 moves to 140. A second call would move it back.
void MirrorPlaceInParent(QWidget* widget) {
    if (QtDirection() == Qt::RightToLeft && widget->parentWidget()) {
        widget->setGeometry(QStyle::visualRect(Qt::RightToLeft, widget->parentWidget()->rect(), widget->geometry()));
    }
}

} // namespace ambrel::platform
