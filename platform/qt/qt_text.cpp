/*
 * Converts with explicit lengths, so a view needs no terminating zero.
 */
#include "platform/qt/qt_text.h"

namespace ambrel::platform {

QString QStringOf(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

std::string Utf8Of(const QString& text) { return text.toUtf8().toStdString(); }

} // namespace ambrel::platform
