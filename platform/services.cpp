/*
 * Puts message boxes, the beep, program starts, browser addresses and image loading on top of Qt.
 * Program names and paths are QString throughout, while box texts and addresses arrive as
 * Windows-1252 and are converted here. A hook set by one of the scoped guards replaces the box or
 * the beep. LoadCursorImage builds on LoadImageSet, and since it works with pixmaps and the
 * screen's pixel ratio, the QApplication must exist first.
 */
#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "platform/cp1252.h"
#include "platform/window_frame.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace ambrel::platform {
namespace {

MessageBoxHook& MessageBoxHookSlot() {
    static MessageBoxHook hook;
    return hook;
}

BeepHook& BeepHookSlot() {
    static BeepHook hook;
    return hook;
}

QMessageBox::Icon IconOf(UINT type) {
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

int MessageBox(std::string_view text, std::string_view caption, UINT type) {
    // Converted ahead of the hook test, so a hook gets the same text and caption that the box
    // would show.
    const MessageBoxRequest request{FromCp1252(text), FromCp1252(caption), type};
    if (const MessageBoxHook& hook = MessageBoxHookSlot()) {
        return hook(request);
    }
    CWnd* owner = AfxGetMainWnd();
    QMessageBox box(IconOf(type), request.caption, request.text, QMessageBox::NoButton,
                    owner ? owner->GetSafeHwnd() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(FrameFlags(Qt::Dialog, false));
    KeepFromMinimising(&box);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = (type & 0x0F) == MB_OKCANCEL ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(ok);
    // Closing the box by its frame counts as this button too.
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    return box.clickedButton() == cancel && cancel ? IDCANCEL : IDOK;
}

int AfxMessageBox(std::string_view text, UINT type) { return MessageBox(text, kApplicationTitle, type); }

void MessageBeep(UINT type) {
    if (const BeepHook& hook = BeepHookSlot()) {
        hook(type);
        return;
    }
    QApplication::beep();
}

// Nested guards must end in reverse order, since each puts back the hook it found.
ScopedMessageBoxHook::ScopedMessageBoxHook(MessageBoxHook hook) : ScopedHook(MessageBoxHookSlot(), std::move(hook)) {}

ScopedBeepHook::ScopedBeepHook(BeepHook hook) : ScopedHook(BeepHookSlot(), std::move(hook)) {}

std::optional<QString> FindProgram(const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

bool StartProgram(const QString& path) { return QProcess::startDetached(path, {}); }

// StrictMode makes a malformed address invalid, where Qt would otherwise try to repair it.
void OpenAddress(std::string_view address) { QDesktopServices::openUrl(QUrl(FromCp1252(address), QUrl::StrictMode)); }

QIcon LoadImageSet(std::string_view files) {
    QIcon image;
    // The list is UTF-8, split at semicolons: "a.png;b.png" adds two files to one icon, which
    // later picks the best match for the size asked.
    for (const QString& file : QString::fromUtf8(files.data(), qsizetype(files.size())).split(u';')) {
        image.addFile(file);
    }
    return image;
}

QCursor LoadCursorImage(std::string_view files, int hotX, int hotY) {
    // The size is in logical pixels: at a ratio of 2, an image of up to 64 by 64 pixels is asked
    // for.
    const QPixmap pixmap = LoadImageSet(files).pixmap(QSize(32, 32), qApp->devicePixelRatio());
    if (pixmap.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    // The hot spot is given in the 32-pixel drawing. Most window systems scale it with a
    // larger image; the X server takes it in the image's own pixels, so it is scaled here.
    const qreal scale = QGuiApplication::platformName() == QLatin1String("xcb") ? pixmap.devicePixelRatio() : 1.0;
    // With a pixmap ratio of 2, a hot spot at 10 becomes 20 under xcb and stays 10 elsewhere;
    // rounding serves fractional ratios.
    return QCursor(pixmap, qRound(hotX * scale), qRound(hotY * scale));
}

} // namespace ambrel::platform
