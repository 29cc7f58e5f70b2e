// What the Qt backend keeps of a dialog's built window: the widgets, the key router and the
// wrappers GetDlgItem hands out. The window is built from its template in dialog.cpp; its keys
// and clicks are routed in key_router.cpp.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_items.h"

class QAbstractButton;
class QButtonGroup;

namespace ambrel::platform {

class KeyRouter;

class DialogWindow {
public:
    explicit DialogWindow(CDialog& owner);
    // The built window of `dialog`; nullptr while there is none.
    static DialogWindow* Of(const CDialog& dialog) { return dialog.window_.get(); }
    ~DialogWindow();
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    BOOL Build(QWidget* parentWidget, bool child);
    void AddControl(const ControlTemplate& control, QWidget* widget);
    CWnd* Item(int id) const { return items_.Item(id); }
    // The radio buttons of the group that starts at `firstId`, in template order.
    std::vector<QAbstractButton*> RadioGroup(int firstId) const;
    void FocusFirstTabStop();
    // The control that had the focus last, unless it can take none now.
    QWidget* LastFocusedControl() const;
    KeyRouter& Keys() const { return *keyRouter_; }

    CDialog& owner_;
    // The control of this window that had the focus last: a menu bar that takes the keys (Alt,
    // Escape out of a menu) keeps no note of it that outlives a modal run.
    QPointer<QWidget> lastFocused_;
    // Owned by this object, unless the window's parent widget deleted it first.
    QPointer<QWidget> window_;

private:
    friend class KeyRouter;
    void BuildMenu(const MenuTemplate& menu, QWidget* window);
    void BuildControls(QWidget* client);
    void ConnectNotifications(const ControlTemplate& control, QWidget* widget);

    std::unique_ptr<KeyRouter> keyRouter_;
    std::vector<QWidget*> controls_; // the template's controls in order, then those added
    DialogItems items_;
    std::vector<QButtonGroup*> radioGroups_;
    // OnInitDialog asked for the first control in tab order to take the focus once the window shows.
    bool focusPending_ = false;
};

} // namespace ambrel::platform
