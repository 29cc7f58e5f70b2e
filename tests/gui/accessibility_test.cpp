// What a screen reader learns of the windows through the toolkit's accessibility
// interfaces: names and roles from the templates, hidden controls left out, menu items by
// their text, and the output box's settled result announced once per burst of typing.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>

#include <map>

#include "every_window.h"
#include "main_window_fixture.h"
#include "platform/qt/settled_text_announcer.h"
#include "res/resource_ids.h"
#include "platform/qt/handles.h"

namespace ambrel {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using test_support::ForEveryWindow;
using test_support::MainWindowTest;

// What reaches the desktop's accessibility bridge. Installed while the program starts, before
// any window exists, so the layer's own filter sits in front of it.
struct DeliveredText {
    // Compared by address and not dereferenced here, as the object may be gone by the time the
    // record is read.
    QObject* source;
    QAccessible::Event type;
    QString removed;
    QString inserted;
};
// Shared by the whole process and filled by RecordDelivery. A test that counts events has to clear
// it first, or it also counts those of earlier windows and of startup.
std::vector<DeliveredText> gDelivered;

// Keeps the text events and drops the rest. Only an update carries both texts in the record; a
// bare insertion or removal is stored with empty ones, so that it still raises the count and fails
// a test that expects a single update.
void RecordDelivery(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        gDelivered.push_back({event->object(), event->type(), update->textRemoved(), update->textInserted()});
    } else if (event->type() == QAccessible::TextInserted || event->type() == QAccessible::TextRemoved) {
        gDelivered.push_back({event->object(), event->type(), {}, {}});
    }
}
// The comma expression installs the handler for its effect and yields true, which gives a global
// whose initialization does the work before main runs. The previous handler is not kept, so
// recorded events are not passed on to it.
const bool gRecorderInstalled = (QAccessible::installUpdateHandler(&RecordDelivery), true);

// Copies the matching records in the order of delivery, so index 0 is the oldest. The copy does
// not grow when more events arrive; call again after waiting.
std::vector<DeliveredText> DeliveredFor(const QObject* box) {
    std::vector<DeliveredText> found;
    for (const DeliveredText& text : gDelivered) {
        if (text.source == box) {
            found.push_back(text);
        }
    }
    return found;
}

// The role a control of each kind has for assistive technology.
QAccessible::Role RoleOf(ControlKind kind) {
    // clang-format off
    static const std::map<ControlKind, QAccessible::Role> kRoles = {
        {ControlKind::Edit, QAccessible::EditableText},     {ControlKind::RichEdit, QAccessible::EditableText},
        {ControlKind::ComboBox, QAccessible::ComboBox},     {ControlKind::ListBox, QAccessible::List},
        {ControlKind::ListView, QAccessible::List},         {ControlKind::PushButton, QAccessible::Button},
        {ControlKind::CheckBox, QAccessible::CheckBox},     {ControlKind::RadioButton, QAccessible::RadioButton},
        {ControlKind::GroupBox, QAccessible::Grouping},     {ControlKind::Label, QAccessible::StaticText},
    };
    // clang-format on
    const auto found = kRoles.find(kind);
    // A kind missing from the table gives NoRole, so a new kind of control fails the role check
    // until it is added above.
    return found == kRoles.end() ? QAccessible::NoRole : found->second;
}

// Goes from an object back to its template by trying each control's widget in turn. Null means the
// object is not a control of the template itself, such as the window or a part inside a control.
const ControlTemplate* TemplateOf(const platform::CDialog& window, const QObject* object) {
    for (const ControlTemplate& control : window.GetTemplate().controls) {
        // Controls without an id cannot be looked up by it, so they are passed over before the
        // lookup.
        if (control.id != platform::kNoControlId && platform::DlgItemWidget(window, control.id) == object) {
            return &control;
        }
    }
    return nullptr;
}

// Every node under `node` as a screen reader walks it; the entries of lists, combo boxes and
// menus are not controls of the window and are not walked into.
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& nodes) {
    // The node is added before its role is looked at, so a list or combo box is itself checked
    // though its entries are not.
    nodes.push_back(node);
    switch (node->role()) {
    case QAccessible::List:
    case QAccessible::ComboBox:
    case QAccessible::MenuBar:
    case QAccessible::PageTabList:
        return;
    default:
        for (int i = 0; i < node->childCount(); ++i) {
            // An interface may report a child and still return null for it.
            if (QAccessibleInterface* child = node->child(i)) {
                Walk(child, nodes);
            }
        }
    }
}

TEST_F(MainWindowTest, EveryFocusableControlOfEveryWindowHasANameAndTheRoleOfItsKind) {
    Start();
    ForEveryWindow(*dialog, state, [](platform::CDialog& window, const std::string& name) {
        std::vector<QAccessibleInterface*> nodes;
        Walk(QAccessible::queryAccessibleInterface(platform::WidgetOf(window)), nodes);
        int focusable = 0;
        for (QAccessibleInterface* node : nodes) {
            const ControlTemplate* control = TemplateOf(window, node->object());
            // Focusable parts that have no template, and controls that cannot take the focus, are
            // outside this test: RoleOf knows only the kinds of template controls.
            if (!node->state().focusable || !control) {
                continue;
            }
            ++focusable;
            EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << name << " " << control->id;
            EXPECT_EQ(node->role(), RoleOf(control->kind)) << name << " " << control->id;
        }
        // Without this, a window whose walk found nothing would pass, as the loop above would have
        // checked nothing.
        EXPECT_GT(focusable, 0) << name;
    });
}

// Hidden controls are not there at all; the parts a control keeps hidden inside itself (a
// text box's unused scroll bars) are there only as invisible.
TEST_F(MainWindowTest, NoHiddenControlIsExposed) {
    Start();
    ForEveryWindow(*dialog, state, [](platform::CDialog& window, const std::string& name) {
        std::vector<QAccessibleInterface*> nodes;
        Walk(QAccessible::queryAccessibleInterface(platform::WidgetOf(window)), nodes);
        for (QAccessibleInterface* node : nodes) {
            // Null for nodes that do not stand for a widget; these count as not hidden below.
            const auto* widget = qobject_cast<QWidget*>(node->object());
            // isHidden tells whether the widget itself was hidden. A test for not being visible
            // would also be true for controls whose window is not shown.
            const bool hidden = widget && widget->isHidden();
            // A hidden node may still be an inner part of a control, so the failure needs both:
            // hidden, and listed in the template.
            EXPECT_FALSE(hidden && TemplateOf(window, widget)) << name << " " << platform::ControlIdOf(widget);
            EXPECT_TRUE(!hidden || node->state().invisible) << name << " " << node->role();
        }
        for (const ControlTemplate& control : window.GetTemplate().controls) {
            if (control.style & platform::kHidden) {
                QAccessibleInterface* hidden =
                    QAccessible::queryAccessibleInterface(platform::DlgItemWidget(window, control.id));
                // A hidden control can still be queried directly and knows its parent, but the
                // parent must not list it. The walk above goes from parent to child; this check
                // starts from the templates and so does not depend on what the walk reached.
                EXPECT_EQ(hidden->parent()->indexOfChild(hidden), -1) << name << " " << control.id;
            }
        }
    });
}

TEST_F(MainWindowTest, CaptionsNameTheirControlsWithoutMnemonicsOrPadding) {
    Start();
    ForEveryWindow(*dialog, state, [](platform::CDialog& window, const std::string& name) {
        for (QGroupBox* box : platform::WidgetOf(window)->findChildren<QGroupBox*>()) {
            const QString caption = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
            // Titles may be padded with blanks for their looks, and a screen reader should not get
            // the padding.
            EXPECT_EQ(caption, box->title().trimmed()) << name;
            EXPECT_FALSE(caption.isEmpty()) << name;
        }
        for (const ControlTemplate& control : window.GetTemplate().controls) {
            // These kinds show their caption on themselves. A text box or list has none and takes
            // its name from elsewhere, so it is left out.
            if (control.kind == ControlKind::PushButton || control.kind == ControlKind::CheckBox ||
                control.kind == ControlKind::RadioButton) {
                QString caption = QString::fromUtf8(control.text.data(), qsizetype(control.text.size()));
                // The ampersand only marks the mnemonic letter: "&Exit" is to be read as "Exit".
                caption.remove(QLatin1Char('&'));
                EXPECT_EQ(QAccessible::queryAccessibleInterface(platform::DlgItemWidget(window, control.id))
                              ->text(QAccessible::Name),
                          caption.trimmed())
                    << name << " " << control.id;
            }
        }
    });
}

TEST_F(MainWindowTest, TheInputBoxIsDescribedByItsToolTipAndTheOutputBoxIsReadOnly) {
    Start();
    QAccessibleInterface* inputBox = QAccessible::queryAccessibleInterface(input());
    QAccessibleInterface* outputBox = QAccessible::queryAccessibleInterface(output());
    EXPECT_EQ(inputBox->text(QAccessible::Name), QStringLiteral("INPUT"));
    const QString description = inputBox->text(QAccessible::Description);
    // Only the beginning is compared, so the rest of the tool tip can change without breaking the
    // test.
    EXPECT_TRUE(description.startsWith(QStringLiteral("Enter your value in the Input Box")));
    EXPECT_FALSE(inputBox->state().readOnly);
    EXPECT_EQ(outputBox->text(QAccessible::Name), QStringLiteral("OUTPUT"));
    EXPECT_TRUE(outputBox->state().readOnly);
    // Each box is tied to the label above it.
    for (QAccessibleInterface* box : {inputBox, outputBox}) {
        const auto labels = box->relations(QAccessible::Label);
        // Ends the test before first() is called on an empty list, and rules out a second label
        // for the same box.
        ASSERT_EQ(labels.size(), 1) << box->text(QAccessible::Name).toStdString();
        // Each relation is a pair of an interface and the kind of relation; the inner first is the
        // label's interface.
        EXPECT_EQ(labels.first().first->text(QAccessible::Name), box->text(QAccessible::Name));
    }
}

TEST_F(MainWindowTest, MenuItemsAreCalledByTheirTextWithTheirKeysAsShortcut) {
    struct Item {
        const char* menu;
        // Must match the action's text exactly, with its ampersand, tab and trailing blanks,
        // because MenuAction finds the item by it.
        const char* text;
        const char* name;
        // Comes from the part after the tab if there is one, otherwise from the mnemonic: "&Exit"
        // gives Alt+E. An item with neither has an empty shortcut.
        const char* shortcut;
    };
    const Item items[] = {
        {"&File", "&Exit", "Exit", "Alt+E"},
        {"&Options", "Copy output\tAlt+C", "Copy output", "Alt+C"},
        {"&Options", "Calculator\tAlt+L", "Calculator", "Alt+L"},
        {"&Options", "Preferences              ", "Preferences", ""},
        {"&Options", "Copy with Units\tCtrl+Shift+C", "Copy with Units", "Ctrl+Shift+C"},
        {"&Options", "Add to Favorites\tCtrl+D", "Add to Favorites", "Ctrl+D"},
        {"&Help", "Help", "Help", ""},
        {"&Help", "&About", "About", "Alt+A"},
    };
    Start();
    for (const Item& item : items) {
        QAction* action = MenuAction(QString::fromUtf8(item.menu), QString::fromUtf8(item.text));
        ASSERT_NE(action, nullptr) << item.text;
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(action);
        ASSERT_NE(entry, nullptr) << item.text;
        EXPECT_EQ(entry->role(), QAccessible::MenuItem) << item.text;
        EXPECT_EQ(entry->text(QAccessible::Name), QString::fromUtf8(item.name));
        EXPECT_EQ(entry->text(QAccessible::Accelerator), QString::fromUtf8(item.shortcut)) << item.text;
        const QStringList keys =
            entry->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        // Joining turns a single key into itself and an empty list into an empty string, so one
        // comparison serves items with and without a shortcut.
        EXPECT_EQ(keys.join(QString()), QString::fromUtf8(item.shortcut)) << item.text;
        // The menu reaches the item through its own interface.
        QAccessibleInterface* menu = entry->parent();
        ASSERT_NE(menu, nullptr) << item.text;
        EXPECT_EQ(menu->child(menu->indexOfChild(entry)), entry) << item.text;
    }
}

TEST_F(MainWindowTest, PressingAMenuItemThroughItsInterfaceRunsItsCommand) {
    Start();
    TypeInput("/8");
    // Emptied first, so that text left by an earlier test cannot pass for the copied result.
    QApplication::clipboard()->clear();
    QAction* copy = MenuAction(QStringLiteral("&Options"), QStringLiteral("Copy output\tAlt+C"));
    ASSERT_NE(copy, nullptr);
    QAccessible::queryAccessibleInterface(copy)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(QApplication::clipboard()->text(), output()->text());
}

TEST_F(MainWindowTest, TypingAnnouncesTheSettledResultOnceFromTheLastAnnouncedOne) {
    ASSERT_TRUE(gRecorderInstalled);
    Start();
    // Taken before typing, because the announcement must name the text that was last settled, not
    // one shown for a moment during the burst.
    const QString shown = output()->text();
    gDelivered.clear();
    TypeInput("2345");
    // Waits while events are processed and goes on as soon as something arrives. Ten settling
    // times are the upper limit, which leaves room for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !DeliveredFor(output()).empty(); }, 10 * platform::kSettleMilliseconds));
    std::vector<DeliveredText> delivered = DeliveredFor(output());
    // Four characters change the output along the way, yet one event is allowed. A second one here
    // would mean that intermediate results are read aloud.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].type, QAccessible::TextUpdated);
    EXPECT_EQ(delivered[0].removed, shown);
    EXPECT_EQ(delivered[0].inserted, output()->text());
    // Kept now because the next burst replaces the text in the box.
    const QString first = output()->text();

    TypeInput("/8");
    // The records are not cleared between the bursts, so the wait is for more than the one already
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return DeliveredFor(output()).size() > 1; }, 10 * platform::kSettleMilliseconds));
    delivered = DeliveredFor(output());
    ASSERT_EQ(delivered.size(), 2u);
    // The second announcement has to start where the first ended, so that the listener's picture
    // of the text has no gap.
    EXPECT_EQ(delivered[1].removed, first);
    EXPECT_EQ(delivered[1].inserted, output()->text());
    // Makes sure that the second burst really changed the result; with equal texts the checks
    // above would say little.
    EXPECT_NE(delivered[1].inserted, first);
}

} // namespace
} // namespace ambrel
