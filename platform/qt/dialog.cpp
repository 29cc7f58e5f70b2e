#include "platform/dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QDialog>
#include <QGroupBox>
#include <QInputMethodEvent>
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
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/accessibility.h"
#include "platform/qt/handles.h"
#include "platform/qt/control_factory.h"
#include "platform/qt/control_properties.h"
#include "platform/qt/qt_text.h"
#include "platform/ddx.h"
#include "platform/qt/dialog_style.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/keys.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/window_frame.h"
#include "platform/winapp.h"

namespace ambrel::platform {
namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

// What the backend keeps of a dialog's built window: the widgets, the key router and the
// wrappers GetDlgItem hands out.
class DialogWindow {
public:
    explicit DialogWindow(CDialog& owner) : owner_(owner) {}
    // The built window of `dialog`; nullptr while there is none.
    static DialogWindow* Of(const CDialog& dialog) { return dialog.window_.get(); }
    ~DialogWindow();
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    BOOL Build(QWidget* parentWidget, bool child);
    void AddControl(const ControlTemplate& control, QWidget* widget);
    CWnd* Item(int id) const;
    // The radio buttons of the group that starts at `firstId`, in template order.
    std::vector<QAbstractButton*> RadioGroup(int firstId) const;
    void FocusFirstTabStop();

    bool RouteKeyPress(QWidget* receiver, QKeyEvent* event);
    // Text an input method commits (dead keys, composed characters) is typed too: each
    // character is offered as WM_CHAR, and those PreTranslateMessage drops are left out.
    void RouteInputMethod(QWidget* receiver, QInputMethodEvent* event);
    void RouteEnter();
    void RouteFirstShow();
    // The control that had the focus last, unless it can take none now.
    QWidget* LastFocusedControl() const;

    CDialog& owner_;
    // The control of this window that had the focus last: a menu bar that takes the keys (Alt,
    // Escape out of a menu) keeps no note of it that outlives a modal run.
    QPointer<QWidget> lastFocused_;
    // Owned by this object, unless the window's parent widget deleted it first.
    QPointer<QWidget> window_;

private:
    class KeyRouter;
    void BuildMenu(const MenuTemplate& menu, QWidget* window);
    void BuildControls(QWidget* client);
    void ConnectNotifications(const ControlTemplate& control, QWidget* widget);

    std::unique_ptr<KeyRouter> keyRouter_;
    std::vector<QWidget*> controls_; // the template's controls in order, then those added
    std::map<int, std::unique_ptr<CWnd>> items_;
    std::vector<QButtonGroup*> radioGroups_;
    bool focusPending_ = false;
};

namespace {

// The top-level window: hands Enter, Escape and the close request to its dialog.
class TopLevelWindow : public QDialog {
public:
    TopLevelWindow(DialogWindow& owner, QWidget* parent, Qt::WindowFlags flags)
        : QDialog(parent, flags), owner_(owner) {}

    CDialog& Dialog() const { return owner_.owner_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            owner_.RouteEnter();
            return;
        case Qt::Key_Escape:
            owner_.owner_.SendMessage(WM_COMMAND, IDCANCEL);
            return;
        default:
            event->ignore();
        }
    }

    void showEvent(QShowEvent* event) override {
        if (!parentWidget() && !testAttribute(Qt::WA_Moved) && !event->spontaneous()) {
            CentreOnceFramed(this); // nobody placed it
        }
        QDialog::showEvent(event);
        owner_.RouteFirstShow();
    }

    void closeEvent(QCloseEvent* event) override {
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
    DialogWindow& owner_;
};

} // namespace

// Offers every key press addressed to the dialog's controls to PreTranslateMessage, and
// turns the clicks and focus changes the templates ask for into notifications.
class DialogWindow::KeyRouter : public QObject {
public:
    explicit KeyRouter(DialogWindow& owner) : owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return owner_.RouteKeyPress(widget, static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            owner_.RouteInputMethod(widget, static_cast<QInputMethodEvent*>(event));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A label's second click of a double click is no click of its own: the system's
            // static controls report it as a double click, which no window handles. (A label
            // leaves its mouse events to its parent, which sees them after it.)
            if (KindOf(widget) == WidgetKind::Label) {
                secondClickOf_ = event->type() == QEvent::MouseButtonDblClick ? widget : nullptr;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()) &&
                KindOf(widget) == WidgetKind::Label && std::exchange(secondClickOf_, nullptr) != widget) {
                owner_.owner_.Notify(ControlIdOf(widget), STN_CLICKED);
            }
            return false;
        case QEvent::FocusIn:
            if (widget != owner_.window_) {
                owner_.lastFocused_ = widget;
            }
            if (KindOf(widget) == WidgetKind::ListWidget) {
                owner_.owner_.Notify(ControlIdOf(widget), NM_SETFOCUS);
            }
            return false;
        default:
            return false;
        }
    }

private:
    DialogWindow& owner_;
    const QWidget* secondClickOf_ = nullptr;
};

DialogWindow::~DialogWindow() {
    keyRouter_.reset();
    delete window_.data();
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent) : template_(dialogTemplate), parent_(parent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    modalResult_ = -1; // a window run again starts afresh
    if (!Create()) {
        return -1;
    }
    auto* dialog = static_cast<QDialog*>(window_->window_.data());
    if (dialog->isVisible()) {
        dialog->activateWindow(); // shown by OnInitDialog: the modal run's show changes nothing
    }
    if (modalResult_ < 0) {
        dialog->exec();
    }
    // The owner takes the focus back, as on the original platform, also where no window
    // manager hands it over: the keyboard, and a screen reader, return to where the user was.
    const QPointer<QWidget> owner = dialog->parentWidget();
    window_.reset();
    GiveFocusBack(owner);
    return modalResult_;
}

QWidget* DialogWindow::LastFocusedControl() const {
    QWidget* control = lastFocused_.data();
    return control && control->isEnabled() && control->isVisible() ? control : nullptr;
}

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

BOOL CDialog::Create() {
    if (GetSafeHwnd()) {
        return FALSE;
    }
    CWnd* owner = parent_ ? parent_ : AfxGetMainWnd();
    QWidget* ownerWidget = owner && owner != this ? WidgetOf(*owner) : nullptr;
    window_ = std::make_unique<DialogWindow>(*this);
    return window_->Build(ownerWidget, false);
}

BOOL CDialog::CreateAsChild(HWND parent) {
    if (GetSafeHwnd()) {
        return FALSE;
    }
    window_ = std::make_unique<DialogWindow>(*this);
    return window_->Build(WidgetOf(parent), true);
}

BOOL DialogWindow::Build(QWidget* parentWidget, bool child) {
    const DialogTemplate& template_ = owner_.template_;
    UseDialogStyle();
    InstallAccessibility();
    const QFont font = ResolveTemplateFont(template_.fontName, template_.pointSize);
    const DialogUnits units = UnitsOf(font);
    const QSize clientSize = PixelRect(units, 0, 0, template_.cx, template_.cy).size();

    if (child) {
        window_ = new QWidget(parentWidget);
    } else {
        // The converter's own window is a normal window (it shows in the task bar); the
        // others are dialogs over their owner.
        // The converter's own window is a normal window (it shows in the task bar); the
        // others are dialogs over their owner.
        window_ = new TopLevelWindow(
            *this, parentWidget, FrameFlags(template_.minimizeBox ? Qt::Window : Qt::Dialog, template_.minimizeBox));
        if (!template_.minimizeBox) {
            KeepFromMinimising(window_.data());
        }
        window_->setWindowTitle(Utf8(template_.caption));
    }
    owner_.m_hWnd = HandleOf(window_.data());
    window_->setFont(font);
    keyRouter_ = std::make_unique<KeyRouter>(*this);
    window_->installEventFilter(keyRouter_.get());

    int menuHeight = 0;
    if (template_.menu && !child) {
        BuildMenu(*template_.menu, window_.data());
        menuHeight = window_->findChild<QMenuBar*>()->sizeHint().height();
    }
    auto* client = new QWidget(window_.data());
    client->setGeometry(0, menuHeight, clientSize.width(), clientSize.height());
    BuildControls(client);
    const QSize windowSize(clientSize.width(), clientSize.height() + menuHeight);
    if (child) {
        window_->resize(windowSize);
    } else {
        window_->setFixedSize(windowSize);
    }

    // TRUE: the first control in tab order takes the focus once the window shows.
    focusPending_ = owner_.OnInitDialog() != FALSE;
    // A window that OnInitDialog has shown itself had its first show already.
    if (focusPending_ && (child || window_->isVisible())) {
        FocusFirstTabStop();
        focusPending_ = false;
    }
    return TRUE;
}

void DialogWindow::BuildMenu(const MenuTemplate& menu, QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    for (const MenuPopupTemplate& popup : menu.popups) {
        QMenu* qmenu = bar->addMenu(Utf8(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            if (item.command == 0) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(Utf8(item.text));
            const int command = item.command;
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
        AddControl(control, widget);

        // Radio buttons from a Group control up to the next Group control exclude each other.
        if (control.kind != ControlKind::RadioButton || (control.style & kGroup)) {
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
    // Group boxes frame the controls they surround, under them.
    for (QWidget* box : groupBoxes) {
        box->lower();
    }
    ExposeControls(template_, controls_);
}

void CDialog::AddControl(const ControlTemplate& control, HWND controlWindow) {
    if (QWidget* widget = WidgetOf(controlWindow); widget && window_) {
        window_->AddControl(control, widget);
    }
}

void DialogWindow::AddControl(const ControlTemplate& control, QWidget* widget) {
    controls_.push_back(widget);
    const HWND handle = HandleOfControl(widget, WidgetKindOf(control));
    if (control.id != kNoControlId) {
        auto item = std::make_unique<CWnd>();
        item->Attach(handle);
        items_[control.id] = std::move(item);
    }
    widget->installEventFilter(keyRouter_.get());
    ConnectNotifications(control, widget);
}

void DialogWindow::ConnectNotifications(const ControlTemplate& control, QWidget* widget) {
    const int id = control.id;
    CDialog* owner = &owner_;
    const auto textChanged = [owner, id] {
        owner->Notify(id, EN_UPDATE);
        owner->Notify(id, EN_CHANGE);
    };
    switch (KindOf(widget)) {
    case WidgetKind::Button:
        QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget,
                         [owner, id] { owner->Notify(id, BN_CLICKED); });
        break;
    case WidgetKind::ComboBox:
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
        if (widget->focusPolicy() == Qt::StrongFocus && widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::EndDialog(int result) {
    modalResult_ = result;
    if (auto* dialog = qobject_cast<QDialog*>(window_ ? window_->window_.data() : nullptr)) {
        dialog->done(result);
    }
}

void CDialog::DestroyWindow() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

CWnd* CDialog::GetDlgItem(int id) const { return GetSafeHwnd() ? window_->Item(id) : nullptr; }

QWidget* DlgItemWidget(const CDialog& dialog, int id) {
    const CWnd* item = dialog.GetDlgItem(id);
    return item ? WidgetOf(*item) : nullptr;
}

CWnd* DialogWindow::Item(int id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

std::vector<QAbstractButton*> DialogWindow::RadioGroup(int firstId) const {
    const CWnd* first = Item(firstId);
    auto* radio = qobject_cast<QRadioButton*>(first ? WidgetOf(*first) : nullptr);
    if (!radio || !radio->group()) {
        return {};
    }
    const QList<QAbstractButton*> buttons = radio->group()->buttons();
    return {buttons.begin(), buttons.end()};
}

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
        const QSignalBlocker blocker(group[index]);
        group[index]->setChecked(static_cast<int>(index) == position);
    }
    buttons->setExclusive(true);
}

bool DialogWindow::RouteKeyPress(QWidget* receiver, QKeyEvent* event) {
    if (receiver == window_.data() && window_->focusWidget()) {
        return false; // passed up from a control, which has been offered it already
    }
    const Qt::KeyboardModifiers held = event->modifiers();
    const unsigned modifiers = (held & Qt::AltModifier ? FALT : 0u) | (held & Qt::ControlModifier ? FCONTROL : 0u) |
                               (held & Qt::ShiftModifier ? FSHIFT : 0u);
    MSG msg{HandleOf(receiver), (held & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN, VirtualKeyOf(*event), 0,
            modifiers};
    // A key that ran a command types nothing: the toolkit has no key message of its own to hand
    // on without the character, so the key ends here.
    if (owner_.PreTranslateMessage(&msg) || msg.ranCommand) {
        return true;
    }
    if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !event->text().isEmpty()) {
        return true; // Alt with a character key is a system key: it never types into a control
    }
    if (const std::optional<unsigned char> typed = TypedCharacter(*event)) {
        MSG character{HandleOf(receiver), WM_CHAR, *typed, 0, modifiers};
        return owner_.PreTranslateMessage(&character) != FALSE;
    }
    return false;
}

void DialogWindow::RouteInputMethod(QWidget* receiver, QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        return;
    }
    QString kept;
    for (const char32_t character : committed.toUcs4()) {
        MSG typed{HandleOf(receiver), WM_CHAR, ToCp1252Char(character), 0, 0};
        if (!owner_.PreTranslateMessage(&typed)) {
            kept.append(QString::fromUcs4(&character, 1));
        }
    }
    if (kept != committed) {
        event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    }
}

void DialogWindow::RouteEnter() {
    auto* focused = qobject_cast<QPushButton*>(window_ ? window_->focusWidget() : nullptr);
    if (focused && focused->isEnabled() && focused->isVisible()) {
        focused->click();
        return;
    }
    for (QWidget* widget : controls_) {
        if (widget->property(kStyleProperty).toUInt() & kDefault) {
            // A disabled default button takes no Enter.
            if (widget->isEnabled()) {
                owner_.SendMessage(WM_COMMAND, WPARAM(ControlIdOf(widget)));
            }
            return;
        }
    }
}

void DialogWindow::RouteFirstShow() {
    // The focused control shows its focus from the first paint, not only after a key.
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    if (focusPending_) {
        focusPending_ = false;
        FocusFirstTabStop();
    }
}

void CDialog::Notify(int controlId, int code) {
    if (controlId == kNoControlId) {
        return;
    }
    WindowMessage message{WM_COMMAND, controlId, code, 0, 0};
    LRESULT result = 0;
    OnWndMsg(message, result);
}

CDialog* DialogOfWindow(const QWidget* window) {
    const auto* topLevel = dynamic_cast<const TopLevelWindow*>(window);
    return topLevel ? &topLevel->Dialog() : nullptr;
}

} // namespace ambrel::platform
