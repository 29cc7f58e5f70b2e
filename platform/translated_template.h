// The templates as the user sees them: a copy whose caption, control texts and menu texts are
// looked up in the user's language, and whose controls stand where the template's places for
// that language put them, so that both backends build windows that show the same texts in the
// same places and neither translates. Texts without a translation (an empty one, a placeholder
// such as a hidden button's) stay as the template has them.
#pragma once

#include "platform/dialog_template.h"
#include "platform/resource_templates.h"

namespace ambrel::platform {

MenuTemplate TranslatedMenu(const MenuTemplate& menu);
// The copy points to `menu` (the translated copy of the template's menu, kept by the caller)
// instead of the template's own.
DialogTemplate TranslatedDialog(const DialogTemplate& dialog, const MenuTemplate* menu);

} // namespace ambrel::platform
