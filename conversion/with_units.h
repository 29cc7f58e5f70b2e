// The line Copy with Units puts on the clipboard, and the companion prints with --with-units:
// "2+3/4 Inches = 6.985 Centimeters".
#pragma once

#include <string>
#include <string_view>

namespace ambrel {

// A name as it reads: without the blanks around it (the tables pad some names with them).
std::string_view WithoutSurroundingBlanks(std::string_view name);

// The value as typed, the input unit, "=", the result and the output unit, one blank apart;
// the unit names without their surrounding blanks. A value of nothing but blanks, which
// converts as 0, is written 0.
std::string ValueWithUnits(std::string_view typed, std::string_view from, std::string_view result, std::string_view to);

} // namespace ambrel
