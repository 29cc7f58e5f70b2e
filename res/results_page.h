// The preferences' Result Format page: its dialog template.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kResultsPage; // IDD_RESULT_FORMAT

} // namespace ambrel::res
