#include "catalogue/custom_letter_case.h"

#include <array>

namespace ambrel {
namespace {

struct CaseTables {
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
};

constexpr CaseTables MakeCaseTables() {
    CaseTables t;
    for (int b = 0; b < 256; ++b) {
        t.lower[b] = static_cast<unsigned char>(b);
        t.upper[b] = static_cast<unsigned char>(b);
    }
    auto pair = [&t](int upper, int lower) {
        t.lower[upper] = static_cast<unsigned char>(lower);
        t.upper[lower] = static_cast<unsigned char>(upper);
    };
    for (int b = 'A'; b <= 'Z'; ++b) pair(b, b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b) {
        if (b != 0xD7) pair(b, b + 0x20); // 0xD7 and 0xF7 are the multiplication and division signs
    }
    pair(0x8A, 0x9A); // S and s with caron
    pair(0x8C, 0x9C); // OE ligature
    pair(0x8E, 0x9E); // Z and z with caron
    pair(0x9F, 0xFF); // Y and y with diaeresis
    return t;
}

constexpr CaseTables kCase = MakeCaseTables();

} // namespace

char ToLowerLetter(char c) { return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]); }

char ToUpperLetter(char c) { return static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerLetter(a[i]) != ToLowerLetter(b[i])) return false;
    }
    return true;
}

} // namespace ambrel
