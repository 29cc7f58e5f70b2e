// The Find Unit window: its dialog template and texts.
#pragma once

#include <string>
#include <string_view>

#include "platform/dialog_template.h"

namespace ambrel::res {

// "Input Unit" is the default button, IDOK.
extern const platform::DialogTemplate kFindUnitDialog; // IDD_FIND_UNIT

// UTF-8 texts.
extern const std::string_view kFindTextName;      // for screen readers
extern const std::string_view kFindMatchesName;   // for screen readers
extern const std::string_view kFindLineSeparator; // between unit and category in a match line
extern const std::string_view kFindHiddenMark;    // after the category the window does not list
extern const std::string_view kFindMatchesLabel;  // the list's label while units match
extern const std::string_view kFindNoMatch;       // the list's label when none does
// The message for a unit of a category the window does not list: UNIT, then CATEGORY twice.
std::string HiddenCategoryNotice(std::string_view unit, std::string_view category);

} // namespace ambrel::res
