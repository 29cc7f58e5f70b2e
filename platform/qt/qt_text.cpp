/*
 * Converts between Windows-1252 bytes and QString, one character at a time.
 */
#include "platform/qt/qt_text.h"

#include <QList>

#include "text/windows1252.h"

namespace ambrel::platform {

QString FromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        // Every character of Windows-1252 lies below U+10000: one UTF-16 unit each.
        text.append(QChar(char16_t(Windows1252ToCharacter(static_cast<unsigned char>(byte)))));
    }
    return text;
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    // Walking code points rather than UTF-16 units makes a character beyond U+FFFF one '?', not
    // two.
    for (const char32_t character : text.toUcs4()) {
        bytes.push_back(static_cast<char>(ToCp1252Char(character)));
    }
    return bytes;
}

} // namespace ambrel::platform
