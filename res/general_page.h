// The preferences' General page: its dialog template.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kGeneralPage; // IDD_GENERAL

} // namespace ambrel::res
