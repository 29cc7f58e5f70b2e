// A dialog template of the layer turned into the system's in-memory form (DLGTEMPLATEEX), in
// dialog units with the template's font, for DialogBoxIndirectParamW and
// CreateDialogIndirectParamW.
#pragma once

#include <vector>

#include "platform/dialog_template.h"

namespace ambrel::platform {

enum class DialogPlacement { TopLevel, Child };

// The class of the rich-text box: riched20.dll's Unicode one. The first-generation "RICHEDIT"
// of riched32.dll keeps its text in the system's ANSI code page, so a translated Help text lost
// every character that code page lacks (Cyrillic on a Western system, "¾" on a Russian one).
inline constexpr wchar_t kRichEditClass[] = L"RichEdit20W";

// DWORD-aligned bytes; the caller keeps them while the dialog is created.
std::vector<unsigned char> DialogTemplateBytes(const DialogTemplate& dialog, DialogPlacement placement);

} // namespace ambrel::platform
