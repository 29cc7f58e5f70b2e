/*
 * Checks the filling of placeholders in a text: a value goes in wherever its name stands, and what
 * a value brings in is not searched again.
 */
#include "text/placeholders.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

struct Case {
    std::string_view text;
    std::string expected;
};

TEST(PlaceholdersTest, AreFilledWhereTheTextPutsThemAndOnlyOnce) {
    const Case cases[] = {
        {"{unit} belongs to {category}.", "Feet belongs to Distance."},
        {"{category}: {unit}, {category}", "Distance: Feet, Distance"}, // order and repeats as translated
        {"no placeholder", "no placeholder"},
        {"{other} and {unit", "{other} and {unit"}, // unknown or unclosed braces stay
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WithPlaceholders(c.text, {{"{unit}", "Feet"}, {"{category}", "Distance"}}), c.expected);
    }
}

// Filling {a} puts in the text "{b}", which must stay: replacing one name after the other over the
// whole string would give "x x".
TEST(PlaceholdersTest, AValueNamingAPlaceholderIsNotFilledAgain) {
    EXPECT_EQ(WithPlaceholders("{a} {b}", {{"{a}", "{b}"}, {"{b}", "x"}}), "{b} x");
}

} // namespace
} // namespace ambrel
