/*
 * Carries out the Windows-style control calls on the Qt widgets behind the window handles. A call
 * finds its widget afresh from m_hWnd and, where the widget's class matters, casts it only when
 * the recorded kind fits; otherwise it does nothing or gives an empty answer. Combo boxes and list
 * boxes share one path through Entries, a short-lived wrapper that also keeps the widget's signals
 * blocked while it exists. List views work on the list widget directly and need their check-box
 * style set before items go in. Text enters as UTF-8 and is held by the widgets as QString.
 */
#include "platform/controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/contrast.h"
#include "platform/qt/colours.h"
#include "platform/qt/control_properties.h"
#include "platform/qt/graphics.h"
#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"
#include "platform/dialog_template.h"
#include "text/collation.h"

namespace ambrel::platform {
namespace {

// A list view's item fills its cell: the first row stands clear of the top border, and a name
// wider than its column ends with an ellipsis instead of running into the next one.
class ColumnCellDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's parent too, so the delegate is deleted with it and list_ does not
    // outlive the list.
    explicit ColumnCellDelegate(QListView* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Read at each call, so a later change of the grid needs no new delegate. Without a grid
        // the size is invalid and the item's natural size is used.
        const QSize cell = list_->gridSize();
        return cell.isValid() ? cell : QStyledItemDelegate::sizeHint(option, index);
    }

private:
    QListView* list_;
};

// The target's widget when it is of `kind`; nullptr otherwise.
template <class Widget>
Widget* As(const HandleTarget& target, WidgetKind kind) {
    // The kind is all that guards this static_cast: Widget must be the class recorded under that
    // kind or a base of it, as QAbstractButton is for the various buttons.
    return target.kind == kind ? static_cast<Widget*>(target.widget) : nullptr;
}

template <class Widget>
Widget* As(HWND handle, WidgetKind kind) {
    return As<Widget>(TargetOf(handle), kind);
}

// A widget without the style property reads as 0, hence unsorted. The widget itself must not be
// null.
bool IsSorted(const QWidget* widget) { return (widget->property(kStyleProperty).toUInt() & kSorted) != 0; }

// The entries of either kind of list, behind one face.
class Entries {
public:
    // At most one of the two pointers is set. For a target of another kind both stay null, and
    // valid() tells the callers to stop.
    explicit Entries(const HandleTarget& target)
        : combo_(As<QComboBox>(target, WidgetKind::ComboBox)),
          list_(As<QListWidget>(target, WidgetKind::ListWidget)),
          blocker_(target.widget) {}

    bool valid() const { return combo_ || list_; }
    int count() const { return combo_ ? combo_->count() : list_ ? list_->count() : 0; }
    // Needs valid() and an index in range: the list branch dereferences the item without a check,
    // so the callers test both first.
    QString text(int index) const { return combo_ ? combo_->itemText(index) : list_->item(index)->text(); }
    void insert(int index, const QString& text) {
        if (combo_) {
            // A combo box selects the first entry added to it; ours keep no selection.
            const bool unselected = combo_->currentIndex() < 0;
            combo_->insertItem(index, text);
            // With an entry already selected nothing is put back: Qt keeps that entry selected
            // even when the new one lands above it and shifts its index.
            if (unselected) {
                combo_->setCurrentIndex(-1);
            }
        } else {
            list_->insertItem(index, text);
        }
    }
    void remove(int index) {
        if (combo_) {
            // Deleting the selected entry leaves no selection rather than moving it.
            const bool wasSelected = combo_->currentIndex() == index;
            combo_->removeItem(index);
            if (wasSelected) {
                combo_->setCurrentIndex(-1);
            }
        } else {
            // takeItem only detaches the item and hands over its ownership, so it has to be
            // deleted here.
            delete list_->takeItem(index);
        }
    }
    void clear() {
        if (combo_) {
            combo_->clear();
        } else {
            list_->clear();
        }
    }
    int selected() const {
        if (combo_) {
            return combo_->currentIndex();
        }
        // Asks for the selection, not the current row: in Qt the current row is only where the
        // focus mark is, and it can be set while nothing is selected.
        const QList<QListWidgetItem*> items = list_->selectedItems();
        return items.isEmpty() ? -1 : list_->row(items.first());
    }
    void select(int index) {
        if (combo_) {
            combo_->setCurrentIndex(index);
        } else if (index < 0) {
            // Clearing the selection alone would leave the current row in place, so that is reset
            // as well.
            list_->clearSelection();
            list_->setCurrentRow(-1, QItemSelectionModel::Clear);
        } else {
            list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
    }

private:
    QComboBox* combo_;
    QListWidget* list_;
    QSignalBlocker blocker_; // programmatic changes notify nobody
};

} // namespace

void CStatic::SetCursor(HCURSOR cursor) {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setCursor(CursorOf(cursor));
    }
}

void CStatic::SetLinkColor(COLORREF wanted) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) {
        return;
    }
    QPalette palette = widget->palette();
    // Each group is measured against its own window background, as the two may differ. The
    // disabled group is left out, so a disabled link keeps the palette's own text colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText,
                         QColorOf(ReadableTextColour(wanted, ColorRefOf(palette.color(group, QPalette::Window)),
                                                     ColorRefOf(palette.color(group, QPalette::Link)))));
    }
    widget->setPalette(palette);
}

int CButton::GetCheck() const {
    auto* button = As<QAbstractButton>(m_hWnd, WidgetKind::Button);
    return button && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int check) {
    if (auto* button = As<QAbstractButton>(m_hWnd, WidgetKind::Button)) {
        // Keeps handlers connected to the button from taking the program's change for a click by
        // the user.
        const QSignalBlocker blocker(button);
        button->setChecked(check != 0);
    }
}

// Selects from start up to, not including, end; a negative end means the end of the text. Both are
// clamped: in a text of 5 characters, (2, -1) selects the last 3, and (9, 9) selects nothing and
// leaves the caret at 5.
void CEdit::SetSel(int start, int end) {
    const HandleTarget target = TargetOf(m_hWnd);
    if (auto* edit = As<QLineEdit>(target, WidgetKind::LineEdit)) {
        const int length = int(edit->text().size());
        const int from = std::clamp(start, 0, length);
        const int to = end < 0 ? length : std::clamp(end, 0, length);
        edit->setSelection(from, to - from);
    } else if (auto* plain = As<QPlainTextEdit>(target, WidgetKind::PlainTextEdit)) {
        QTextCursor cursor = plain->textCursor();
        // Qt counts the closing paragraph mark as a character even in an empty document; without
        // the -1, the clamp would let through a position past the last valid one.
        const int length = plain->document()->characterCount() - 1;
        cursor.setPosition(std::clamp(start, 0, length));
        // The first setPosition moved the anchor along with the caret; KeepAnchor leaves the
        // anchor there and so spans the selection. The cursor is a copy, and the box shows the
        // change only after setTextCursor.
        cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
        plain->ensureCursorVisible();
    }
}

void CEdit::Copy() {
    const HandleTarget target = TargetOf(m_hWnd);
    if (auto* edit = As<QLineEdit>(target, WidgetKind::LineEdit)) {
        edit->copy();
    } else if (auto* plain = As<QPlainTextEdit>(target, WidgetKind::PlainTextEdit)) {
        plain->copy();
    }
}

void CEdit::Paste() {
    const HandleTarget target = TargetOf(m_hWnd);
    if (auto* edit = As<QLineEdit>(target, WidgetKind::LineEdit)) {
        edit->paste();
    } else if (auto* plain = As<QPlainTextEdit>(target, WidgetKind::PlainTextEdit)) {
        plain->paste();
    }
}

// Both insert calls delete the selected text first; with nothing selected the text goes in at the
// caret. Signals are not blocked here, so listeners to text changes hear of it, unlike with the
// list calls.
void CEdit::ReplaceSel(std::string_view text) {
    const HandleTarget target = TargetOf(m_hWnd);
    if (auto* edit = As<QLineEdit>(target, WidgetKind::LineEdit)) {
        edit->insert(QStringOf(text));
    } else if (auto* plain = As<QPlainTextEdit>(target, WidgetKind::PlainTextEdit)) {
        plain->insertPlainText(QStringOf(text));
    }
}

// Changes only the flag. The palette that the control factory chose from the template's style
// stays as it is.
void CEdit::SetReadOnly(BOOL readOnly) {
    const HandleTarget target = TargetOf(m_hWnd);
    if (auto* edit = As<QLineEdit>(target, WidgetKind::LineEdit)) {
        edit->setReadOnly(readOnly != FALSE);
    } else if (auto* plain = As<QPlainTextEdit>(target, WidgetKind::PlainTextEdit)) {
        plain->setReadOnly(readOnly != FALSE);
    }
}

int CListEntries::GetCount() const {
    const Entries entries(TargetOf(m_hWnd));
    return entries.count();
}

int CListEntries::GetCurSel() const {
    const Entries entries(TargetOf(m_hWnd));
    return entries.valid() ? entries.selected() : -1;
}

// An index out of range clears the selection and returns -1, so -1 comes back both from clearing
// on purpose and from a wrong index.
int CListEntries::SetCurSel(int index) {
    Entries entries(TargetOf(m_hWnd));
    if (!entries.valid()) {
        return -1;
    }
    const bool exists = index >= 0 && index < entries.count();
    entries.select(exists ? index : -1);
    return exists ? index : -1;
}

int CListEntries::AddString(std::string_view text) {
    Entries entries(TargetOf(m_hWnd));
    if (!entries.valid()) {
        return -1;
    }
    // Unsorted lists append. In a sorted one the entry may land anywhere and push later entries
    // down, so callers must use the returned index and not rely on ones they kept from before.
    int index = entries.count();
    if (IsSorted(WidgetOf(m_hWnd))) {
        // The program's own order, never the toolkit's or the locale's.
        index = SortedPosition(entries.count(), text, [&entries](int entry) { return Utf8Of(entries.text(entry)); });
    }
    entries.insert(index, QStringOf(text));
    return index;
}

// Puts the entry exactly where asked, even in a sorted list. With 3 entries, -1 and 3 both append
// at 3, while 4 is refused with -1.
int CListEntries::InsertString(int index, std::string_view text) {
    Entries entries(TargetOf(m_hWnd));
    if (!entries.valid() || index > entries.count()) {
        return -1;
    }
    const int at = index < 0 ? entries.count() : index;
    entries.insert(at, QStringOf(text));
    return at;
}

int CListEntries::DeleteString(int index) {
    Entries entries(TargetOf(m_hWnd));
    if (!entries.valid() || index < 0 || index >= entries.count()) {
        return -1;
    }
    entries.remove(index);
    // The number of entries left, so 0 is a success that emptied the list; only -1 means failure.
    return entries.count();
}

void CListEntries::ResetContent() {
    Entries entries(TargetOf(m_hWnd));
    if (entries.valid()) {
        entries.clear();
    }
}

// An index out of range gives an empty string, which looks the same as an entry with empty text.
CString CListEntries::GetItemText(int index) const {
    const Entries entries(TargetOf(m_hWnd));
    if (!entries.valid() || index < 0 || index >= entries.count()) {
        return {};
    }
    return Utf8Of(entries.text(index));
}

// Compares whole entries without regard to case, starting after startAfter and wrapping round, so
// that entry itself is tried last. With 4 entries and startAfter 2 the order is 3, 0, 1, 2.
int CListEntries::FindStringExact(int startAfter, std::string_view text) const {
    const Entries entries(TargetOf(m_hWnd));
    const QString wanted = QStringOf(text);
    const int count = entries.valid() ? entries.count() : 0;
    // May equal count when startAfter is the last entry; the modulo below turns that into 0. An
    // empty list never enters the loop, so there is no division by zero.
    const int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (entries.text(index).compare(wanted, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return -1;
}

// Only remembered for later: items already in the list get no box, so this must come before
// InsertItem.
void CListCtrl::SetExtendedStyle(unsigned style) { checkBoxes_ = (style & LVS_EX_CHECKBOXES) != 0; }

// Lays the items out in a grid of equal cells, filled from left to right and wrapped into rows
// that are arranged anew when the list is resized. Only column 0 and a positive width are
// accepted.
void CListCtrl::SetColumnWidth(int column, int width) {
    auto* list = As<QListWidget>(m_hWnd, WidgetKind::ListWidget);
    if (!list || column != 0 || width <= 0) {
        return;
    }
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    // The row height is that of the font plus 6 pixels to spare, so it follows the font the list
    // has at the time of the call.
    list->setGridSize(QSize(width, list->fontMetrics().height() + 6));
    list->setTextElideMode(Qt::ElideRight);
    // Repeated calls keep the delegate they find. setItemDelegate neither owns the new one nor
    // deletes the old, so without this test the delegates would pile up until the list is
    // destroyed.
    if (!dynamic_cast<ColumnCellDelegate*>(list->itemDelegate())) {
        list->setItemDelegate(new ColumnCellDelegate(list));
    }
}

int CListCtrl::GetItemWidth(int index) const {
    auto* list = As<QListWidget>(m_hWnd, WidgetKind::ListWidget);
    if (!list || index < 0 || index >= list->count()) {
        return 0;
    }
    QStyleOptionViewItem option;
    // Gives the option the list's font and state, on which the measured width depends.
    option.initFrom(list);
    option.widget = list;
    // The list's own delegate answers with its column; the style's plain one with what the item needs.
    const QStyledItemDelegate natural;
    return natural.sizeHint(option, list->model()->index(index, 0)).width();
}

int CListCtrl::InsertItem(int index, std::string_view text) {
    auto* list = As<QListWidget>(m_hWnd, WidgetKind::ListWidget);
    if (!list) {
        return -1;
    }
    const QSignalBlocker blocker(list);
    // Without sorting, an index too large appends and a negative one inserts at the top; in a
    // sorted list the caller's index is ignored.
    int at = std::clamp(index, 0, list->count());
    if (IsSorted(list)) {
        at = SortedPosition(list->count(), text, [list](int entry) { return Utf8Of(list->item(entry)->text()); });
    }
    auto* item = new QListWidgetItem(QStringOf(text));
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a box only for items that have a check state, so even an unchecked item has to
        // be given one.
        item->setCheckState(Qt::Unchecked);
    }
    // From here on the list owns the item.
    list->insertItem(at, item);
    return at;
}

int CListCtrl::GetItemCount() const {
    auto* list = As<QListWidget>(m_hWnd, WidgetKind::ListWidget);
    return list ? list->count() : 0;
}

CString CListCtrl::GetItemText(int index) const {
    auto* list = As<QListWidget>(m_hWnd, WidgetKind::ListWidget);
    return list && index >= 0 && index < list->count() ? Utf8Of(list->item(index)->text()) : CString();
}

BOOL CListCtrl::GetCheck(int index) const {
    auto* list = As<QListWidget>(m_hWnd, WidgetKind::ListWidget);
    // An item without a box reads as unchecked, and so does an index out of range.
    return list && index >= 0 && index < list->count() && list->item(index)->checkState() != Qt::Unchecked;
}

BOOL CListCtrl::SetCheck(int index, BOOL check) {
    auto* list = As<QListWidget>(m_hWnd, WidgetKind::ListWidget);
    // Refused without the check-box style, since setting a state would make a box appear on the
    // item.
    if (!list || !checkBoxes_ || index < 0 || index >= list->count()) {
        return FALSE;
    }
    const QSignalBlocker blocker(list);
    list->item(index)->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    return TRUE;
}

void CRichEditCtrl::SetSel(int start, int end) {
    if (auto* edit = As<QTextEdit>(m_hWnd, WidgetKind::RichEdit)) {
        // Counted in document positions, where a line break is one character, so offsets taken
        // from text with two-character breaks would be off by one for each line before them.
        const int length = GetTextLength();
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(std::clamp(start, 0, length));
        cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

void CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT2& format) {
    auto* edit = As<QTextEdit>(m_hWnd, WidgetKind::RichEdit);
    if (!edit) {
        return;
    }
    // Starts empty and takes up only what the mask names; the merge below then leaves the text's
    // other attributes alone.
    QTextCharFormat applied;
    if (format.dwMask & CFM_BOLD) {
        applied.setFontWeight(format.dwEffects & CFE_BOLD ? QFont::Bold : QFont::Normal);
    }
    if (format.dwMask & CFM_ITALIC) {
        applied.setFontItalic((format.dwEffects & CFE_ITALIC) != 0);
    }
    if (format.dwMask & CFM_UNDERLINE) {
        applied.setFontUnderline((format.dwEffects & CFE_UNDERLINE) != 0);
    }
    if ((format.dwMask & CFM_COLOR) && !(format.dwEffects & CFE_AUTOCOLOR)) {
        // The colour asked for where it can be read on the box, else the palette's highlight.
        const QPalette& palette = edit->palette();
        applied.setForeground(QColorOf(ReadableTextColour(format.crTextColor, ColorRefOf(palette.color(QPalette::Base)),
                                                          ColorRefOf(palette.color(QPalette::Highlight)))));
    }
    QTextCursor cursor = edit->textCursor();
    cursor.mergeCharFormat(applied);
}

void CRichEditCtrl::ReplaceSel(std::string_view text, BOOL) {
    if (auto* edit = As<QTextEdit>(m_hWnd, WidgetKind::RichEdit)) {
        QTextCursor cursor = edit->textCursor();
        // New text takes the control's default look, not the format of what precedes it.
        cursor.insertText(QStringOf(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QTextCharFormat());
        // Leaves the caret behind the new text with nothing selected, so repeated calls add their
        // pieces one after another.
        edit->setTextCursor(cursor);
    }
}

// After ReplaceSel has turned CR LF into LF, "a", CR, LF, "b" counts as 3; the document's closing
// paragraph mark is taken off.
int CRichEditCtrl::GetTextLength() const {
    auto* edit = As<QTextEdit>(m_hWnd, WidgetKind::RichEdit);
    return edit ? edit->document()->characterCount() - 1 : 0;
}

// Only the latest control is remembered: earlier ones keep their tip, but a later SetDelayTime no
// longer reaches them.
void CToolTipCtrl::AddTool(CWnd& control, std::string_view text) {
    tool_ = control.GetSafeHwnd();
    if (QWidget* tool = WidgetOf(tool_)) {
        tool->setToolTip(QStringOf(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        tool->setToolTipDuration(visibleFor_);
    }
}

void CToolTipCtrl::SetDelayTime(int which, int milliseconds) {
    if (which == TTDT_AUTOPOP) {
        // Stored as well as applied, so the time may be set before or after AddTool. Other kinds
        // of delay are ignored.
        visibleFor_ = milliseconds;
        if (QWidget* tool = WidgetOf(tool_)) {
            tool->setToolTipDuration(milliseconds);
        }
    }
}

} // namespace ambrel::platform
