// Windows-1252 bytes <-> QString at the widget boundary.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/cp1252.h"

namespace ambrel::platform {

QString FromCp1252(std::string_view bytes);
// A character Windows-1252 cannot hold becomes '?'.
std::string ToCp1252(const QString& text);

} // namespace ambrel::platform
