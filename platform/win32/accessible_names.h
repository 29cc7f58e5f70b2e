// The names screen readers read for a dialog's controls without a caption of their own. The
// system would call each by the label before it in template order; the templates name some by
// a label after them or by their group box (platform/control_labels.h), as the Linux build
// does: those names are given to the controls' accessible objects.
#pragma once

#include <vector>

#include "platform/dialog_template.h"
#include "platform/win32/windows_api.h"

namespace ambrel::platform {

void NameControlsForScreenReaders(const DialogTemplate& dialog, const std::vector<::HWND>& controls);

} // namespace ambrel::platform
