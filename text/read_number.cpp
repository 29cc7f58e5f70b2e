// The decimal number reader behind the input box and the stored custom factors.
#include "text/read_number.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace ambrel {
namespace {

// The white space the C library skips before a number in the "C" locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr long long kExponentCap = 1'000'000'000; // far beyond any double, small enough not to overflow

// Whether a mantissa that std::from_chars reported out of range overflows (rather than
// underflows): the value is 0.d... x 10^(magnitude + exponent), far from 1 either way.
bool IsTooLarge(std::string_view mantissa, long long exponent) {
    const std::size_t point = mantissa.find('.');
    const std::string_view integerPart = mantissa.substr(0, point);
    long long magnitude = 0;
    if (const std::size_t first = integerPart.find_first_not_of('0'); first != std::string_view::npos) {
        magnitude = static_cast<long long>(integerPart.size() - first);
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const std::size_t first = fraction.find_first_not_of('0');
        magnitude = -static_cast<long long>(first == std::string_view::npos ? fraction.size() : first);
    }
    return magnitude + exponent > 0;
}

} // namespace

double ReadNumber(std::string_view text) { return ReadWholeNumber(text).value; }

NumberReading ReadWholeNumber(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && IsBlank(text[i])) ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Mantissa: digits with at most one point, at least one digit in all.
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < size && IsDigit(text[i])) ++i, ++digits;
    if (i < size && text[i] == '.') {
        ++i;
        while (i < size && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return {0.0, false};
    const std::size_t mantissaEnd = i;

    // Exponent: taken only when at least one digit follows the letter and its sign.
    std::size_t end = mantissaEnd;
    long long exponent = 0;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < size && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < size && IsDigit(text[j])) {
            while (j < size && IsDigit(text[j])) {
                if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent) exponent = -exponent;
            end = j;
        }
    }

    // The prefix is validated; std::from_chars rounds it correctly and ignores the locale.
    double value = 0.0;
    const auto result = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = IsTooLarge(text.substr(start, mantissaEnd - start), exponent) ? std::numeric_limits<double>::infinity()
                                                                              : 0.0;
    }
    std::size_t rest = end;
    while (rest < size && IsBlank(text[rest])) ++rest;
    return {negative ? -value : value, rest == size};
}

} // namespace ambrel
