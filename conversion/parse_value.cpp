// The input box's text to a number: a decimal, a fraction "7/8" or a mixed number "2+3/4".
// Every text gives a number; the order of the steps decides the odd inputs ("1+2+3" is 3).
// Each step also says whether it used all of its text, for callers that warn about the rest.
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

// A piece that a step fills in when it is empty (a whole part, a denominator) reads wholly
// when it is empty too.
bool IsWhollyOrEmpty(std::string_view piece, const NumberReading& reading) { return piece.empty() || reading.wholly; }

// "a/b": an empty numerator or the denominator "0" gives 0, an empty denominator counts as 1,
// and a minus inside the numerator ("3-1") that is not an exponent's makes it 0.
TypedValue ReadFraction(std::string_view numerator, std::string_view denominator) {
    if (numerator.empty() || denominator == "0") return {0.0, false};
    bool wholly = true;
    const std::size_t minus = numerator.find('-');
    if (minus != npos && minus > 0 && numerator.find_first_of("eE") == npos) {
        numerator = "0";
        wholly = false;
    }
    if (denominator.empty()) denominator = "1";
    const NumberReading top = ReadWholeNumber(numerator);
    const NumberReading bottom = ReadWholeNumber(denominator);
    return {top.value / bottom.value, wholly && top.wholly && bottom.wholly};
}

// "w+r": the rest first, then the whole part added; an empty whole part reads as 0.
TypedValue ReadSum(std::string_view whole, std::string_view rest) {
    const NumberReading restRead = ReadWholeNumber(rest);
    const NumberReading wholeRead = ReadWholeNumber(whole);
    return {restRead.value + wholeRead.value, IsWhollyOrEmpty(rest, restRead) && IsWhollyOrEmpty(whole, wholeRead)};
}

// "w+n/d": the fraction first, then the whole part added; without a numerator (also when the
// slash comes before the plus) or with the denominator "0", the whole part alone.
TypedValue ReadMixed(std::string_view text, std::size_t plus, std::size_t slash) {
    const std::string_view whole = text.substr(0, plus);
    const std::string_view numerator = slash > plus ? text.substr(plus + 1, slash - plus - 1) : "";
    std::string_view denominator = text.substr(slash + 1);
    const NumberReading wholeRead = ReadWholeNumber(whole);
    if (numerator.empty() || denominator == "0") return {wholeRead.value, false};
    if (denominator.empty()) denominator = "1";
    const NumberReading top = ReadWholeNumber(numerator);
    const NumberReading bottom = ReadWholeNumber(denominator);
    return {top.value / bottom.value + wholeRead.value,
            top.wholly && bottom.wholly && IsWhollyOrEmpty(whole, wholeRead)};
}

} // namespace

TypedValue ReadTypedValue(std::string_view input) {
    std::string edited(input);
    DropExponentOrLeadingPlus(edited);
    const std::string_view text = edited;

    const std::size_t slash = text.find('/');
    const std::size_t plus = text.find('+');
    if (plus == npos && slash == npos) {
        const NumberReading reading = ReadWholeNumber(text);
        return {reading.value, reading.wholly};
    }
    if (plus == npos) return ReadFraction(text.substr(0, slash), text.substr(slash + 1));
    if (slash == npos) return ReadSum(text.substr(0, plus), text.substr(plus + 1));
    return ReadMixed(text, plus, slash);
}

double ParseValue(std::string_view text) { return ReadTypedValue(text).value; }

} // namespace ambrel
