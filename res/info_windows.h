// The information windows' dialog templates: About and Help.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kAboutDialog; // IDD_ABOUTBOX
extern const platform::DialogTemplate kHelpDialog;  // IDD_HELP

} // namespace ambrel::res
