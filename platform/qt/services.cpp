/*
 * Carries out desktop requests through Qt: message boxes, the beep, finding and starting programs,
 * and opening addresses. The message box runs modally over the main window, if there is one, and
 * hands the focus back before it returns. The other functions return without waiting for what they
 * start.
 */
#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "platform/qt/handles.h"
#include "platform/qt/layout_direction.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_frame.h"
#include "platform/system_services.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace ambrel::platform {
namespace {

QMessageBox::Icon BoxIconOf(UINT type) {
    switch (type & 0xF0) {
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int ShowSystemMessageBox(std::string_view text, std::string_view caption, UINT type, const MessageBoxButtons& buttons) {
    CWnd* owner = AfxGetMainWnd();
    FollowLayoutDirection();
    QMessageBox box(BoxIconOf(type), QStringOf(caption), QStringOf(text), QMessageBox::NoButton,
                    owner ? WidgetOf(*owner) : nullptr);
    // Keeps Qt from reading markup in the text: "<b>" appears as typed.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(FrameFlags(Qt::Dialog, false));
    KeepFromMinimising(&box);
    // The toolkit's standard buttons, with the captions of the program's language.
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QStringOf(buttons.ok));
    QPushButton* cancel = (type & 0x0F) == MB_OKCANCEL ? box.addButton(QMessageBox::Cancel) : nullptr;
    if (cancel) {
        cancel->setText(QStringOf(buttons.cancel));
    }
    box.setDefaultButton(ok);
    // Escape or closing the box counts as this button, so a box without Cancel answers IDOK.
    box.setEscapeButton(cancel ? cancel : ok);
    // The box runs an event loop in which this window may be destroyed; the QPointer then becomes
    // null instead of dangling.
    const QPointer<QWidget> before = QApplication::activeWindow();
    box.exec();
    GiveFocusBack(before);
    // Without the second test, a box with no Cancel and no clicked button would compare null with
    // null and answer IDCANCEL.
    return box.clickedButton() == cancel && cancel ? IDCANCEL : IDOK;
}

void PlaySystemSound(UINT) { QApplication::beep(); }

std::optional<std::string> FindProgram(std::string_view name) {
    // Names and paths pass through Qt's file name encoding, here and in StartProgram, so a path
    // found here can be started there.
    const QString path =
        QStandardPaths::findExecutable(QFile::decodeName(QByteArray(name.data(), qsizetype(name.size()))));
    return path.isEmpty() ? std::nullopt : std::optional<std::string>(QFile::encodeName(path).toStdString());
}

bool StartProgram(const std::string& path) {
    // The path is the program alone, with an empty argument list, so spaces in it do not split it.
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(path)), {});
}

void OpenInSystemBrowser(std::string_view address) {
    // Strict mode makes a malformed address an invalid URL instead of having Qt repair it.
    QDesktopServices::openUrl(QUrl(QStringOf(address), QUrl::StrictMode));
}

} // namespace ambrel::platform
