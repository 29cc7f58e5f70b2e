// Options > Copy with Units (Ctrl+Shift+C): the value, the units and the result, as shown.
#include "app/converter_dlg.h"
#include "conversion/with_units.h"
#include "platform/clipboard.h"

namespace ambrel {

void CConverterDlg::OnCopyWithUnits() {
    const std::string result = m_editOutput.GetWindowText();
    // As Copy output: an empty output box (a category without units) leaves the clipboard as it was.
    if (result.empty()) return;
    platform::SetClipboardText(
        ValueWithUnits(m_editInput.GetWindowText(), m_labelFrom.GetWindowText(), result, m_labelTo.GetWindowText()));
}

} // namespace ambrel
