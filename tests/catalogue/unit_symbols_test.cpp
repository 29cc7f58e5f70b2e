// Guards on the table of symbols and singular forms: it must stay consistent with the
// built-in units as both are edited.
#include "catalogue/unit_symbols.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/custom_letter_case.h"

namespace ambrel {
namespace {

const Catalogue& Built() {
    static const Catalogue catalogue;
    return catalogue;
}

std::string Shown(int row, const UnitAlias& alias) {
    return Built().UnitNames[row][0] + ": " + Built().UnitNames[row][std::size_t(alias.slot)] + " / " +
           std::string(alias.text);
}

// Which unit each entry names is checked when the tables compile; here, that it is a built-in
// unit of its row and that a person can type it.
TEST(UnitSymbolsTest, EveryEntryNamesABuiltInUnitOfItsCategory) {
    for (int row = 0; row < kBuiltInCategories; ++row) {
        for (const UnitAlias& alias : BuiltInUnitAliases(row)) {
            ASSERT_TRUE(alias.slot >= 1 && alias.slot <= Built().BuiltInUnitCounts[row]) << row << ": " << alias.text;
            // Typed names lose their surrounding blanks before they are compared.
            EXPECT_FALSE(alias.text.empty() || alias.text.front() == ' ' || alias.text.back() == ' ')
                << Shown(row, alias);
        }
    }
    EXPECT_TRUE(BuiltInUnitAliases(-1).empty());
    EXPECT_TRUE(BuiltInUnitAliases(kFirstCustomRow).empty()) << "custom rows have no aliases";
}

// Symbols compare as written, singular forms ignoring letter case; so do pairs with one of each,
// since a text that fits one as written and the other ignoring case would find two units.
TEST(UnitSymbolsTest, NoTextMeansTwoUnitsOfOneCategory) {
    for (int row = 0; row < kBuiltInCategories; ++row) {
        for (const UnitAlias& a : BuiltInUnitAliases(row)) {
            for (const UnitAlias& b : BuiltInUnitAliases(row)) {
                if (a.slot == b.slot) continue;
                const bool bothSymbols = a.kind == UnitAliasKind::Symbol && b.kind == UnitAliasKind::Symbol;
                const bool same = bothSymbols ? a.text == b.text : EqualIgnoringCase(a.text, b.text);
                EXPECT_FALSE(same) << Shown(row, a) << " and " << Shown(row, b);
            }
        }
    }
}

// Names are matched first (ignoring letter case), so an entry equal to a unit's name would never be used.
TEST(UnitSymbolsTest, NoEntryIsHiddenByAUnitName) {
    for (int row = 0; row < kBuiltInCategories; ++row) {
        for (const UnitAlias& alias : BuiltInUnitAliases(row)) {
            for (int slot = 1; slot <= UnitCount(Built(), row); ++slot) {
                std::string_view name = Built().UnitNames[row][slot];
                while (name.ends_with(' ')) name.remove_suffix(1);
                EXPECT_FALSE(EqualIgnoringCase(name, alias.text)) << Shown(row, alias);
            }
        }
    }
}

} // namespace
} // namespace ambrel
