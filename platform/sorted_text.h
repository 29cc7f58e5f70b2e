// The order of sorted lists: without regard to letter case.
#pragma once

#include <QString>

namespace ambrel::platform {

// True when `a` sorts strictly before `b`; equal texts keep their insertion order.
inline bool SortsBefore(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace ambrel::platform
