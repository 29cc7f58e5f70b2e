/*
 * Builds the accessible object for a command of a QMenu out of its QAction. MenuItemInterface()
 * picks the actions that get one; the object then answers each query from the present state of the
 * action and of the menu it was found in. Both are held as weak pointers, so either may be
 * destroyed first, and the queries then fall back to empty or invalid answers. The action's text
 * is split at its first tab into the name and the shortcut.
 */
#include "platform/qt/accessible_menu_item.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace ambrel::platform {
namespace {

// "Copy output\tAlt+C": the text before the tab, without its mnemonic marks and the blanks
// that pad it; "&&" stands for one '&'.
QString ItemName(const QString& text) {
    const QString shown = text.section(QLatin1Char('\t'), 0, 0);
    QString name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Skips the mark and copies what follows it unseen: "&Copy" gives "Copy", "A && B" gives
        // "A & B". An '&' at the very end marks nothing and stays.
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size()) {
            ++i;
        }
        name += shown[i];
    }
    return name.trimmed();
}

// The keys shown after the tab; an item without them is reached by its mnemonic.
QString ItemShortcut(const QString& text) {
    const QString keys = text.section(QLatin1Char('\t'), 1).trimmed();
    // "&Copy" without a tab gives Alt+C; a text with neither keys nor a mark gives an empty
    // string.
    return keys.isEmpty() ? QKeySequence::mnemonic(text).toString() : keys;
}

} // namespace

AccessibleMenuItem::AccessibleMenuItem(QMenu* menu, QAction* action)
    : QAccessibleObject(action), menu_(menu), action_(action) {}

bool AccessibleMenuItem::isValid() const { return menu_ && action_; }

QWindow* AccessibleMenuItem::window() const { return menu_ ? menu_->windowHandle() : nullptr; }

QAccessibleInterface* AccessibleMenuItem::parent() const { return QAccessible::queryAccessibleInterface(menu_); }

QAccessibleInterface* AccessibleMenuItem::child(int) const { return nullptr; }

int AccessibleMenuItem::childCount() const { return 0; }

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessibleInterface* AccessibleMenuItem::childAt(int, int) const { return nullptr; }

QString AccessibleMenuItem::text(QAccessible::Text kind) const {
    if (!action_) {
        return {};
    }
    switch (kind) {
    case QAccessible::Name:
        return ItemName(action_->text());
    case QAccessible::Accelerator:
        return ItemShortcut(action_->text());
    default:
        return {};
    }
}

QRect AccessibleMenuItem::rect() const {
    if (!isValid()) {
        return {};
    }
    // actionGeometry() is relative to the menu, while accessible rectangles are in screen
    // coordinates.
    return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role AccessibleMenuItem::role() const { return QAccessible::MenuItem; }

QAccessible::State AccessibleMenuItem::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type) {
    // The action interface is a second base at its own address, so the pointer must be converted
    // before it becomes a void pointer.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleMenuItem::actionNames() const { return {pressAction()}; }

void AccessibleMenuItem::doAction(const QString& name) {
    // A client may still hold this object after the action was disabled or destroyed.
    if (name == pressAction() && action_ && action_->isEnabled()) {
        action_->trigger();
    }
}

QStringList AccessibleMenuItem::keyBindingsForAction(const QString& name) const {
    const QString shortcut = text(QAccessible::Accelerator);
    if (name != pressAction() || shortcut.isEmpty()) {
        return {};
    }
    return {shortcut};
}

QAccessibleInterface* MenuItemInterface(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // Separators and items that open a submenu keep the toolkit's interface.
    if (!action || action->isSeparator() || action->menu()) {
        return nullptr;
    }
    // An action can sit in several widgets: the first menu among them becomes the item's parent
    // and gives its position.
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            return new AccessibleMenuItem(menu, action);
        }
    }
    return nullptr;
}

} // namespace ambrel::platform
