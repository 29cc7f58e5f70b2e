#include "conversion/with_units.h"

namespace ambrel {
std::string_view WithoutSurroundingBlanks(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    // An all-blank name must leave here, since substr throws for a start of npos.
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string ValueWithUnits(std::string_view typed, std::string_view from, std::string_view result,
                           std::string_view to) {
    // Nothing typed converts as 0, and the line says so rather than start with a blank.
    std::string line(typed.find_first_not_of(' ') == std::string_view::npos ? "0" : typed);
    line += ' ';
    line += WithoutSurroundingBlanks(from);
    line += " = ";
    line += result;
    line += ' ';
    line += WithoutSurroundingBlanks(to);
    return line;
}

} // namespace ambrel
