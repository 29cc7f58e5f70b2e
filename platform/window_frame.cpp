/*
 * Puts together the Qt flags for a titled window frame and, for windows that must not stay
 * minimised, installs an event filter that queues their restoration.
 */
#include "platform/window_frame.h"

#include <QEvent>
#include <QWidget>

namespace ambrel::platform {
namespace {

class MinimiseRefuser : public QObject {
public:
    explicit MinimiseRefuser(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized()) {
            // Restored once the state change has been dealt with, not from inside it.
            QMetaObject::invokeMethod(
                this,
                [window = window_] {
                    // Clears the minimised bit alone, so a maximised window comes back maximised.
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->show();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
        // The event is watched, not consumed: the window still receives it.
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

Qt::WindowFlags FrameFlags(Qt::WindowType type, bool minimiseBox) {
    // CustomizeWindowHint switches off Qt's default hints, leaving just the ones named here.
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimiseBox);
    return flags;
}

// The filter is a child of the window, so Qt deletes it along with the window.
void KeepFromMinimising(QWidget* window) { window->installEventFilter(new MinimiseRefuser(window)); }

} // namespace ambrel::platform
