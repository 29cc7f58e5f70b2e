// The program's UTF-8 texts <-> QString at the widget boundary.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ambrel::platform {

// A byte that is not part of valid UTF-8 becomes U+FFFD.
QString QStringOf(std::string_view utf8);
std::string Utf8Of(const QString& text);

} // namespace ambrel::platform
