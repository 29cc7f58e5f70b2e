// Dialog template 162: the preferences' General page.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kDialog162;

} // namespace ambrel::res
