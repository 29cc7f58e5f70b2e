// What assistive technology (a screen reader over the desktop's accessibility bus) learns
// of the windows: every control named from its template, hidden controls left out, menu
// items called by their text, and the converter's result announced once it settles.
#pragma once

#include <vector>

#include "platform/dialog_template.h"

class QWidget;

namespace ambrel::platform {

// The layer's hooks into the toolkit's accessibility, once per process, before the first
// window is built.
void InstallAccessibility();

// Names the controls of a window or page (`controls` parallel to the template's) as
// NameOfControl says, ties each to the label that names it, and lets its read-only boxes
// announce their settled text.
void ExposeControls(const DialogTemplate& dialog, const std::vector<QWidget*>& controls);

} // namespace ambrel::platform
