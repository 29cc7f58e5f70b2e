/*
 * Runs a modal search over unit names and leaves the picked unit for the caller to read after the
 * window closes. Each text change rebuilds m_hits and the list together, one line per hit in the
 * same order, so a line's position is also its index in m_hits. The keys and buttons all end in
 * Choose, which turns the selected line back into a hit. A hit in a hidden category shows a notice
 * and keeps the window open; another is stored before the window ends with IDOK.
 */
#include "app/find_unit_dlg.h"

#include <algorithm>
#include <string>

#include "catalogue/shown_names.h"
#include "conversion/with_units.h"
#include "platform/accessible_name.h"
#include "platform/ddx.h"
#include "platform/services.h"
#include "res/find_unit_window.h"
#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel {

using namespace platform;

namespace {
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_DOWN = 0x28;
} // namespace

// The catalogue is kept by reference and must outlive the window, while the hidden rows are copied
// out of the caller's span for IsHidden to use later.
CFindUnitDlg::CFindUnitDlg(const Catalogue& catalogue, std::span<const int> rows, std::span<const int> hiddenRows,
                           CWnd* parent)
    : CDialog(res::kFindUnitDialog, parent),
      m_catalogue(catalogue),
      m_hiddenRows(hiddenRows.begin(), hiddenRows.end()),
      m_search(catalogue, rows, hiddenRows) {}

void CFindUnitDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, res::IDC_FIND_TEXT, m_editText);
    DDX_Control(dx, res::IDC_FIND_MATCHES, m_listMatches);
    DDX_Control(dx, res::IDC_FIND_MATCHES_LABEL, m_labelMatches);
}

bool CFindUnitDlg::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CFindUnitDlg> kMessageMap = {
        map::OnNotify(EN_UPDATE, res::IDC_FIND_TEXT, &CFindUnitDlg::OnTextChanged),
        map::OnNotify(BN_CLICKED, res::IDC_FIND_AS_OUTPUT, &CFindUnitDlg::OnChooseOutput),
    };
    return kMessageMap.Dispatch(*this, message, result) || CDialog::OnWndMsg(message, result);
}

BOOL CFindUnitDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetAccessibleName(m_editText, Translated(res::kFindTextName));
    SetAccessibleName(m_listMatches, Translated(res::kFindMatchesName));
    // Fills the list and label for the text the box starts with, before the first keystroke.
    OnTextChanged();
    return TRUE;
}

BOOL CFindUnitDlg::PreTranslateMessage(MSG* msg) {
    // The modifiers must equal FSHIFT exactly, so Enter with Ctrl and Shift goes on to the base
    // class.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->modifiers == FSHIFT) {
        Choose(true);
        return TRUE;
    }
    // The text box keeps the focus while Up and Down go through the lines.
    if (msg->message == WM_KEYDOWN && msg->hwnd == m_editText.GetSafeHwnd() && msg->modifiers == 0 &&
        (msg->wParam == VK_UP || msg->wParam == VK_DOWN)) {
        MoveSelection(msg->wParam == VK_UP ? -1 : 1);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// The base class's OnOK is not called, so Enter without a usable line leaves the window open.
void CFindUnitDlg::OnOK() { Choose(false); }

bool CFindUnitDlg::IsHidden(int row) const { return std::ranges::find(m_hiddenRows, row) != m_hiddenRows.end(); }

void CFindUnitDlg::OnTextChanged() {
    m_hits = m_search.Find(m_editText.GetWindowText());
    m_listMatches.ResetContent();
    for (const UnitHit& hit : m_hits) {
        std::string line = ShownUnitName(m_catalogue, hit.row, hit.slot) + std::string(res::kFindLineSeparator) +
                           ShownCategoryName(m_catalogue, hit.row);
        if (IsHidden(hit.row)) line += Translated(res::kFindHiddenMark);
        m_listMatches.AddString(line);
    }
    // With no hits the selection is -1, which Choose turns away.
    m_listMatches.SetCurSel(m_hits.empty() ? -1 : 0);
    // Said where the list is named, in the label's own colours: no line of the list can be
    // chosen, and none stands there to be selected.
    m_labelMatches.SetWindowText(Translated(m_hits.empty() ? res::kFindNoMatch : res::kFindMatchesLabel));
}

void CFindUnitDlg::MoveSelection(int step) {
    // Without hits, last would be -1 and std::clamp would get a lower bound above its upper one,
    // which is undefined.
    if (m_hits.empty()) {
        return;
    }
    const int last = static_cast<int>(m_hits.size()) - 1;
    m_listMatches.SetCurSel(std::clamp(m_listMatches.GetCurSel() + step, 0, last));
}

void CFindUnitDlg::Choose(bool asOutput) {
    const int line = m_listMatches.GetCurSel();
    if (line < 0 || line >= static_cast<int>(m_hits.size())) {
        return;
    }
    const UnitHit hit = m_hits[static_cast<std::size_t>(line)];
    if (IsHidden(hit.row)) {
        AfxMessageBox(res::HiddenCategoryNotice(WithoutSurroundingBlanks(ShownUnitName(m_catalogue, hit.row, hit.slot)),
                                                ShownCategoryName(m_catalogue, hit.row)),
                      MB_OK | MB_ICONINFORMATION);
        m_editText.SetFocus();
        return;
    }
    m_chosen = hit;
    m_asOutput = asOutput;
    EndDialog(IDOK);
}

} // namespace ambrel
