#include "conversion/with_units.h"

namespace ambrel {
namespace {

std::string_view WithoutBlanks(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string ValueWithUnits(std::string_view typed, std::string_view from, std::string_view result,
                           std::string_view to) {
    std::string line(typed);
    line += ' ';
    line += WithoutBlanks(from);
    line += " = ";
    line += result;
    line += ' ';
    line += WithoutBlanks(to);
    return line;
}

} // namespace ambrel
