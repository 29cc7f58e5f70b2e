// CFindUnitDlg: the Find Unit window (IDD_FIND_UNIT). A text box and the units that the ranked
// search finds for it, as "unit — category" lines, updated at every keystroke. Enter (or
// "Input Unit") chooses the selected line as the input unit, Shift+Enter (or "Output Unit")
// as the output unit; Up and Down in the text box move through the lines; Escape closes the
// window with nothing chosen. Units of the categories the main window does not list are found
// too, marked "(hidden)" and after the listed ones that fit as well: choosing one says how to
// show its category instead. With no match the list's label says so, and Enter does nothing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "catalogue/unit_matcher.h"
#include "platform/controls.h"
#include "platform/dialog.h"

namespace ambrel {

class CFindUnitDlg : public platform::CDialog {
public:
    // Searches the units of `rows` (the categories the main window lists) and of `hiddenRows`
    // (those it does not).
    CFindUnitDlg(const Catalogue& catalogue, std::span<const int> rows, std::span<const int> hiddenRows,
                 platform::CWnd* parent = nullptr);

    platform::BOOL OnInitDialog() override;
    platform::BOOL PreTranslateMessage(platform::MSG* msg) override;
    void DoDataExchange(platform::CDataExchange* dx) override;
    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override;
    // Enter and "Input Unit".
    void OnOK() override;

    // Once the window has ended with IDOK: the unit chosen, and whether as the output unit.
    std::optional<UnitHit> Chosen() const { return m_chosen; }
    bool ChosenAsOutput() const { return m_asOutput; }

    platform::CEdit m_editText;
    platform::CListBox m_listMatches;
    platform::CStatic m_labelMatches;

private:
    void OnTextChanged();
    void OnChooseOutput() { Choose(true); }
    // Ends the window with the selected line; without one, nothing happens.
    void Choose(bool asOutput);
    void MoveSelection(int step);

    bool IsHidden(int row) const;

    const Catalogue& m_catalogue;
    std::vector<int> m_hiddenRows;
    UnitSearch m_search;
    std::vector<UnitHit> m_hits; // parallel to the list's lines
    std::optional<UnitHit> m_chosen;
    bool m_asOutput = false;
};

} // namespace ambrel
