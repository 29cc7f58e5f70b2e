#include "platform/qt/control_factory.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QTextEdit>

#include "platform/qt/control_properties.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/graphics.h"
#include "platform/qt/text_size.h"

namespace ambrel::platform {
namespace {

// The pitch of a template's rows of drop-down lists, in dialog units.
constexpr int kComboLineHeight = 14;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A label's '&' marks a mnemonic unless the template says otherwise; Qt labels show '&' as is.
QString LabelText(const ControlTemplate& control) {
    QString text = Text(control.text);
    if (!(control.style & kNoPrefix)) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return text;
}

// A list box without a selection answers Up and Down as the system's do: the first such key
// selects the entry its focus mark is on. Qt's item views would move on from it first, so Down
// would take the second entry.
class ListBoxWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
        if (arrow && event->modifiers() == Qt::NoModifier && selectedItems().isEmpty() && currentIndex().isValid()) {
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
            scrollTo(currentIndex());
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

QLabel* CreatePicture(const ControlTemplate& control, QWidget* parent, const QRect& rect) {
    auto* label = new QLabel(parent);
    const QIcon image = control.kind == ControlKind::Icon ? IconResource(control.image) : BitmapResource(control.image);
    // Icons show at the standard icon size, bitmaps at the size they were drawn.
    const QList<QSize> sizes = image.availableSizes();
    QSize size = control.kind == ControlKind::Icon ? QSize(32, 32) : sizes.isEmpty() ? rect.size() : sizes.first();
    // A smaller text size makes the window smaller: the picture shrinks with it rather than
    // cover its neighbours (a larger one leaves it at the size it was drawn).
    if (DesktopTextScale() < 1) {
        size = (QSizeF(size) * DesktopTextScale()).toSize();
    }
    label->setPixmap(image.pixmap(size, parent->devicePixelRatioF()));
    label->setAlignment(control.style & kCenterImage ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The box's text takes the face's text colour too, so it stays readable in any palette.
void DrawOnWindowFace(QWidget* edit) {
    QPalette palette = edit->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Text, palette.brush(group, QPalette::WindowText));
    }
    edit->setPalette(palette);
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
    if (control.style & kMultiline) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(control.style & kReadOnly);
        edit->setVerticalScrollBarPolicy(control.style & kVScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setFrameShape(control.style & kBorder ? QFrame::StyledPanel : QFrame::NoFrame);
        if ((control.style & kReadOnly) && !(control.style & kBorder)) {
            // A read-only box without a border is part of the window's face, not a white hole.
            DrawOnWindowFace(edit);
        }
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(control.style & kReadOnly);
    edit->setFrame(control.style & kBorder);
    if (control.style & kReadOnly) {
        // A read-only box is drawn on the window's face, so it does not look like one to type in.
        DrawOnWindowFace(edit);
    }
    return edit;
}

// The system's check box takes a click anywhere in its rectangle; Qt's only on its box and text,
// so a short text in a wide template control would leave most of the control dead.
class DialogCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QWidget* CreateByKind(const ControlTemplate& control, QWidget* parent, const QRect& rect) {
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(LabelText(control), parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(Text(control.text), parent);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(Text(control.text), parent);
        // Enter is the dialog's business: see KeyRouter::RouteEnter.
        button->setAutoDefault(false);
        button->setDefault(control.style & kDefault);
        return button;
    }
    case ControlKind::CheckBox:
        return new DialogCheckBox(Text(control.text), parent);
    case ControlKind::RadioButton: {
        auto* radio = new DialogRadioButton(Text(control.text), parent);
        radio->setAutoExclusive(false); // the dialog groups radio buttons by the Group flag
        return radio;
    }
    case ControlKind::Edit:
        return CreateEdit(control, parent);
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        // The template's height includes the dropped list; the box itself is one line high.
        combo->setMaxVisibleItems(std::max(1, rect.height() / std::max(1, combo->fontMetrics().height()) - 1));
        return combo;
    }
    case ControlKind::ListBox:
    case ControlKind::ListView: {
        QListWidget* list = control.kind == ControlKind::ListBox ? new ListBoxWidget(parent) : new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // One line per entry in a list box; a list view lays its items out in columns, where
        // uniform sizes would cut every name to the width of the first.
        list->setUniformItemSizes(control.kind == ControlKind::ListBox);
        // A list view scrolls its items by itself; a list box only when its template says so.
        const bool scrolls = control.kind == ControlKind::ListView || (control.style & kVScroll);
        list->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setFrameShape(control.style & kBorder ? QFrame::StyledPanel : QFrame::NoFrame);
        return list;
    }
    case ControlKind::RichEdit: {
        auto* edit = new QTextEdit(parent);
        edit->setAcceptRichText(false);
        edit->setReadOnly(control.style & kReadOnly);
        if (control.style & kReadOnly) {
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        edit->setVerticalScrollBarPolicy(control.style & kVScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
        return edit;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return CreatePicture(control, parent, rect);
    }
    return nullptr;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return Qt::NoFocus;
    default:
        return control.style & kTabStop ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

} // namespace

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent, const QRect& rect) {
    QWidget* widget = CreateByKind(control, parent, rect);
    widget->setProperty(kControlIdProperty, control.id);
    widget->setProperty(kStyleProperty, control.style);
    widget->setFocusPolicy(FocusPolicyOf(control));
    if (control.kind == ControlKind::ComboBox) {
        // One line high, and no taller than a template's line of boxes: the style's smallest box
        // is taller than that at a small text size, and would run into the box a line below it.
        const int line = PixelRect(UnitsOf(widget->font()), 0, 0, 0, kComboLineHeight).height();
        widget->setGeometry(rect.x(), rect.y(), rect.width(), std::min(widget->sizeHint().height(), line));
    } else if (control.kind == ControlKind::Label || control.kind == ControlKind::CheckBox ||
               control.kind == ControlKind::RadioButton) {
        // A stand-in font may be wider than the one the template was laid out for: a label or
        // a box's caption grows to its text as far as the window allows rather than being cut.
        const int needed = control.kind == ControlKind::Label
                               ? widget->fontMetrics().horizontalAdvance(static_cast<QLabel*>(widget)->text()) + 1
                               : widget->sizeHint().width();
        const int room = std::max(rect.width(), parent->width() - rect.x());
        widget->setGeometry(rect.x(), rect.y(), std::clamp(needed, rect.width(), room), rect.height());
    } else if (control.kind == ControlKind::Bitmap) {
        // A stand-in font may make the control smaller than the picture it was laid out for:
        // it grows to the picture, around the same centre, as far as the window allows.
        const QSize picture = static_cast<QLabel*>(widget)->pixmap().deviceIndependentSize().toSize();
        const QSize size = rect.size().expandedTo(picture).boundedTo(parent->size());
        QRect grown(QPoint(), size);
        grown.moveCenter(rect.center());
        grown.moveLeft(std::clamp(grown.left(), 0, std::max(0, parent->width() - size.width())));
        grown.moveTop(std::clamp(grown.top(), 0, std::max(0, parent->height() - size.height())));
        widget->setGeometry(grown);
    } else {
        widget->setGeometry(rect);
    }
    const bool clickable = (control.style & kNotify) != 0;
    if ((control.kind == ControlKind::Label || control.kind == ControlKind::Icon ||
         control.kind == ControlKind::Bitmap || control.kind == ControlKind::GroupBox) &&
        !clickable) {
        // Like Windows static controls: transparent to the pointer, so it keeps its shape.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    widget->setEnabled(!(control.style & kDisabled));
    widget->setVisible(!(control.style & kHidden));
    return widget;
}

} // namespace ambrel::platform
