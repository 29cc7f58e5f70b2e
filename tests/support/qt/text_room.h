// Where a control on the Qt backend shows its text, and which texts of a window it cannot show
// whole: what the picture tests check in every look, and the test driver's answer on Qt.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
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

// The texts of the window's shown controls that do not fit where their control shows them, each
// as "kind \"text\"": one-line labels, button captions, the entries of drop-down lists and the
// items of lists laid out in columns (other lists scroll sideways).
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
