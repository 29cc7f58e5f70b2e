// The program's layout direction (platform/layout_direction.h) in Qt's terms. Qt mirrors what it
// lays out itself (a menu bar's titles, a drop-down's arrow, the tabs, a list's scroll bar, a
// message box) by the application's direction, which a widget takes when it is made; the
// controls of a template stand where their rectangles put them, so the backend mirrors those
// rectangles itself. Pictures are shown as drawn: Qt never mirrors a pixmap.
#pragma once

#include <QWidget>

namespace ambrel::platform {

// Gives the application the program's direction, before a window or a message box is made.
void FollowLayoutDirection();
// In a right-to-left window: moves `widget`, placed as in a left-to-right one, to the mirror
// image of that place in its parent, which has its final size.
void MirrorPlaceInParent(QWidget* widget);

} // namespace ambrel::platform
