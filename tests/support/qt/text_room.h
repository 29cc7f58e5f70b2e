// Where a control on the Qt backend shows its text, and which texts of a window it cannot show
// whole: what the picture tests check in every look, and the test driver's answer on Qt.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/qt/qt_text.h"

namespace ambrel::test_support {

// The width a button gives its caption: a push button's face inside its frame, a check box's
// or radio button's room beside its mark.
inline int CaptionRoom(const QAbstractButton& button) {
    if (qobject_cast<const QPushButton*>(&button)) {
        return button.width() - 2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    return button.style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button)
        .width();
}

// The width a drop-down list's box shows its entry in, beside the drop-down button.
inline int EntryRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

// The width the style writes the text of item `row` in, within the item's cell of a list laid
// out in columns: what the check box and the margins leave.
inline int TextRoomInCell(const QListWidget& list, int row) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.rect = QRect(QPoint(0, 0), list.gridSize());
    option.features = QStyleOptionViewItem::HasDisplay;
    if (list.item(row)->flags() & Qt::ItemIsUserCheckable) {
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    }
    option.text = list.item(row)->text();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, &list) + 1;
    return list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list).width() - 2 * margin;
}

// The width a group box's frame leaves its caption: from where the style writes it to the
// frame's right edge.
inline int TitleRoom(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return box.width() - label.x();
}

// A tab cannot show its caption whole when the tab is narrower than the caption with the
// style's padding (an elided caption), or when it ends past the pages' far edge (the right one,
// the left one in a mirrored sheet, where the tabs run from the right): the sheet would then be
// wider than its pages, or the tab hidden behind the row's end.
inline bool TabIsCut(const QTabWidget& tabs, int index) {
    const QTabBar& bar = *tabs.tabBar();
    QString caption = bar.tabText(index);
    caption.remove(QLatin1Char('&'));
    const QRect tab = bar.tabRect(index);
    const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    const QWidget& page = *tabs.widget(index);
    const int frame = tabs.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &tabs);
    const bool pastTheEnd =
        tabs.isRightToLeft()
            ? bar.mapTo(&tabs, tab.topLeft()).x() < page.mapTo(&tabs, QPoint(0, 0)).x() - frame
            : bar.mapTo(&tabs, tab.topRight()).x() >= page.mapTo(&tabs, QPoint(page.width(), 0)).x() + frame;
    return bar.fontMetrics().horizontalAdvance(caption) + padding > tab.width() || pastTheEnd;
}

// A menu bar's item is cut when its place is empty (the toolkit moved it to the bar's extension),
// narrower than its text or past the window's right edge; a popup's item when its row is narrower
// than its text and its key name side by side.
inline bool MenuBarItemIsCut(const QMenuBar& bar, QAction& item, int width) {
    const QRect place = bar.actionGeometry(&item);
    const int edge = bar.parentWidget() ? bar.parentWidget()->width() : bar.width();
    return place.isEmpty() || place.width() < width || bar.mapToParent(place.topRight()).x() >= edge;
}
inline bool MenuItemIsCut(const QMenu& menu, QAction& item, int width) {
    const QRect place = menu.actionGeometry(&item);
    return place.isEmpty() || place.right() >= menu.width() || place.width() < width;
}

// The texts of the window's shown controls that do not fit where their control shows them, each
// as "kind \"text\"": one-line labels, button captions, group box titles, tab captions, the
// items of the menu bar and of its popups, the entries of drop-down lists and the items of lists
// laid out in columns (other lists scroll sideways).
inline std::vector<std::string> CutTexts(const QWidget& window) {
    std::vector<std::string> cut;
    const auto note = [&cut](const char* kind, const QString& text) {
        cut.push_back(std::string(kind) + " \"" + platform::Utf8Of(text) + "\"");
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty() && !label->text().contains(QLatin1Char('\n')) &&
            label->fontMetrics().horizontalAdvance(label->text()) > label->width()) {
            note("label", label->text());
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        if (button->isVisible() && button->fontMetrics().horizontalAdvance(caption) > CaptionRoom(*button)) {
            note("button", caption);
        }
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->isVisible() && box->fontMetrics().horizontalAdvance(box->title()) > TitleRoom(*box)) {
            note("group box", box->title());
        }
    }
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int tab = 0; tabs->isVisible() && tab < tabs->count(); ++tab) {
            if (TabIsCut(*tabs, tab)) {
                note("tab", tabs->tabBar()->tabText(tab));
            }
        }
    }
    if (QMenuBar* bar = window.findChild<QMenuBar*>(); bar && bar->isVisible()) {
        for (QAction* popup : bar->actions()) {
            QString title = popup->text();
            title.remove(QLatin1Char('&'));
            if (MenuBarItemIsCut(*bar, *popup, bar->fontMetrics().horizontalAdvance(title))) {
                note("menu item", popup->text());
            }
            QMenu* menu = popup->menu();
            if (!menu) {
                continue;
            }
            // Laid out as when it opens.
            menu->ensurePolished();
            menu->resize(menu->sizeHint());
            for (QAction* item : menu->actions()) {
                QString text = item->text();
                text.remove(QLatin1Char('&'));
                const QStringList parts = text.split(QLatin1Char('\t'));
                int width = 0;
                for (const QString& part : parts) width += menu->fontMetrics().horizontalAdvance(part);
                if (!item->isSeparator() && MenuItemIsCut(*menu, *item, width)) {
                    note("menu item", item->text());
                }
            }
        }
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        const int room = EntryRoom(*combo);
        for (int entry = 0; combo->isVisible() && entry < combo->count(); ++entry) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(entry)) > room) {
                note("drop-down list entry", combo->itemText(entry));
            }
        }
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        for (int row = 0; list->isVisible() && list->gridSize().isValid() && row < list->count(); ++row) {
            if (list->fontMetrics().horizontalAdvance(list->item(row)->text()) > TextRoomInCell(*list, row)) {
                note("list item", list->item(row)->text());
            }
        }
    }
    return cut;
}

} // namespace ambrel::test_support
