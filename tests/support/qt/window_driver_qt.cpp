// The test driver's user actions on the Qt backend: QTest's synthetic keys and clicks on the
// control's widget.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"
#include "platform/resource_templates.h"
#include "tests/support/qt/text_room.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {
namespace {

// Callers must check for null: EXPECT_NE records the failure but lets the test run on, as
// ASSERT_NE cannot be used in a function that returns a value.
QWidget* ControlWidget(const platform::CDialog& window, int id) {
    QWidget* widget = platform::DlgItemWidget(window, id);
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
}

Qt::Key QtKeyOf(platform::UINT key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return static_cast<Qt::Key>(key);
    }
    switch (key) {
    case platform::VK_BACK:
        return Qt::Key_Backspace;
    case platform::VK_TAB:
        return Qt::Key_Tab;
    case platform::VK_RETURN:
        return Qt::Key_Return;
    case platform::VK_ESCAPE:
        return Qt::Key_Escape;
    case platform::VK_DELETE:
        return Qt::Key_Delete;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    default:
        ADD_FAILURE() << "the driver knows no key " << key;
        return Qt::Key_unknown;
    }
}

// Flags combine, so FCONTROL | FSHIFT holds both keys; 0 holds none.
Qt::KeyboardModifiers QtModifiersOf(unsigned modifiers) {
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::AltModifier, (modifiers & platform::FALT) != 0);
    held.setFlag(Qt::ControlModifier, (modifiers & platform::FCONTROL) != 0);
    held.setFlag(Qt::ShiftModifier, (modifiers & platform::FSHIFT) != 0);
    return held;
}

// The action of the item `text` among `actions`; the test fails without one.
QAction* ActionOf(const QList<QAction*>& actions, std::string_view text) {
    const QString wanted = platform::QStringOf(text);
    for (QAction* action : actions) {
        if (!action->isSeparator() && action->text() == wanted) {
            return action;
        }
    }
    ADD_FAILURE() << "no menu item \"" << text << "\"";
    return nullptr;
}

// Opens the menus along `path` as a user does, each announced before it shows (a submenu the
// window fills is filled then); the action of the last item, nullptr when one is missing.
QAction* OpenAlong(const platform::CDialog& window, std::initializer_list<std::string_view> path) {
    QWidget* widget = platform::WidgetOf(window);
    auto* bar = widget ? widget->findChild<QMenuBar*>() : nullptr;
    if (!bar) {
        ADD_FAILURE() << "the window has no menu";
        return nullptr;
    }
    QList<QAction*> actions = bar->actions();
    QAction* action = nullptr;
    for (std::string_view text : path) {
        if (action) {
            if (!action->menu()) {
                ADD_FAILURE() << "menu item \"" << action->text().toStdString() << "\" opens no menu";
                return nullptr;
            }
            emit action->menu()->aboutToShow();
            actions = action->menu()->actions();
        }
        action = ActionOf(actions, text);
        if (!action) {
            return nullptr;
        }
    }
    return action;
}

// Where a list's style draws the check indicator of an item: the item's own style option, as
// the list's delegate makes it to draw the item and to hit-test a click.
class ItemOption : public QStyledItemDelegate {
public:
    static QRect CheckBoxOf(const QListWidget& list, const QModelIndex& index) {
        QStyleOptionViewItem option;
        option.initFrom(list.viewport());
        option.rect = list.visualRect(index);
        option.font = list.font();
        option.decorationSize = list.iconSize();
        ItemOption().initStyleOption(&option, index);
        if (!(option.features & QStyleOptionViewItem::HasCheckIndicator)) {
            return {};
        }
        return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    }
};

// The timer looking for a modal window an action awaits, while one does.
QPointer<QTimer> gAwaited;

// An action awaiting a modal window that never came ends with its test: it must not run on a
// window of a later one.
class ForgetAwaitedModal : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { delete gAwaited; }
};

QTabWidget* TabsOf(const platform::CPropertySheet& sheet) {
    return static_cast<QTabWidget*>(platform::WidgetOf(sheet.GetTabControl()));
}

} // namespace

struct Desktop::State {
    explicit State(int& argc, char** argv) : application(argc, argv) {}
    QApplication application;
};

Desktop::Desktop(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    state_ = std::make_unique<State>(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetAwaitedModal);
}

Desktop::~Desktop() = default;

bool ShowAndActivate(platform::CWnd& window) {
    QWidget* widget = platform::WidgetOf(window);
    if (!widget) {
        return false;
    }
    widget->show();
    widget->activateWindow();
    // Under a window manager the focus comes some time after the request, and
    // QTest::qWaitForWindowActive counts a dialog as active while its owner still has it.
    return QTest::qWaitFor([widget] { return QApplication::activeWindow() == widget; });
}

std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

void WhenModalOpens(std::function<void(platform::CDialog& window)> act) {
    if (gAwaited) {
        ADD_FAILURE() << "a modal window is still awaited";
        delete gAwaited;
    }
    // Looked for now and then from the event loop, which the modal run keeps turning; not
    // waited for here, as the action that opens the window comes after this call.
    auto* timer = new QTimer;
    gAwaited = timer;
    const QDeadlineTimer deadline(10000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        platform::CDialog* dialog =
            modal && QApplication::activeWindow() == modal ? platform::DialogOfWindow(modal) : nullptr;
        if (!dialog && !deadline.hasExpired()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        gAwaited = nullptr;
        if (!dialog) {
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        act(*dialog);
    });
    timer->start(10);
}

void WindowDriver::Type(int id, std::string_view text) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        widget->setFocus();
        for (const char32_t character : platform::QStringOf(text).toUcs4()) {
            if (character < 0x80) {
                QTest::keyClick(widget, static_cast<char>(character)); // a key of its own
            } else {
                // A key of another layout, as far as the test library goes: only its text.
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                                    Qt::NoModifier);
            }
        }
    }
}

void WindowDriver::Retype(int id, std::string_view text) {
    // Navigation keys pass every key filter; Ctrl+A would type a character some boxes drop.
    Press(id, VK_HOME);
    // The caret is at the start now, so this selects up to the end and Delete removes it all. An
    // empty text then leaves the box empty.
    Press(id, VK_END, platform::FSHIFT);
    Press(id, platform::VK_DELETE);
    Type(id, text);
}

// Without a position, QTest clicks the middle of the widget.
void WindowDriver::Click(int id) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        QTest::mouseClick(widget, Qt::LeftButton);
    }
}

void WindowDriver::DoubleClick(int id) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        // As a mouse reports it: press, release, the second press as a double click, release.
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::mouseDClick(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton);
    }
}

ScreenRect WindowDriver::PlaceOnScreen(int id) const {
    const QWidget* widget = ControlWidget(window_, id);
    if (!widget) {
        ADD_FAILURE() << "no control " << id;
        return {};
    }
    const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return {place.left(), place.top(), place.right() + 1, place.bottom() + 1};
}

bool WindowDriver::ReadsLeftToRight(int id) const {
    const QWidget* widget = ControlWidget(window_, id);
    return widget && widget->layoutDirection() == Qt::LeftToRight;
}

// An unknown id returns false but also records a failure, so a check for no focus cannot pass
// through a mistyped id.
bool WindowDriver::HasFocus(int id) const {
    const QWidget* widget = ControlWidget(window_, id);
    return widget && widget->hasFocus();
}

void WindowDriver::Press(int id, platform::UINT key, unsigned modifiers) {
    if (QWidget* widget = ControlWidget(window_, id)) {
        widget->setFocus();
        QTest::keyClick(widget, QtKeyOf(key), QtModifiersOf(modifiers));
    }
}

void WindowDriver::PressOnFocus(platform::UINT key, unsigned modifiers) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "no control has the focus";
    QTest::keyClick(focused, QtKeyOf(key), QtModifiersOf(modifiers));
}

int WindowDriver::Focused() const {
    const QWidget* focused = QApplication::focusWidget();
    const QWidget* window = platform::WidgetOf(window_);
    return focused && window && window->isAncestorOf(focused) ? platform::ControlIdOf(focused) : platform::kNoControlId;
}

void WindowDriver::ClickEntry(int id, std::string_view entry) {
    auto* list = qobject_cast<QListWidget*>(ControlWidget(window_, id));
    ASSERT_NE(list, nullptr) << "control " << id << " is no list";
    const QList<QListWidgetItem*> found = list->findItems(platform::QStringOf(entry), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no entry \"" << entry << "\" in control " << id;
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void WindowDriver::ClickCheckBox(int id, std::string_view entry) {
    ASSERT_EQ(KindOf(id), platform::ControlKind::ListView) << "control " << id << " is no list view";
    auto* list = qobject_cast<QListWidget*>(ControlWidget(window_, id));
    ASSERT_NE(list, nullptr) << "control " << id << " is no list";
    const QList<QListWidgetItem*> found = list->findItems(platform::QStringOf(entry), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no item \"" << entry << "\" in control " << id;
    list->scrollToItem(found.first());
    // The box is where the list's style draws the item's check indicator.
    const QRect box = ItemOption::CheckBoxOf(*list, list->indexFromItem(found.first()));
    ASSERT_TRUE(box.isValid()) << "item \"" << entry << "\" of control " << id << " shows no check box";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

void WindowDriver::ChooseMenu(std::initializer_list<std::string_view> path) {
    QAction* action = OpenAlong(window_, path);
    if (!action) {
        return;
    }
    ASSERT_TRUE(action->isEnabled()) << "menu item \"" << action->text().toStdString() << "\" is disabled";
    action->trigger();
    QApplication::processEvents();
}

bool WindowDriver::MenuIsActive() const {
    QWidget* widget = platform::WidgetOf(window_);
    const auto* bar = widget ? widget->findChild<QMenuBar*>() : nullptr;
    // Armed for the keyboard, the bar has the focus (and a title highlighted).
    return QApplication::activePopupWidget() || (bar && (bar->activeAction() || bar->hasFocus()));
}

std::vector<MenuEntry> WindowDriver::MenuEntries(std::initializer_list<std::string_view> path) const {
    std::vector<MenuEntry> entries;
    QAction* action = OpenAlong(window_, path);
    if (!action || !action->menu()) {
        ADD_FAILURE() << "no menu there";
        return entries;
    }
    emit action->menu()->aboutToShow();
    for (const QAction* item : action->menu()->actions()) {
        entries.push_back(item->isSeparator() ? MenuEntry{"", false}
                                              : MenuEntry{platform::Utf8Of(item->text()), item->isEnabled()});
    }
    return entries;
}

void WindowDriver::RequestClose() {
    if (QWidget* widget = platform::WidgetOf(window_)) {
        widget->close();
    }
}

void SheetDriver::ClickTab(int index) {
    QTabBar* bar = TabsOf(sheet_)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void SheetDriver::PressOnTabs(platform::UINT key, unsigned modifiers) {
    QTabBar* bar = TabsOf(sheet_)->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, QtKeyOf(key), QtModifiersOf(modifiers));
}

std::vector<platform::CString> SheetDriver::Tabs() const {
    std::vector<platform::CString> captions;
    const QTabWidget* tabs = TabsOf(sheet_);
    for (int index = 0; index < tabs->count(); ++index) {
        captions.push_back(platform::Utf8Of(tabs->tabText(index)));
    }
    return captions;
}

int SheetDriver::CurrentTab() const { return TabsOf(sheet_)->currentIndex(); }

bool SheetDriver::TabsHaveFocus() const { return TabsOf(sheet_)->tabBar()->hasFocus(); }

std::vector<std::string> WindowDriver::Captions() const {
    std::vector<std::string> captions;
    const QWidget* widget = platform::WidgetOf(window_);
    EXPECT_NE(widget, nullptr);
    if (!widget) {
        return captions;
    }
    const auto add = [&captions](const QWidget* control, const QString& text) {
        if (control->isVisible() && !text.isEmpty()) {
            captions.push_back(platform::Utf8Of(text));
        }
    };
    for (const QLabel* label : widget->findChildren<QLabel*>()) add(label, label->text());
    for (const QAbstractButton* button : widget->findChildren<QAbstractButton*>()) add(button, button->text());
    for (const QGroupBox* box : widget->findChildren<QGroupBox*>()) add(box, box->title());
    return captions;
}

std::vector<std::string> WindowDriver::CutTexts() const {
    const QWidget* widget = platform::WidgetOf(window_);
    EXPECT_NE(widget, nullptr);
    return widget ? test_support::CutTexts(*widget) : std::vector<std::string>{};
}

} // namespace ambrel::test_support
