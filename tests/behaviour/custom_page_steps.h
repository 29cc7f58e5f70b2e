// The Custom page's steps as a user takes them, for every test that adds or removes custom
// categories and units there.
#pragma once

#include <string_view>

#include "preferences/custom_page.h"
#include "res/resource_ids.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {

// Types a new category's name and clicks "Add category".
inline void AddCategory(CCustom& page, std::string_view name) {
    WindowDriver user(page);
    user.Retype(res::IDC_CATEGORY_NAME, name);
    user.Click(res::IDC_ADD_CATEGORY);
}

// Switches to "Existing category" and chooses `category`.
inline void ExistingCategory(CCustom& page, std::string_view category) {
    WindowDriver user(page);
    user.Click(res::IDC_EXISTING_CATEGORY_MODE);
    user.Pick(res::IDC_CUSTOM_CATEGORY, category);
}

// Adds a unit to the chosen category: its reference unit (none for a category's first unit),
// its name and, where the box takes one, its factor.
inline void AddUnit(CCustom& page, std::string_view name, std::string_view factor, std::string_view reference) {
    WindowDriver user(page);
    if (!reference.empty()) user.Pick(res::IDC_REFERENCE_UNIT, reference);
    user.Retype(res::IDC_UNIT_NAME, name);
    if (user.IsEnabled(res::IDC_FACTOR)) user.Retype(res::IDC_FACTOR, factor);
    user.Click(res::IDC_ADD_UNIT);
}

} // namespace ambrel::test_support
