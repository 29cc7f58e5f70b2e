// Windows-1252 bytes <-> QString at the widget boundary.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ambrel::platform {

QString FromCp1252(std::string_view bytes);
// A character Windows-1252 cannot hold becomes '?'.
std::string ToCp1252(const QString& text);
// One character to its byte; a character Windows-1252 cannot hold gives '?'.
unsigned char ToCp1252Char(char32_t character);

} // namespace ambrel::platform
