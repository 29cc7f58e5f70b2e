#include "platform/qt/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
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
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->show();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
};

class FramedCentring : public QObject {
public:
    explicit FramedCentring(QWidget* window) : QObject(window), window_(window) {
        quiet_.setSingleShot(true);
        quiet_.setInterval(kQuietMilliseconds);
        connect(&quiet_, &QTimer::timeout, this, [this] { Centre(); });
        QTimer::singleShot(kSettlingMilliseconds, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Paint:
            // Painted: mapped and framed, though the frame may still be settling.
            if (!painted_) {
                painted_ = true;
                quiet_.start();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The frame is settling, or the window manager put the window elsewhere than
            // asked: wait for quiet and centre again, a few times at most, so a user who
            // drags the window at once is not fought with.
            if (painted_ && attemptsLeft_ > 0 && window_->frameGeometry().topLeft() != target_) {
                quiet_.start();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kQuietMilliseconds = 100;
    static constexpr int kSettlingMilliseconds = 3000;

    void Centre() {
        const QWidget* active = QApplication::activeWindow();
        if (!window_->screen() || (active && active != window_)) {
            deleteLater(); // the user is in another window already
            return;
        }
        const QRect area = window_->screen()->availableGeometry();
        const QRect frame = window_->frameGeometry();
        target_ =
            QPoint(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
        if (frame.topLeft() == target_ || attemptsLeft_ == 0) {
            deleteLater();
            return;
        }
        --attemptsLeft_;
        window_->move(target_);
        // Looked at again once quiet: the frame Qt knew may have been a stale one.
        quiet_.start();
    }

    QWidget* window_;
    QTimer quiet_;
    bool painted_ = false;
    int attemptsLeft_ = 3;
    QPoint target_{-1, -1};
};

} // namespace

void CentreOnceFramed(QWidget* window) { window->installEventFilter(new FramedCentring(window)); }

Qt::WindowFlags FrameFlags(Qt::WindowType type, bool minimiseBox) {
    Qt::WindowFlags flags =
        type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimiseBox);
    return flags;
}

void KeepFromMinimising(QWidget* window) { window->installEventFilter(new MinimiseRefuser(window)); }

} // namespace ambrel::platform
