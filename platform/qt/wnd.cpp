#include "platform/wnd.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

#include "platform/graphics.h"
#include "platform/qt/graphics.h"
#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"

namespace ambrel::platform {

// Markers for SetWindowPos, which knows them by address alone; a copy of either would not be
// recognised.
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

HWND CWnd::GetSafeHwnd() const { return WidgetOf(m_hWnd) ? m_hWnd : nullptr; }

int CWnd::GetDlgCtrlID() const { return ControlIdOf(WidgetOf(m_hWnd)); }

void CWnd::SetWindowText(std::string_view text) {
    const HandleTarget target = TargetOf(m_hWnd);
    QWidget* widget = target.widget;
    if (!widget) {
        return;
    }
    const QString value = QStringOf(text);
    switch (target.kind) {
    case WidgetKind::LineEdit:
        static_cast<QLineEdit*>(widget)->setText(value);
        break;
    case WidgetKind::PlainTextEdit:
        static_cast<QPlainTextEdit*>(widget)->setPlainText(value);
        break;
    case WidgetKind::RichEdit:
        static_cast<QTextEdit*>(widget)->setPlainText(
            QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        break;
    case WidgetKind::Label:
        static_cast<QLabel*>(widget)->setText(value);
        break;
    case WidgetKind::Button:
        static_cast<QAbstractButton*>(widget)->setText(value);
        break;
    case WidgetKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(value);
        break;
    case WidgetKind::ComboBox:
    case WidgetKind::ListWidget:
        break;
    case WidgetKind::Other:
        if (widget->isWindow()) {
            widget->setWindowTitle(value);
        }
        break;
    }
}

CString CWnd::GetWindowText() const {
    const HandleTarget target = TargetOf(m_hWnd);
    const QWidget* widget = target.widget;
    if (!widget) {
        return {};
    }
    switch (target.kind) {
    case WidgetKind::LineEdit:
        return Utf8Of(static_cast<const QLineEdit*>(widget)->text());
    case WidgetKind::PlainTextEdit:
        return Utf8Of(static_cast<const QPlainTextEdit*>(widget)->toPlainText());
    case WidgetKind::RichEdit:
        return Utf8Of(static_cast<const QTextEdit*>(widget)->toPlainText());
    case WidgetKind::Label:
        return Utf8Of(static_cast<const QLabel*>(widget)->text());
    case WidgetKind::Button:
        return Utf8Of(static_cast<const QAbstractButton*>(widget)->text());
    case WidgetKind::GroupBox:
        return Utf8Of(static_cast<const QGroupBox*>(widget)->title());
    case WidgetKind::ComboBox: {
        const auto* combo = static_cast<const QComboBox*>(widget);
        return combo->currentIndex() < 0 ? CString() : Utf8Of(combo->currentText());
    }
    case WidgetKind::ListWidget:
        return {};
    case WidgetKind::Other:
        break;
    }
    return widget->isWindow() ? Utf8Of(widget->windowTitle()) : CString();
}

void CWnd::EnableWindow(BOOL enable) {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setEnabled(enable != FALSE);
    }
}

BOOL CWnd::IsWindowEnabled() const {
    const QWidget* widget = WidgetOf(m_hWnd);
    // Qt counts the parents in: a control in a disabled window reports FALSE though it was never
    // disabled itself.
    return widget && widget->isEnabled() ? TRUE : FALSE;
}

void CWnd::ShowWindow(int command) {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setVisible(command != SW_HIDE);
    }
}

BOOL CWnd::IsWindowVisible() const {
    const QWidget* widget = WidgetOf(m_hWnd);
    // TRUE needs the parents shown as well, so a control reports FALSE until its dialog is on
    // screen.
    return widget && widget->isVisible() ? TRUE : FALSE;
}

void CWnd::SetFocus() {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        // With this reason a line edit does not select its whole text, as it would when reached by
        // Tab.
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void CWnd::SetIcon(HICON icon, BOOL) {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setWindowIcon(IconOf(icon));
    }
}

void CWnd::SetFont(CFont* font) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (widget && font && font->GetSafeHandle()) {
        widget->setFont(FontOf(font->GetSafeHandle()));
    }
}

int CWnd::GetLogPixelsY() const {
    const QWidget* widget = WidgetOf(m_hWnd);
    return widget ? widget->logicalDpiY() : 96;
}

void CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) {
        return;
    }
    if (insertAfter == &wndTopMost || insertAfter == &wndNoTopMost) {
        const bool topmost = insertAfter == &wndTopMost;
        // Hides the parameter of the same name inside this block only; the SWP_ tests below read
        // the parameter again.
        Qt::WindowFlags flags = widget->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
        if (QWindow* native = widget->windowHandle()) {
            // The window exists: change its band in place. QWidget::setWindowFlags would
            // destroy and re-create it, which hides it and ends a modal run on it.
            widget->overrideWindowFlags(flags);
            // Both calls are needed: the one above only updates the widget's own record, from
            // which the next change starts, and this one reaches the window system.
            native->setFlags(flags);
        } else {
            widget->setWindowFlags(flags);
        }
    }
    if (!(flags & SWP_NOMOVE)) {
        widget->move(x, y);
    }
    // For a top-level window the size excludes the frame, whereas move() places the frame's
    // corner.
    if (!(flags & SWP_NOSIZE)) {
        widget->resize(cx, cy);
    }
    // Shown last, so that the window appears with its new place and size.
    if (flags & SWP_SHOWWINDOW) {
        widget->show();
    }
}

void CWnd::DestroyWindow() {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        // Only hidden, not deleted: the widget keeps its contents and can be shown again.
        widget->hide();
    }
}

} // namespace ambrel::platform
