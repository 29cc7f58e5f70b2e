#include "platform/qt/settled_text_announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace ambrel::platform {
namespace {

constexpr char kAnnouncesProperty[] = "ambrelAnnouncesSettledText";

// The handler that was installed before the filter: the one that hands events on.
QAccessible::UpdateHandler gNextHandler = nullptr;

void HandOn(QAccessibleEvent* event) {
    if (gNextHandler) {
        gNextHandler(event);
        return;
    }
    // The toolkit applies a table's model change before it calls a handler, and the desktop's
    // bridge makes nothing of it: passing it on would only apply it twice.
    if (event->type() == QAccessible::TableModelChanged) {
        return;
    }
    // With no handler installed, the toolkit gives events to the desktop's bridge: the filter
    // steps aside for this one event.
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

bool IsHeldBack(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    const bool textChange =
        type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated;
    // The caret and the selection matter only while the user is in the box.
    const bool caret = type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
    if (!textChange && !caret) {
        return false;
    }
    QObject* source = event->object();
    if (!source) {
        const QAccessibleInterface* iface = event->accessibleInterface();
        source = iface ? iface->object() : nullptr;
    }
    const auto* box = qobject_cast<QWidget*>(source);
    return box && box->property(kAnnouncesProperty).toBool() && (textChange || !box->hasFocus());
}

void Filter(QAccessibleEvent* event) {
    if (!IsHeldBack(event)) {
        HandOn(event);
    }
}

class SettledTextAnnouncer : public QObject {
public:
    explicit SettledTextAnnouncer(QLineEdit* box) : QObject(box), box_(box), announced_(box->text()) {
        settle_.setSingleShot(true);
        settle_.setInterval(kSettleMilliseconds);
        QObject::connect(&settle_, &QTimer::timeout, this, [this] { Announce(); });
        QObject::connect(box, &QLineEdit::textChanged, this, [this] { settle_.start(); });
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // What the box shows when it appears is read with the window, not announced.
            settle_.stop();
            announced_ = box_->text();
        }
        return false;
    }

private:
    void Announce() {
        const QString text = box_->text();
        if (text == announced_) {
            return;
        }
        if (box_->isVisible()) {
            // From the text last announced, which is all the user's tools have been told.
            QAccessibleTextUpdateEvent event(box_, 0, announced_, text);
            HandOn(&event);
        }
        announced_ = text;
    }

    QLineEdit* box_;
    QString announced_;
    QTimer settle_;
};

} // namespace

void AnnounceSettledText(QLineEdit* box) {
    box->setProperty(kAnnouncesProperty, true);
    new SettledTextAnnouncer(box);
}

void InstallAnnouncementFilter() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        gNextHandler = QAccessible::installUpdateHandler(&Filter);
    }
}

} // namespace ambrel::platform
