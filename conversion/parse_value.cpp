// The input box's text to a number: a decimal, a fraction "7/8" or a mixed number "2+3/4".
// Every text gives a number; the order of the steps decides the odd inputs ("1+2+3" is 3).
#include "conversion/parse_value.h"

#include <string>

#include "text/read_number.h"

namespace ambrel {
namespace {

constexpr auto npos = std::string_view::npos;

// A "+" right after the first exponent letter ("1e+5"), or a leading "+" when the text has no
// exponent letter, is dropped so that the number reader sees a plain number.
void DropExponentOrLeadingPlus(std::string& text) {
    const std::size_t plus = text.find('+');
    if (plus == npos) return;
    const std::size_t exponent = text.find_first_of("eE");
    if ((exponent != npos && plus == exponent + 1) || (exponent == npos && plus == 0)) {
        text.erase(plus, 1);
    }
}

// "a/b": an empty numerator or the denominator "0" gives 0, an empty denominator counts as 1,
// and a minus inside the numerator ("3-1") that is not an exponent's makes it 0.
double ReadFraction(std::string_view numerator, std::string_view denominator) {
    if (numerator.empty() || denominator == "0") return 0.0;
    const std::size_t minus = numerator.find('-');
    if (minus != npos && minus > 0 && numerator.find_first_of("eE") == npos) numerator = "0";
    if (denominator.empty()) denominator = "1";
    return ReadNumber(numerator) / ReadNumber(denominator);
}

// "w+n/d": the fraction first, then the whole part added; without a numerator (also when the
// slash comes before the plus) or with the denominator "0", the whole part alone.
double ReadMixed(std::string_view text, std::size_t plus, std::size_t slash) {
    const std::string_view whole = text.substr(0, plus);
    const std::string_view numerator = slash > plus ? text.substr(plus + 1, slash - plus - 1) : "";
    std::string_view denominator = text.substr(slash + 1);
    if (numerator.empty() || denominator == "0") return ReadNumber(whole);
    if (denominator.empty()) denominator = "1";
    return ReadNumber(numerator) / ReadNumber(denominator) + ReadNumber(whole);
}

} // namespace

double ParseValue(std::string_view input) {
    std::string edited(input);
    DropExponentOrLeadingPlus(edited);
    const std::string_view text = edited;

    const std::size_t slash = text.find('/');
    const std::size_t plus = text.find('+');
    if (plus == npos && slash == npos) return ReadNumber(text);
    if (plus == npos) return ReadFraction(text.substr(0, slash), text.substr(slash + 1));
    if (slash == npos) return ReadNumber(text.substr(plus + 1)) + ReadNumber(text.substr(0, plus));
    return ReadMixed(text, plus, slash);
}

} // namespace ambrel
