#include "platform/cp1252.h"

#include <QList>
#include <array>

namespace ambrel::platform {
namespace {

// Bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which map to
// the C1 control character of the same number so that no byte is lost on a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t ByteToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHighControls[byte - 0x80];
        return mapped != 0 ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

} // namespace

QString FromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        text.append(QChar(ByteToUnicode(static_cast<unsigned char>(byte))));
    }
    return text;
}

unsigned char ToCp1252Char(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    for (unsigned index = 0; index < kHighControls.size(); ++index) {
        const char16_t mapped = kHighControls[index];
        if ((mapped != 0 && mapped == character) || (mapped == 0 && character == 0x80 + index)) {
            return static_cast<unsigned char>(0x80 + index);
        }
    }
    return '?';
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (const char32_t character : text.toUcs4()) {
        bytes.push_back(static_cast<char>(ToCp1252Char(character)));
    }
    return bytes;
}

} // namespace ambrel::platform
