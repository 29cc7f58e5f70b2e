// The preferences' Visible Categories page: its dialog template.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kVisiblePage; // IDD_VISIBLE_CATEGORIES

} // namespace ambrel::res
