// Dialog template 160: the preferences' Visible Categories page.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kDialog160;

} // namespace ambrel::res
