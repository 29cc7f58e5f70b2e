// The properties every control's widget carries, set from its template when the widget is
// built: its control number and its style flags (ControlStyle).
#pragma once

namespace ambrel::platform {

inline constexpr char kControlIdProperty[] = "ambrelControlId";
inline constexpr char kStyleProperty[] = "ambrelStyle";

} // namespace ambrel::platform
