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
#include "platform/qt/graphics_qt.h"
#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"

namespace ambrel::platform {

const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

HWND CWnd::GetSafeHwnd() const { return WidgetOf(m_hWnd) ? m_hWnd : nullptr; }

int CWnd::GetDlgCtrlID() const { return ControlIdOf(WidgetOf(m_hWnd)); }

void CWnd::SetWindowText(std::string_view text) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) {
        return;
    }
    const QString value = FromCp1252(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(value);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rich->setPlainText(QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    } else if (widget->isWindow()) {
        widget->setWindowTitle(value);
    }
}

CString CWnd::GetWindowText() const {
    const QWidget* widget = WidgetOf(m_hWnd);
    if (!widget) {
        return {};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return ToCp1252(edit->text());
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return ToCp1252(plain->toPlainText());
    }
    if (auto* rich = qobject_cast<const QTextEdit*>(widget)) {
        return ToCp1252(rich->toPlainText());
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return ToCp1252(label->text());
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return ToCp1252(button->text());
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return ToCp1252(group->title());
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->currentIndex() < 0 ? CString() : ToCp1252(combo->currentText());
    }
    return widget->isWindow() ? ToCp1252(widget->windowTitle()) : CString();
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

void CWnd::EnableWindow(BOOL enable) {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setEnabled(enable != FALSE);
    }
}

BOOL CWnd::IsWindowEnabled() const {
    const QWidget* widget = WidgetOf(m_hWnd);
    return widget && widget->isEnabled() ? TRUE : FALSE;
}

void CWnd::ShowWindow(int command) {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setVisible(command != SW_HIDE);
    }
}

BOOL CWnd::IsWindowVisible() const {
    const QWidget* widget = WidgetOf(m_hWnd);
    return widget && widget->isVisible() ? TRUE : FALSE;
}

void CWnd::SetFocus() {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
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
        Qt::WindowFlags flags = widget->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
        if (QWindow* native = widget->windowHandle()) {
            // The window exists: change its band in place. QWidget::setWindowFlags would
            // destroy and re-create it, which hides it and ends a modal run on it.
            widget->overrideWindowFlags(flags);
            native->setFlags(flags);
        } else {
            widget->setWindowFlags(flags);
        }
    }
    if (!(flags & SWP_NOMOVE)) {
        widget->move(x, y);
    }
    if (!(flags & SWP_NOSIZE)) {
        widget->resize(cx, cy);
    }
    if (flags & SWP_SHOWWINDOW) {
        widget->show();
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    WindowMessage sent{message, 0, 0, wParam, lParam};
    if (message == WM_COMMAND) {
        // As on the original platform: the low word is the command, the high word the code.
        sent.id = static_cast<int>(wParam & 0xFFFF);
        sent.code = static_cast<int>(static_cast<short>((wParam >> 16) & 0xFFFF));
    }
    LRESULT result = 0;
    OnWndMsg(sent, result);
    return result;
}

void CWnd::DestroyWindow() {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->hide();
    }
}

bool CWnd::OnWndMsg(const WindowMessage&, LRESULT&) { return false; }

} // namespace ambrel::platform
