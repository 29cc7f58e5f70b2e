// Dialog template 155: the preferences' Result Format page.
#pragma once

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kDialog155;

} // namespace ambrel::res
