/*
 * Puts UTF-8 text on the system clipboard, replacing whatever it held before.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_text.h"

namespace ambrel::platform {

void SetClipboardText(std::string_view utf8) { QGuiApplication::clipboard()->setText(QStringOf(utf8)); }

} // namespace ambrel::platform
