// Guards on the table of symbols and singular forms: it must stay consistent with the
// built-in units as both are edited.
#include "catalogue/unit_symbols.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/custom_letter_case.h"

namespace ambrel {
namespace {

std::string Shown(const UnitAlias& alias) { return std::string(alias.unit) + " / " + std::string(alias.text); }

TEST(UnitSymbols, EveryEntryNamesABuiltInUnitOfItsCategory) {
    const Catalogue catalogue;
    std::set<std::string_view> categories;
    for (const CategoryAliases& group : BuiltInUnitAliases()) {
        EXPECT_TRUE(categories.insert(group.category).second) << "listed twice: " << group.category;
        const std::optional<int> row = FindCategoryByName(catalogue, group.category);
        ASSERT_TRUE(row && *row < kBuiltInCategories) << group.category;
        for (const UnitAlias& alias : group.aliases) {
            const std::optional<int> slot = FindUnitByName(catalogue, *row, alias.unit);
            EXPECT_TRUE(slot.has_value()) << group.category << ": " << Shown(alias);
            // Typed names lose their surrounding blanks before they are compared.
            EXPECT_FALSE(alias.text.empty() || alias.text.front() == ' ' || alias.text.back() == ' ') << Shown(alias);
        }
    }
}

// Symbols compare as written, singular forms ignoring letter case; so do pairs with one of each,
// since a text that fits one as written and the other ignoring case would find two units.
TEST(UnitSymbols, NoTextMeansTwoUnitsOfOneCategory) {
    for (const CategoryAliases& group : BuiltInUnitAliases()) {
        for (const UnitAlias& a : group.aliases) {
            for (const UnitAlias& b : group.aliases) {
                if (a.unit == b.unit) continue;
                const bool bothSymbols = a.kind == UnitAliasKind::Symbol && b.kind == UnitAliasKind::Symbol;
                const bool same = bothSymbols ? a.text == b.text : EqualIgnoringCase(a.text, b.text);
                EXPECT_FALSE(same) << group.category << ": " << Shown(a) << " and " << Shown(b);
            }
        }
    }
}

// Names are matched first (ignoring letter case), so an entry equal to a unit's name would never be used.
TEST(UnitSymbols, NoEntryIsHiddenByAUnitName) {
    const Catalogue catalogue;
    for (const CategoryAliases& group : BuiltInUnitAliases()) {
        const int row = FindCategoryByName(catalogue, group.category).value_or(0);
        for (const UnitAlias& alias : group.aliases) {
            for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
                std::string_view name = catalogue.UnitNames[row][slot];
                while (name.ends_with(' ')) name.remove_suffix(1);
                EXPECT_FALSE(EqualIgnoringCase(name, alias.text)) << group.category << ": " << Shown(alias);
            }
        }
    }
}

} // namespace
} // namespace ambrel
