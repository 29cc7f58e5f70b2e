#include "catalogue/shown_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixture_translation.h"

namespace ambrel {
namespace {

using test_support::InContext;
using test_support::ScopedTranslation;

// A German catalogue of a few names: "Inches" moves from the middle of Distance's list to its end.
ScopedTranslation GermanDistance() {
    return ScopedTranslation({{InContext("Category", "Distance"), "Entfernung"},
                              {InContext("Distance", "Feet"), "Fuß"},
                              {InContext("Distance", "Inches"), "Zoll"},
                              {InContext("Angle", "Minutes"), "Bogenminuten"},
                              {InContext("Time", "Minutes"), "Minuten"}});
}

int Row(const Catalogue& catalogue, std::string_view english) { return FindCategoryByName(catalogue, english).value(); }
int Slot(const Catalogue& catalogue, int row, std::string_view english) {
    return FindUnitByName(catalogue, row, english).value();
}

TEST(ShownNamesTest, BuiltInNamesShowTranslatedEachUnitInItsCategorysContext) {
    Catalogue catalogue;
    const int distance = Row(catalogue, "Distance");
    const int angle = Row(catalogue, "Angle");
    const int time = Row(catalogue, "Time");
    EXPECT_EQ(ShownCategoryName(catalogue, distance), "Distance");
    EXPECT_EQ(ShownUnitName(catalogue, distance, Slot(catalogue, distance, "Feet")), "Feet");
    const auto german = GermanDistance();
    EXPECT_EQ(ShownCategoryName(catalogue, distance), "Entfernung");
    EXPECT_EQ(ShownCategoryName(catalogue, angle), "Angle") << "untranslated: the English name";
    EXPECT_EQ(ShownUnitName(catalogue, distance, Slot(catalogue, distance, "Feet")), "Fuß");
    EXPECT_EQ(ShownUnitName(catalogue, distance, Slot(catalogue, distance, "Meters")), "Meters");
    EXPECT_EQ(ShownUnitName(catalogue, angle, Slot(catalogue, angle, "Minutes")), "Bogenminuten");
    EXPECT_EQ(ShownUnitName(catalogue, time, Slot(catalogue, time, "Minutes")), "Minuten");
    EXPECT_EQ(catalogue.UnitNames[distance][0], "Distance") << "the catalogue keeps its English names";
}

TEST(ShownNamesTest, CustomNamesShowAsTheUserNamedThem) {
    Catalogue catalogue;
    const int distance = Row(catalogue, "Distance");
    // Names that a translation has as built-in ones: still the user's own.
    catalogue.UnitNames[kFirstCustomRow][0] = "Distance";
    const int custom = catalogue.BuiltInUnitCounts[distance] + 1;
    catalogue.UnitNames[distance][custom] = "Inches";
    catalogue.UnitFactors[distance][0] = custom;
    const auto german = GermanDistance();
    EXPECT_EQ(ShownCategoryName(catalogue, kFirstCustomRow), "Distance");
    EXPECT_EQ(ShownUnitName(catalogue, distance, custom), "Inches");
    EXPECT_EQ(ShownUnitName(catalogue, distance, custom + 1), "") << "past the units: none";
}

TEST(ShownNamesTest, AShownNameLeadsBackToItsRowAndSlot) {
    Catalogue catalogue;
    const int distance = Row(catalogue, "Distance");
    const auto german = GermanDistance();
    EXPECT_EQ(FindCategoryByShownName(catalogue, "Entfernung"), distance);
    EXPECT_EQ(FindCategoryByShownName(catalogue, "Angle"), Row(catalogue, "Angle"));
    EXPECT_EQ(FindCategoryByShownName(catalogue, "Distance"), std::nullopt) << "the English name is not shown";
    EXPECT_EQ(FindCategoryByShownName(catalogue, "Custom"), kCategoryRows - 1) << "free rows, the last one wins";
    EXPECT_EQ(FindUnitByShownName(catalogue, distance, "Fuß"), Slot(catalogue, distance, "Feet"));
    EXPECT_EQ(FindUnitByShownName(catalogue, distance, "Feet"), std::nullopt);
    EXPECT_EQ(FindUnitByShownName(catalogue, distance, "Miles"), Slot(catalogue, distance, "Miles"));
}

TEST(ShownNamesTest, TheEnglishOrderStaysWhateverTheLanguage) {
    Catalogue catalogue;
    const int distance = Row(catalogue, "Distance");
    const std::vector<int> english = SlotsInEnglishOrder(catalogue, distance);
    // The built-in names are in table order, which is their sorted order.
    ASSERT_EQ(english.size(), std::size_t(UnitCount(catalogue, distance)));
    for (std::size_t k = 0; k < english.size(); ++k) EXPECT_EQ(english[k], int(k) + 1);
    const auto german = GermanDistance();
    EXPECT_EQ(SlotsInEnglishOrder(catalogue, distance), english);
    const int inches = Slot(catalogue, distance, "Inches");
    EXPECT_EQ(EnglishPosition(catalogue, distance, inches), inches - 1);
    EXPECT_EQ(SlotAtEnglishPosition(catalogue, distance, inches - 1), inches);
    EXPECT_EQ(EnglishPosition(catalogue, distance, 0), -1);
    EXPECT_EQ(SlotAtEnglishPosition(catalogue, distance, -1), std::nullopt);
    EXPECT_EQ(SlotAtEnglishPosition(catalogue, distance, int(english.size())), std::nullopt);
}

TEST(ShownNamesTest, ACustomUnitTakesItsSortedPlaceInTheEnglishOrder) {
    Catalogue catalogue;
    const int distance = Row(catalogue, "Distance");
    const int custom = catalogue.BuiltInUnitCounts[distance] + 1;
    catalogue.UnitNames[distance][custom] = "cubits"; // between "Centimeters" and "Decimeters"
    catalogue.UnitFactors[distance][0] = custom;
    const int decimeters = Slot(catalogue, distance, "Decimeters");
    EXPECT_EQ(EnglishPosition(catalogue, distance, custom), decimeters - 1);
    EXPECT_EQ(EnglishPosition(catalogue, distance, decimeters), decimeters);
}

} // namespace
} // namespace ambrel
