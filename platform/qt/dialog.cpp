/*
 * Turns a dialog template into Qt widgets and lets the portable dialog code drive them. CDialog
 * holds a DialogWindow in window_, which Create or CreateAsChild allocates and Build then fills:
 * top-level widget or child page, key router, menu, controls and last OnInitDialog. Widget signals
 * come back as Notify calls, while menu choices and Escape become WM_COMMAND messages. DoModal
 * wraps Create, the modal loop and the teardown, and EndDialog leaves its answer in modalResult_.
 * Window and handle must exist before item or radio calls find anything.
 */
#include "platform/dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/accessibility.h"
#include "platform/qt/handles.h"
#include "platform/qt/control_factory.h"
#include "platform/qt/control_properties.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/dialog_style.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/key_router.h"
#include "platform/qt/layout_direction.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/window_frame.h"
#include "platform/winapp.h"

namespace ambrel::platform {
namespace {

// The length is passed along, so the text need not end in a null character.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The top-level window: hands Enter, Escape and the close request to its dialog.
class TopLevelWindow : public QDialog {
public:
    TopLevelWindow(DialogWindow& owner, QWidget* parent, Qt::WindowFlags flags)
        : QDialog(parent, flags), owner_(owner) {}

    CDialog& Dialog() const { return owner_.owner_; }

protected:
    // The base handler is not called, so QDialog neither rejects on Escape nor presses its default
    // button on Enter by itself; the dialog's own routing decides both. Only Alt and Ctrl are
    // turned away: Enter on the number pad carries the keypad modifier and still gets through.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            owner_.Keys().RouteEnter();
            return;
        case Qt::Key_Escape:
            owner_.owner_.SendMessage(WM_COMMAND, IDCANCEL);
            return;
        default:
            event->ignore();
        }
    }

    void showEvent(QShowEvent* event) override {
        // A spontaneous show comes from the window system, such as a restore from the task bar,
        // and must not move the window again. WA_Moved is set once code has positioned it.
        if (!parentWidget() && !testAttribute(Qt::WA_Moved) && !event->spontaneous()) {
            CentreOnceFramed(this); // nobody placed it
        }
        // This point is reached on every show event, not just the first, so telling the first show
        // from later ones is left to the router.
        QDialog::showEvent(event);
        owner_.Keys().RouteFirstShow();
    }

    void closeEvent(QCloseEvent* event) override {
        // A hidden window has nothing left to ask its dialog, so the request is accepted without
        // calling OnClose.
        if (!isVisible()) {
            event->accept();
            return;
        }
        owner_.owner_.OnClose();
        // The window closes only when its handler ended it.
        if (isVisible()) {
            event->ignore();
        }
    }

private:
    // Outlives this window, because the DialogWindow destructor deletes the window.
    DialogWindow& owner_;
};

} // namespace

DialogWindow::DialogWindow(CDialog& owner) : owner_(owner) {}

DialogWindow::~DialogWindow() {
    // Destroying the router first takes its event filter off the widgets, so events sent while
    // they are torn down no longer reach it.
    keyRouter_.reset();
    // Null if the parent widget has already deleted the window, and deleting null does nothing.
    delete window_.data();
}

// Defined where DialogWindow is a complete type; deleting it through a mere forward declaration
// would not run its destructor.
void CDialog::WindowDeleter::operator()(DialogWindow* window) const { delete window; }

int CDialog::DoModal() {
    modalResult_ = -1; // a window run again starts afresh
    if (!Create()) {
        return -1;
    }
    // The cast holds because Create builds with child false, which makes a TopLevelWindow.
    auto* dialog = static_cast<QDialog*>(window_->window_.data());
    if (dialog->isVisible()) {
        dialog->activateWindow(); // shown by OnInitDialog: the modal run's show changes nothing
    }
    // OnInitDialog has already run inside Create and may have called EndDialog. With EndDialog(2)
    // there, modalResult_ is 2 and the loop is skipped; exec would show the finished dialog again.
    if (modalResult_ < 0) {
        dialog->exec();
    }
    // The owner takes the focus back, as on Windows, also where no window
    // manager hands it over: the keyboard, and a screen reader, return to where the user was.
    const QPointer<QWidget> owner = dialog->parentWidget();
    // Destroys the dialog widget, which is why its parent was read beforehand. The result
    // survives, as it is kept in the CDialog and not in the window.
    window_.reset();
    GiveFocusBack(owner);
    return modalResult_;
}

QWidget* DialogWindow::LastFocusedControl() const {
    QWidget* control = lastFocused_.data();
    return control && control->isEnabled() && control->isVisible() ? control : nullptr;
}

// Always activates a visible window, but moves the focus only if a usable last control is on
// record and the window's focus widget is missing or a menu bar. If an edit field still holds the
// focus, it stays there.
void GiveFocusBack(QWidget* window) {
    if (!window || !window->isVisible()) {
        return;
    }
    window->activateWindow();
    // Qt would give the focus back to the widget that had it last, the menu bar where it had
    // taken the keys: every key would then go to the menus, with nothing to show it.
    const QWidget* focus = window->focusWidget();
    const CDialog* dialog = DialogOfWindow(window);
    const DialogWindow* built = dialog ? DialogWindow::Of(*dialog) : nullptr;
    QWidget* control = built ? built->LastFocusedControl() : nullptr;
    if (!control || (focus && !qobject_cast<const QMenuBar*>(focus))) {
        return;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(window->focusWidget())) {
        // The bar leaves the keyboard when it loses the focus; the window may not be active yet
        // (the window manager decides), so the focus moves without telling it: it is told here.
        QFocusEvent leaving(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(bar, &leaving);
    }
    control->setFocus(Qt::ActiveWindowFocusReason);
}

// Gives FALSE if the dialog already has a window. The new window stays hidden unless OnInitDialog
// shows it; DoModal shows it through exec.
BOOL CDialog::Create() {
    if (GetSafeHwnd()) {
        return FALSE;
    }
    CWnd* owner = parent_ ? parent_ : AfxGetMainWnd();
    // The main window may be this very dialog, which cannot be its own parent; it is then built
    // without one.
    QWidget* ownerWidget = owner && owner != this ? WidgetOf(*owner) : nullptr;
    // window_ is set before Build runs, since OnInitDialog is called from within Build and reaches
    // its controls through window_.
    window_.reset(new DialogWindow(*this));
    return window_->Build(ownerWidget, false);
}

// Builds a plain QWidget instead of a TopLevelWindow. DialogOfWindow therefore gives nullptr for
// it, and EndDialog records a result without closing anything.
BOOL CDialog::CreateAsChild(HWND parent) {
    if (GetSafeHwnd()) {
        return FALSE;
    }
    window_.reset(new DialogWindow(*this));
    return window_->Build(WidgetOf(parent), true);
}

BOOL DialogWindow::Build(QWidget* parentWidget, bool child) {
    const DialogTemplate& template_ = owner_.template_;
    UseDialogStyle();
    InstallAccessibility();
    FollowLayoutDirection();
    // Everything is sized from this font: it yields the dialog units, and those yield the pixels,
    // so the window grows with the text.
    const QFont font = ResolveTemplateFont(template_.fontName, template_.pointSize);
    const DialogUnits units = UnitsOf(font);
    const QSize clientSize = PixelRect(units, 0, 0, template_.cx, template_.cy).size();

    if (child) {
        window_ = new QWidget(parentWidget);
    } else {
        // The converter's own window is a normal window (it shows in the task bar); the
        // others are dialogs over their owner.
        window_ = new TopLevelWindow(
            *this, parentWidget, FrameFlags(template_.minimizeBox ? Qt::Window : Qt::Dialog, template_.minimizeBox));
        if (!template_.minimizeBox) {
            KeepFromMinimising(window_.data());
        }
        window_->setWindowTitle(Utf8(template_.caption));
    }
    // Set before the controls are built and OnInitDialog runs, because GetDlgItem and the radio
    // calls find nothing without a handle.
    owner_.m_hWnd = HandleOf(window_.data());
    // Must come before BuildControls, which measures its units from the font the client area
    // inherits; another font there would scale the controls differently from the window.
    window_->setFont(font);
    // Needed before BuildControls, as AddControl installs this router on each control.
    keyRouter_ = std::make_unique<KeyRouter>(*this);
    window_->installEventFilter(keyRouter_.get());

    int menuHeight = 0;
    if (template_.menu && !child) {
        BuildMenu(*template_.menu, window_.data());
        menuHeight = window_->findChild<QMenuBar*>()->sizeHint().height();
    }
    auto* client = new QWidget(window_.data());
    // The template's size covers the client area only, so the menu is added on top. With a client
    // area of 400 by 300 and a bar 22 high, the client starts at y 22 and the window is 400 by
    // 322.
    client->setGeometry(0, menuHeight, clientSize.width(), clientSize.height());
    BuildControls(client);
    const QSize windowSize(clientSize.width(), clientSize.height() + menuHeight);
    if (child) {
        window_->resize(windowSize);
        MirrorPlaceInParent(window_.data()); // a page stands at its tab's reading side
    } else {
        window_->setFixedSize(windowSize);
        if (QMenuBar* bar = window_->findChild<QMenuBar*>(); bar && QGuiApplication::isRightToLeft()) {
            // Its titles line up from the right, so the bar spans the window.
            bar->setGeometry(0, 0, window_->width(), bar->height());
        }
    }

    // TRUE: the first control in tab order takes the focus once the window shows.
    focusPending_ = owner_.OnInitDialog() != FALSE;
    // A window that OnInitDialog has shown itself had its first show already.
    if (focusPending_ && (child || window_->isVisible())) {
        // A child page has no TopLevelWindow::showEvent to call RouteFirstShow, and a window
        // already shown has had that call, so the focus is set now. Otherwise focusPending_ stays
        // true until the window shows.
        FocusFirstTabStop();
        focusPending_ = false;
    }
    return TRUE;
}

void DialogWindow::BuildMenu(const MenuTemplate& menu, QWidget* window) {
    auto* bar = new QMenuBar(window);
    // Keeps the bar inside the window on platforms with a shared system menu bar; Build reserves
    // room for it above the client area.
    bar->setNativeMenuBar(false);
    for (const MenuPopupTemplate& popup : menu.popups) {
        QMenu* qmenu = bar->addMenu(Utf8(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            // Command 0 marks a separator, so a real menu item needs a nonzero command.
            if (item.command == 0) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(Utf8(item.text));
            const int command = item.command;
            // The window is the connection's context, so the lambda and the pointer it captures
            // are dropped when the window goes.
            QObject::connect(action, &QAction::triggered, window,
                             [this, command] { owner_.SendMessage(WM_COMMAND, WPARAM(command)); });
        }
    }
    bar->setGeometry(0, 0, window->width(), bar->sizeHint().height());
    bar->adjustSize();
}

void DialogWindow::BuildControls(QWidget* client) {
    const DialogTemplate& template_ = owner_.template_;
    const DialogUnits units = UnitsOf(client->font());
    QButtonGroup* group = nullptr;
    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& control : template_.controls) {
        const QRect rect = PixelRect(units, control.x, control.y, control.cx, control.cy);
        QWidget* widget = CreateControlWidget(control, client, rect);
        // Adds exactly one entry to controls_ per template control, which the index loop below
        // depends on.
        AddControl(control, widget);

        // Radio buttons from a Group control up to the next Group control exclude each other.
        if (control.kind != ControlKind::RadioButton || (control.style & kGroup)) {
            // For example, with R1 (Group), R2, a push button and R3, the first two share a group.
            // The push button ends it, so R3 starts a new one even without the Group style.
            group = nullptr;
        }
        if (control.kind == ControlKind::RadioButton) {
            if (!group) {
                group = new QButtonGroup(client);
                radioGroups_.push_back(group);
            }
            group->addButton(static_cast<QRadioButton*>(widget));
        }
        if (control.kind == ControlKind::GroupBox) {
            groupBoxes.push_back(widget);
        }
    }
    for (QButtonGroup* radios : radioGroups_) {
        KeepTabStopOnCheckedButton(radios);
    }
    // One index serves both lists here: only template controls have been added so far. Controls
    // that OnInitDialog adds come later and have no template entry.
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        MirrorPlaceInParent(controls_[index]);
        if (template_.controls[index].style & kLeftToRight) {
            controls_[index]->setLayoutDirection(Qt::LeftToRight);
        }
    }
    // Group boxes frame the controls they surround, under them.
    for (QWidget* box : groupBoxes) {
        box->lower();
    }
    ExposeControls(template_, controls_);
}

// Registers a control made outside the template for id lookup, keys, notifications and the tab
// search. It is neither mirrored nor put in a radio group here. Without a widget or a built window
// the call does nothing.
void CDialog::AddControl(const ControlTemplate& control, HWND controlWindow) {
    if (QWidget* widget = WidgetOf(controlWindow); widget && window_) {
        window_->AddControl(control, widget);
    }
}

void DialogWindow::AddControl(const ControlTemplate& control, QWidget* widget) {
    controls_.push_back(widget);
    const HWND handle = HandleOfControl(widget, WidgetKindOf(control));
    items_.Add(control.id, handle);
    widget->installEventFilter(keyRouter_.get());
    ConnectNotifications(control, widget);
}

void DialogWindow::ConnectNotifications(const ControlTemplate& control, QWidget* widget) {
    const int id = control.id;
    // The lambdas outlive this call, so they copy the owner pointer and the id rather than refer
    // to the template entry.
    CDialog* owner = &owner_;
    const auto textChanged = [owner, id] {
        owner->Notify(id, EN_UPDATE);
        owner->Notify(id, EN_CHANGE);
    };
    // Chosen by the widget actually built, not by the template's kind. Kinds not listed send no
    // notifications.
    switch (KindOf(widget)) {
    case WidgetKind::Button:
        // clicked is not emitted by setChecked, so checking a button from code sends no
        // BN_CLICKED.
        QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget,
                         [owner, id] { owner->Notify(id, BN_CLICKED); });
        break;
    case WidgetKind::ComboBox:
        // activated reports only the user's choices, including choosing the current entry again;
        // selecting an entry from code stays silent.
        QObject::connect(static_cast<QComboBox*>(widget), &QComboBox::activated, widget,
                         [owner, id] { owner->Notify(id, CBN_SELCHANGE); });
        break;
    case WidgetKind::ListWidget:
        if (control.kind == ControlKind::ListBox && (control.style & kNotify)) {
            QObject::connect(static_cast<QListWidget*>(widget), &QListWidget::itemSelectionChanged, widget,
                             [owner, id] { owner->Notify(id, LBN_SELCHANGE); });
        }
        break;
    case WidgetKind::LineEdit:
        // textChanged also fires when code sets the text, so handlers of EN_UPDATE and EN_CHANGE
        // must expect notifications they caused themselves.
        QObject::connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, widget, textChanged);
        break;
    case WidgetKind::PlainTextEdit:
        QObject::connect(static_cast<QPlainTextEdit*>(widget), &QPlainTextEdit::textChanged, widget, textChanged);
        break;
    default:
        break;
    }
}

void CDialog::FocusFirstTabStop() {
    if (window_) {
        window_->FocusFirstTabStop();
    }
}

void DialogWindow::FocusFirstTabStop() {
    for (QWidget* widget : controls_) {
        // isHidden is used because isVisible is false for every control until the window itself is
        // shown, while isHidden is true only for one that is hidden itself.
        if (widget->focusPolicy() == Qt::StrongFocus && widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::EndDialog(int result) {
    // Stored even when there is no window to close. DoModal tests it after OnInitDialog and
    // returns it at the end.
    modalResult_ = result;
    if (auto* dialog = qobject_cast<QDialog*>(window_ ? window_->window_.data() : nullptr)) {
        // Hides the window and ends exec but does not destroy it; DoModal does that afterwards.
        dialog->done(result);
    }
}

CWnd* CDialog::GetDlgItem(int id) const { return GetSafeHwnd() ? window_->Item(id) : nullptr; }

QWidget* DlgItemWidget(const CDialog& dialog, int id) {
    const CWnd* item = dialog.GetDlgItem(id);
    return item ? WidgetOf(*item) : nullptr;
}

// Any member's id yields the whole group, since the lookup goes through the button's QButtonGroup.
// The result is empty for an unknown id, a control that is no radio button, or a radio button
// without a group.
std::vector<QAbstractButton*> DialogWindow::RadioGroup(int firstId) const {
    const CWnd* first = Item(firstId);
    auto* radio = qobject_cast<QRadioButton*>(first ? WidgetOf(*first) : nullptr);
    if (!radio || !radio->group()) {
        return {};
    }
    const QList<QAbstractButton*> buttons = radio->group()->buttons();
    return {buttons.begin(), buttons.end()};
}

// Positions count from 0 within the group: with the second of three buttons checked the result is
// 1. It is -1 if none is checked or the group cannot be found.
int CDialog::GetCheckedRadioPosition(int firstId) const {
    const std::vector<QAbstractButton*> group =
        GetSafeHwnd() ? window_->RadioGroup(firstId) : std::vector<QAbstractButton*>();
    int position = -1;
    for (std::size_t index = 0; index < group.size(); ++index) {
        if (group[index]->isChecked()) {
            position = static_cast<int>(index);
        }
    }
    return position;
}

// Position 1 in a group of three checks the second button and clears the others. A position
// outside the group, such as -1, matches no button and clears them all, so a value from
// GetCheckedRadioPosition can be put back unchanged.
void CDialog::CheckRadioPosition(int firstId, int position) {
    const std::vector<QAbstractButton*> group =
        GetSafeHwnd() ? window_->RadioGroup(firstId) : std::vector<QAbstractButton*>();
    if (group.empty()) {
        return;
    }
    QButtonGroup* buttons = group.front()->group();
    // An exclusive group cannot be left with no button checked; lift that for the moment.
    buttons->setExclusive(false);
    for (std::size_t index = 0; index < group.size(); ++index) {
        // Holds back the button's own signals, such as toggled, for this one change; the blocker
        // ends with each pass of the loop.
        const QSignalBlocker blocker(group[index]);
        group[index]->setChecked(static_cast<int>(index) == position);
    }
    buttons->setExclusive(true);
}

CDialog* DialogOfWindow(const QWidget* window) {
    // TopLevelWindow has no Q_OBJECT macro, so qobject_cast cannot identify it. A null pointer or
    // another kind of widget gives nullptr.
    const auto* topLevel = dynamic_cast<const TopLevelWindow*>(window);
    return topLevel ? &topLevel->Dialog() : nullptr;
}

} // namespace ambrel::platform
