/*
 * Fills a submenu of a window's menu bar at run time. The popup is found by its title and the
 * submenu by its text within it; a missing submenu is added at the popup's end, a missing bar or
 * popup ends the call. Choosing an item or opening the submenu comes back to the dialog as a
 * message.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/dialog.h"
#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"

namespace ambrel::platform {
namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QMenu* PopupOf(QWidget* window, const QString& text) {
    auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar) return nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == text) return action->menu();
    }
    return nullptr;
}

QMenu* SubmenuOf(QMenu* popup, const QString& text) {
    for (QAction* action : popup->actions()) {
        if (action->menu() && action->text() == text) return action->menu();
    }
    return nullptr;
}

} // namespace

void SetSubmenu(CDialog& window, std::string_view popupText, std::string_view submenuText, int refreshCommand,
                const std::vector<MenuItem>& items) {
    QWidget* widget = WidgetOf(window);
    QMenu* popup = PopupOf(widget, Utf8(popupText));
    if (!popup) return;
    QMenu* submenu = SubmenuOf(popup, Utf8(submenuText));
    if (!submenu) {
        submenu = popup->addMenu(Utf8(submenuText));
        // Connected only when the submenu is made, so refilling adds no second handler and the
        // first call's refreshCommand stays in force. With the widget as context, the connection
        // ends when the widget is destroyed.
        QObject::connect(submenu, &QMenu::aboutToShow, widget,
                         [&window, refreshCommand] { window.SendMessage(WM_INITMENUPOPUP, WPARAM(refreshCommand)); });
    }
    // Deleted later: an item's own command may be what refills the submenu.
    for (QAction* old : submenu->actions()) {
        // Taken out at once, so old and new items never show together while the deletion waits for
        // the event loop.
        submenu->removeAction(old);
        old->deleteLater();
    }
    for (const MenuItem& item : items) {
        // Command 0 marks a separator; its text and enabled state are ignored.
        if (item.command == 0) {
            submenu->addSeparator();
            continue;
        }
        QAction* action = submenu->addAction(QStringOf(item.text));
        action->setEnabled(item.enabled);
        const int command = item.command;
        QObject::connect(action, &QAction::triggered, widget,
                         [&window, command] { window.SendMessage(WM_COMMAND, WPARAM(command)); });
    }
    submenu->menuAction()->setEnabled(!items.empty());
}

} // namespace ambrel::platform
