#include "platform/dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QShowEvent>
#include <QRadioButton>

#include "platform/accessibility.h"
#include "platform/control_factory.h"
#include "platform/control_properties.h"
#include "platform/cp1252.h"
#include "platform/ddx.h"
#include "platform/dialog_style.h"
#include "platform/dialog_units.h"
#include "platform/keys.h"
#include "platform/radio_group.h"
#include "platform/window_frame.h"
#include "platform/winapp.h"

namespace ambrel::platform {
namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The top-level window: hands Enter, Escape and the close request to its CDialog.
class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& owner, QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), owner_(owner) {}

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
            owner_.SendMessage(WM_COMMAND, IDCANCEL);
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
        owner_.RouteCloseRequest();
        // The window closes only when its handler ended it.
        if (isVisible()) {
            event->ignore();
        }
    }

private:
    CDialog& owner_;
};

} // namespace

// Offers every key press addressed to the dialog's controls to PreTranslateMessage, and
// turns the clicks and focus changes the templates ask for into notifications.
class CDialog::KeyRouter : public QObject {
public:
    explicit KeyRouter(CDialog& owner) : owner_(owner) {}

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
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()) &&
                qobject_cast<QLabel*>(widget)) {
                owner_.Notify(ControlIdOf(widget), STN_CLICKED);
            }
            return false;
        case QEvent::FocusIn:
            if (qobject_cast<QListWidget*>(widget)) {
                owner_.Notify(ControlIdOf(widget), NM_SETFOCUS);
            }
            return false;
        default:
            return false;
        }
    }

private:
    CDialog& owner_;
};

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent) : template_(dialogTemplate), parent_(parent) {}

CDialog::~CDialog() { DeleteWindow(); }

void CDialog::DeleteWindow() {
    keyRouter_.reset();
    delete window_.data();
    controls_.clear();
    controlsById_.clear();
    radioGroups_.clear();
}

int CDialog::DoModal() {
    if (!Create()) {
        return -1;
    }
    auto* dialog = static_cast<QDialog*>(window_.data());
    if (dialog->isVisible()) {
        dialog->activateWindow(); // shown by OnInitDialog: the modal run's show changes nothing
    }
    if (modalResult_ < 0) {
        dialog->exec();
    }
    // The owner takes the focus back, as on the original platform, also where no window
    // manager hands it over: the keyboard, and a screen reader, return to where the user was.
    const QPointer<QWidget> owner = dialog->parentWidget();
    DeleteWindow();
    if (owner && owner->isVisible()) {
        owner->activateWindow();
    }
    return modalResult_;
}

BOOL CDialog::Create() {
    if (window_) {
        return FALSE;
    }
    CWnd* owner = parent_ ? parent_ : AfxGetMainWnd();
    QWidget* ownerWidget = owner && owner != this ? owner->GetSafeHwnd() : nullptr;
    return Build(ownerWidget, false);
}

BOOL CDialog::CreateAsChild(QWidget* parent) {
    if (window_) {
        return FALSE;
    }
    return Build(parent, true);
}

BOOL CDialog::Build(QWidget* parentWidget, bool child) {
    UseDialogStyle();
    InstallAccessibility();
    const QFont font = ResolveTemplateFont(template_.fontName, template_.pointSize);
    const DialogUnits units(font);
    const QSize clientSize = units.ToPixels(0, 0, template_.cx, template_.cy).size();

    if (child) {
        window_ = new QWidget(parentWidget);
    } else {
        // The converter's own window is a normal window (it shows in the task bar); the
        // others are dialogs over their owner.
        // The converter's own window is a normal window (it shows in the task bar); the
        // others are dialogs over their owner.
        window_ = new DialogWindow(*this, parentWidget,
                                   FrameFlags(template_.minimizeBox ? Qt::Window : Qt::Dialog, template_.minimizeBox));
        if (!template_.minimizeBox) {
            KeepFromMinimising(window_.data());
        }
        window_->setWindowTitle(Utf8(template_.caption));
    }
    m_hWnd = window_.data();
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
    focusPending_ = OnInitDialog() != FALSE;
    // A window that OnInitDialog has shown itself had its first show already.
    if (focusPending_ && (child || window_->isVisible())) {
        FocusFirstTabStop();
        focusPending_ = false;
    }
    return TRUE;
}

void CDialog::BuildMenu(const MenuTemplate& menu, QWidget* window) {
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
                             [this, command] { SendMessage(WM_COMMAND, WPARAM(command)); });
        }
    }
    bar->setGeometry(0, 0, window->width(), bar->sizeHint().height());
    bar->adjustSize();
}

void CDialog::BuildControls(QWidget* client) {
    const DialogUnits units(client->font());
    QButtonGroup* group = nullptr;
    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& control : template_.controls) {
        const QRect rect = units.ToPixels(control.x, control.y, control.cx, control.cy);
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

void CDialog::AddControl(const ControlTemplate& control, QWidget* widget) {
    controls_.push_back(widget);
    if (control.id != kNoControlId) {
        controlsById_[control.id] = widget;
    }
    widget->installEventFilter(keyRouter_.get());
    ConnectNotifications(control, widget);
}

void CDialog::ConnectNotifications(const ControlTemplate& control, QWidget* widget) {
    const int id = control.id;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, widget, [this, id] { Notify(id, BN_CLICKED); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QObject::connect(combo, &QComboBox::activated, widget, [this, id] { Notify(id, CBN_SELCHANGE); });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (control.kind == ControlKind::ListBox && (control.style & kNotify)) {
            QObject::connect(list, &QListWidget::itemSelectionChanged, widget,
                             [this, id] { Notify(id, LBN_SELCHANGE); });
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(edit, &QLineEdit::textChanged, widget, [this, id] {
            Notify(id, EN_UPDATE);
            Notify(id, EN_CHANGE);
        });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, widget, [this, id] {
            Notify(id, EN_UPDATE);
            Notify(id, EN_CHANGE);
        });
    }
}

void CDialog::FocusFirstTabStop() {
    for (QWidget* widget : controls_) {
        if (widget->focusPolicy() == Qt::StrongFocus && widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::EndDialog(int result) {
    modalResult_ = result;
    if (auto* dialog = qobject_cast<QDialog*>(window_.data())) {
        dialog->done(result);
    }
}

void CDialog::DestroyWindow() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto found = controlsById_.find(id);
    return found == controlsById_.end() ? nullptr : found->second;
}

std::vector<QWidget*> CDialog::RadioGroup(int firstId) const {
    QWidget* first = GetDlgItem(firstId);
    auto* radio = qobject_cast<QRadioButton*>(first);
    if (!radio || !radio->group()) {
        return {};
    }
    std::vector<QWidget*> buttons;
    for (QWidget* widget : controls_) {
        auto* candidate = qobject_cast<QRadioButton*>(widget);
        if (candidate && candidate->group() == radio->group()) {
            buttons.push_back(widget);
        }
    }
    return buttons;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { OnCancel(); }

BOOL CDialog::PreTranslateMessage(MSG*) { return FALSE; }

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    if (message.message != WM_COMMAND) {
        return false;
    }
    if (message.code == 0 && message.id == IDOK) {
        OnOK();
        return true;
    }
    if (message.code == 0 && message.id == IDCANCEL) {
        OnCancel();
        return true;
    }
    // Commands no window handles go on to the application object.
    CWinApp* app = AfxGetApp();
    if (message.code == 0 && app && app->OnCmdMsg(message.id)) {
        result = 0;
        return true;
    }
    return false;
}

bool CDialog::RouteKeyPress(QWidget* receiver, QKeyEvent* event) {
    if (receiver == window_.data() && window_->focusWidget()) {
        return false; // passed up from a control, which has been offered it already
    }
    const Qt::KeyboardModifiers held = event->modifiers();
    const unsigned modifiers = (held & Qt::AltModifier ? FALT : 0u) | (held & Qt::ControlModifier ? FCONTROL : 0u) |
                               (held & Qt::ShiftModifier ? FSHIFT : 0u);
    MSG msg{receiver, (held & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN, VirtualKeyOf(*event), 0, modifiers};
    if (PreTranslateMessage(&msg)) {
        return true;
    }
    if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !event->text().isEmpty()) {
        return true; // Alt with a character key is a system key: it never types into a control
    }
    if (const std::optional<unsigned char> typed = TypedCharacter(*event)) {
        MSG character{receiver, WM_CHAR, *typed, 0, modifiers};
        return PreTranslateMessage(&character) != FALSE;
    }
    return false;
}

void CDialog::RouteInputMethod(QWidget* receiver, QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        return;
    }
    QString kept;
    for (const char32_t character : committed.toUcs4()) {
        MSG typed{receiver, WM_CHAR, ToCp1252Char(character), 0, 0};
        if (!PreTranslateMessage(&typed)) {
            kept.append(QString::fromUcs4(&character, 1));
        }
    }
    if (kept != committed) {
        event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    }
}

void CDialog::RouteEnter() {
    auto* focused = qobject_cast<QPushButton*>(window_ ? window_->focusWidget() : nullptr);
    if (focused && focused->isEnabled() && focused->isVisible()) {
        focused->click();
        return;
    }
    for (QWidget* widget : controls_) {
        if (widget->property(kStyleProperty).toUInt() & kDefault) {
            // A disabled default button takes no Enter.
            if (widget->isEnabled()) {
                SendMessage(WM_COMMAND, WPARAM(ControlIdOf(widget)));
            }
            return;
        }
    }
}

void CDialog::RouteCloseRequest() { OnClose(); }

void CDialog::RouteFirstShow() {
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

} // namespace ambrel::platform
