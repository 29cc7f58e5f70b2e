// What the frame of a top-level window offers. A window without a minimise box cannot be
// minimised; window managers that offer it anyway find such a window coming straight back,
// so a modal window never leaves the screen empty.
#pragma once

#include <Qt>

class QWidget;

namespace ambrel::platform {

// Title, system menu and close button; a minimise button when the template asks for one.
// No window offers a maximise button: their size is fixed.
Qt::WindowFlags FrameFlags(Qt::WindowType type, bool minimiseBox);

// Undoes every minimising of `window` at once.
void KeepFromMinimising(QWidget* window);

// Centres `window`, frame included, on its screen's work area once it is painted and the
// window manager has stopped moving it, that is once its frame is known, and again if the
// manager then puts it elsewhere. Qt's own centring can only guess the frame.
void CentreOnceFramed(QWidget* window);

} // namespace ambrel::platform
