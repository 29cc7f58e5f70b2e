// Dialog template 161: the preferences' Custom page.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kDialog161;

} // namespace ambrel::res
