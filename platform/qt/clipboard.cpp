/*
 * Puts Windows-1252 text on the system clipboard as Unicode, replacing what was there.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_text.h"

namespace ambrel::platform {

void SetClipboardText(std::string_view windows1252) { QGuiApplication::clipboard()->setText(FromCp1252(windows1252)); }

} // namespace ambrel::platform
