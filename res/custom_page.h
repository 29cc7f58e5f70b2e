// The preferences' Custom page: its dialog template.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kCustomPage; // IDD_CUSTOM

} // namespace ambrel::res
