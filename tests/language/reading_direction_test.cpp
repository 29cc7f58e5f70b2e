// Which languages the windows are mirrored in: the language part of a code decides.
#include "language/reading_direction.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ambrel {
namespace {

// Runs a table of language codes through IsWrittenRightToLeft, covering bare codes and ones with a
// region, codeset or modifier.
TEST(ReadingDirectionTest, TheRightToLeftLanguagesAreKnownByTheirLanguageAlone) {
    // The language part must match whole and in lower case: "ar_EG" is cut to "ar" and counts,
    // while "arn" merely begins like it, "ck" is only the start of "ckb", and "AR" differs in
    // case.
    const struct {
        std::string_view code;
        bool rightToLeft;
    } cases[] = {
        {"ar", true},          {"he", true},           {"fa", true},   {"ur", true},   {"ps", true},    {"sd", true},
        {"ug", true},          {"yi", true},           {"dv", true},   {"ckb", true},  {"ar_EG", true}, {"he-IL", true},
        {"fa_IR.UTF-8", true}, {"ckb_IQ@latin", true}, {"", false},    {"en", false},  {"de", false},   {"ja", false},
        {"pt_BR", false},      {"a", false},           {"arn", false}, {"heb", false}, {"ck", false},   {"AR", false},
        {"sr@latin", false},   {"Arabic", false},
    };
    for (const auto& [code, rightToLeft] : cases) {
        EXPECT_EQ(IsWrittenRightToLeft(code), rightToLeft) << code;
    }
}

} // namespace
} // namespace ambrel
