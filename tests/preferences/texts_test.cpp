// The Result Format preview line and the Custom page's texts and keystroke filter.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/catalogue.h"
#include "conversion/format_result.h"
#include "preferences/custom_texts.h"
#include "preferences/result_preview.h"

namespace ambrel {
namespace {

// The format's number, the precision asked for, and the whole text expected. An empty text is what
// a format number outside 0 to 4 gives.
struct PreviewCase {
    int format;
    int precision;
    const char* shown;
};

TEST(PreviewTextTest, ShowsTheSampleAsTheOutputBoxWould) {
    // clang-format off
    const PreviewCase cases[] = {
        {0, 5, "123.45678976898"},  {0, 9, "123.45678976898"}, {2, 3, "123.457"},
        {1, 5, "1.23457e+002"},     {2, 9, "123.456789769"},   {2, 1, "123.5"},
        {1, 0, "1e+002"},           {2, 0, "123"},             {1, -5, "1.234568e+002"},
        {2, -1, "123.456790"},      {3, 5, "~123+7/16"},       {4, 5, "~123 ft 5+1/2 in"},
        {5, 5, ""},                 {-1, 5, ""},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(PreviewText(c.format, c.precision), c.shown) << c.format << " " << c.precision;
    // Fraction takes its denominator and no decimals; the other formats ignore it.
    EXPECT_EQ(PreviewText(3, 9, 128), "~123+29/64");
    // The fraction of the sample is about 0.4568. In halves that is 0.91, which rounds to 1/2; in
    // 128ths it is 58.47, so 58/128, shown reduced as 29/64.
    EXPECT_EQ(PreviewText(3, 0, 2), "~123+1/2");
    // The sample's 0.4568 ft are 5.4815 in, and the 0.4815 left over is 61.63 of 128, rounded to
    // 62/128 and reduced to 31/64.
    EXPECT_EQ(PreviewText(4, 0, 128), "~123 ft 5+31/64 in");
    EXPECT_EQ(PreviewText(2, 3, 2), "123.457");
}

// The largest int stands for any absurd setting. The text must hold "123." and exactly
// kMaxPrecision decimals, so its length depends on the bound and not on the number asked for.
TEST(PreviewTextTest, HugePrecisionIsBounded) {
    const std::string text = PreviewText(2, 2147483647);
    EXPECT_EQ(text.size(), std::string("123.").size() + kMaxPrecision);
    EXPECT_EQ(text.substr(0, 10), "123.456789");
}

// Ten points are 10 * dpi / 72 pixels. At 120 dpi that is 16.67 and the result is -16, where
// rounding would give -17. The sign is negative because Windows takes a negative font height as
// the height of the characters without their internal leading.
TEST(PreviewFontHeightTest, TruncatesTheTenPointHeight) {
    const std::pair<int, int> cases[] = {{96, -13}, {120, -16}, {72, -10}, {144, -20}, {0, 0}};
    for (const auto& [dpi, height] : cases) EXPECT_EQ(PreviewFontHeight(dpi), height) << dpi;
}

// Backspace reaches a keystroke filter as a character, so refusing it would make typing errors
// impossible to delete. The refused control characters include those that Ctrl+V, Ctrl+C, Ctrl+X
// and Ctrl+Z produce.
TEST(FactorBoxFilterTest, TakesOnlyNumberCharactersAndBackspace) {
    for (char32_t c : std::u32string_view(U"+-0123456789Ee.\b")) {
        EXPECT_TRUE(IsFactorBoxCharacter(c)) << static_cast<int>(c);
    }
    for (char32_t c : std::u32string_view(U"aAdxX ,/*\x16\x03\x18\x1a\t\r\x1b\u00e9")) {
        EXPECT_FALSE(IsFactorBoxCharacter(c)) << static_cast<int>(c);
    }
    // Tested apart from the loops because a string view made from a literal ends at the first zero
    // character and so cannot contain one.
    EXPECT_FALSE(IsFactorBoxCharacter(0));
}

// The second argument adds the comma and takes nothing away: the full stop is still accepted. The
// Arabic decimal separator, U+066B, stays refused, as do the other characters of the second loop.
TEST(FactorBoxFilterTest, TakesTheCommaTooWhereItIsTheDecimalMark) {
    for (char32_t c : std::u32string_view(U"+-0123456789Ee.,\b")) {
        EXPECT_TRUE(IsFactorBoxCharacter(c, true)) << static_cast<int>(c);
    }
    for (char32_t c : std::u32string_view(U"aAdxX ;/*\x16\x03\t\u00e9\u066b")) {
        EXPECT_FALSE(IsFactorBoxCharacter(c, true)) << static_cast<int>(c);
    }
    EXPECT_FALSE(IsFactorBoxCharacter(U',', false));
}

// Both the text and the caption are compared, since NoFreeRow has a caption of its own. The
// notices and questions put the name behind a tab on the first line and leave an empty line before
// the sentence.
TEST(CustomPageTextsTest, RefusalsAndQuestionsReadExactly) {
    const std::tuple<CustomRefusal, const char*, const char*> refusals[] = {
        {CustomRefusal::NameExists, "This category name already exists.", "Ambrel Unit Converter"},
        {CustomRefusal::CategoryNameInvalid, "Please Enter a valid name for the Category", "Ambrel Unit Converter"},
        {CustomRefusal::UnitNameInvalid, "Please enter a valid name for the new unit.", "Ambrel Unit Converter"},
        {CustomRefusal::NoFreeRow, "You have reached the maximum allowed custom categories", "Operation failed"},
        {CustomRefusal::LimitReached, "You have reached maximum allowed custom unit for this category.",
         "Ambrel Unit Converter"},
        {CustomRefusal::NameInUse, "The name you have chosen \nis already in use.", "Ambrel Unit Converter"},
        {CustomRefusal::FactorInvalid, "Enter a valid conversion factor for the unit", "Ambrel Unit Converter"},
    };
    for (const auto& [refusal, text, caption] : refusals) {
        const PageMessage message = RefusalMessage(refusal);
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(message.caption, caption);
    }
    EXPECT_EQ(BuiltInCategoryNotice("Distance"), "\tDistance\n\nYou may only remove previously added categories.");
    EXPECT_EQ(RemoveCategoryQuestion("My units"),
              "\tMy units\n\nAre you sure you want to remove the selected Category?");
    EXPECT_EQ(BuiltInUnitNotice("Inches"), "\tInches\n\nYou may only remove previously added units.");
    EXPECT_EQ(RemoveUnitQuestion("Hand"), "\tHand\n\nAre you sure you want to remove the selected unit?");
}

TEST(CategoriesTakingUnitsTest, LeavesOutTheFormulaCategoriesAndFreeRows) {
    Catalogue catalogue;
    catalogue.CategoryVisible[3] = 0; // hidden categories are offered all the same
    // Slot 0 of a row holds the category's name. Two letters are the least that make a row count
    // as used, so "Ab" tests the edge.
    catalogue.UnitNames[36][0] = "Ab";
    const std::vector<std::string> names = CategoriesTakingUnits(catalogue);
    // The new "Ab" and 33 others. Temperature and Thermal Conductance are left out, and so are the
    // rows whose name is the free marker "Custom".
    ASSERT_EQ(names.size(), 34u);
    EXPECT_EQ(names.front(), catalogue.UnitNames[0][0]);
    EXPECT_EQ(names.back(), "Ab");
    EXPECT_EQ(std::count(names.begin(), names.end(), catalogue.UnitNames[3][0]), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Temperature"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Thermal Conductance (buildings)"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Custom"), 0);
}

} // namespace
} // namespace ambrel
