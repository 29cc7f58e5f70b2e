/*
 * Reduces Windows-1252 text byte by byte to the plain form the unit search compares, through a
 * 256-entry table built at compile time, so a name and a typed text can be compared only when both
 * have passed through it.
 */
#include "catalogue/search_folding.h"

#include <array>

namespace ambrel {
namespace {

// What each byte folds to: one or two characters (a second of '\0' means none).
using FoldTable = std::array<std::array<char, 2>, 256>;

constexpr FoldTable MakeFoldTable() {
    FoldTable table{};
    // Identity comes first, so a byte that no later line touches, such as a space or the degree
    // sign, folds to itself.
    for (int b = 0; b < 256; ++b) table[b] = {static_cast<char>(b), '\0'};
    for (int b = 'A'; b <= 'Z'; ++b) table[b][0] = static_cast<char>(b + 0x20);
    const auto fold = [&table](std::string_view bytes, std::string_view to) {
        for (const char b : bytes) table[static_cast<unsigned char>(b)] = {to[0], to.size() > 1 ? to[1] : '\0'};
    };
    fold("\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5\xAA", "a");
    fold("\xC6\xE6", "ae");
    fold("\xC7\xE7", "c");
    fold("\xD0\xF0", "d");
    fold("\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", "e");
    fold("\x83", "f");
    fold("\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", "i");
    fold("\xD1\xF1", "n");
    fold("\xD2\xD3\xD4\xD5\xD6\xD8\xF2\xF3\xF4\xF5\xF6\xF8\xBA", "o");
    fold("\x8C\x9C", "oe");
    fold("\x8A\x9A", "s");
    fold("\xDF", "ss");
    fold("\xDE\xFE", "th");
    fold("\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", "u");
    fold("\xB5", "u"); // micro sign: "um" is how "µm" is typed without it
    fold("\xDD\xFD\xFF\x9F", "y");
    fold("\x8E\x9E", "z");
    fold("\xB9", "1");
    fold("\xB2", "2");
    fold("\xB3", "3");
    return table;
}

constexpr FoldTable kFold = MakeFoldTable();

} // namespace

std::string FoldForSearch(std::string_view windows1252) {
    std::string folded;
    // Only a lower bound: a byte may add two characters, as 0xDF does with "ss", so offsets into
    // the folded text need not fit the original.
    folded.reserve(windows1252.size());
    for (const char c : windows1252) {
        const std::array<char, 2>& to = kFold[static_cast<unsigned char>(c)];
        folded += to[0];
        if (to[1] != '\0') folded += to[1];
    }
    return folded;
}

} // namespace ambrel
