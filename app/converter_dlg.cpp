#include "app/converter_dlg.h"

#include "app/converter_app.h"
#include "app/messages.h"
#include "catalogue/custom_data.h"
#include "conversion/format.h"
#include "conversion/parse.h"
#include "conversion/rules.h"
#include "platform/accelerators.h"
#include "platform/ddx.h"
#include "platform/services.h"
#include "platform/winapp.h"
#include "res/find_and_swap.h"
#include "res/images.h"
#include "res/templates.h"


namespace ambrel {

using namespace platform;

namespace {
constexpr int kLastRow = kCategoryRows - 1;
const std::string_view kSettings = "Settings";
} // namespace

const QCursor& HandCursor() {
    static const QCursor cursor = LoadCursorImage(res::kCursor165, res::kCursor165HotX, res::kCursor165HotY);
    return cursor;
}

CConverterDlg::CConverterDlg(SharedState& state, CWnd* parent)
    : CDialog(res::kDialog102, parent), m_hIcon(LoadImageSet(res::kIcon128)), state_(state) {}

void CConverterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1017, m_labelTo);
    DDX_Control(pDX, 1018, m_labelFrom);
    DDX_Control(pDX, 1016, m_editOutput);
    DDX_Control(pDX, 1010, m_editInput);
    DDX_Control(pDX, 1012, m_comboCategory);
    DDX_Control(pDX, 1007, m_listTo);
    DDX_Control(pDX, 1006, m_listFrom);
    DDX_Text(pDX, 1010, m_strInput);
    DDX_Text(pDX, 1016, m_strOutput);
}

bool CConverterDlg::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CConverterDlg> kMessageMap = {
        map::OnNotify(CBN_SELCHANGE, 1012, &CConverterDlg::OnSelchangeCategory),
        map::OnNotify(LBN_SELCHANGE, 1006, &CConverterDlg::DoConversion),
        map::OnNotify(LBN_SELCHANGE, 1007, &CConverterDlg::OnSelchangeTo),
        map::OnNotify(EN_UPDATE, 1010, &CConverterDlg::OnUpdateInput),
        map::OnCommand(ID_HELP_ABOUT, &CConverterDlg::OnAbout),
        map::OnCommand(ID_OPTIONS_COPYOUTPUT, &CConverterDlg::OnCopyOutput),
        map::OnCommand(ID_OPTIONS_CALCULATOR, &CConverterDlg::OnCalculator),
        map::OnCommand(ID_OPTIONS_PREFERENCES, &CConverterDlg::OnPreferences),
        map::OnCommand(ID_HELP_HELP, &CConverterDlg::OnShowHelp),
        map::OnMessage(WM_CATALOGUECHANGED, &CConverterDlg::OnCatalogueChanged),
        map::OnNotify(STN_CLICKED, 1092, &CConverterDlg::OnBannerClicked),
        map::OnCommand(res::ID_OPTIONS_FINDUNIT, &CConverterDlg::OnFindUnit),
        map::OnCommand(res::ID_OPTIONS_SWAPUNITS, &CConverterDlg::OnSwapUnits),
        map::OnNotify(STN_CLICKED, res::IDC_SWAP_PICTURE, &CConverterDlg::OnSwapUnits),
    };
    return kMessageMap.Dispatch(*this, message, result) || CDialog::OnWndMsg(message, result);
}

BOOL CConverterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CWinApp& app = *AfxGetApp();
    Catalogue& catalogue = state_.catalogue;

    m_banner.Attach(GetDlgItem(1092));
    m_banner.SetCursor(HandCursor());
    InitSwapPicture();
    LoadCustomData(catalogue, app.Profile());
    for (int row = 0; row < kBuiltInCategories; ++row) {
        int& visible = catalogue.CategoryVisible[std::size_t(row)];
        visible = app.GetProfileInt(catalogue.UnitNames[std::size_t(row)][0], "Visibility", visible);
    }
    const int format = app.GetProfileInt(kSettings, "Format", kAutoFormat);
    if (format >= kAutoFormat && format <= kFixed) {
        state_.ResultFormat = format;
    }
    const int precision = app.GetProfileInt(kSettings, "Precision", kDefaultPrecision);
    if (precision >= 1 && precision <= 9) {
        state_.ResultPrecision = precision;
    }

    FillCategoryList();
    m_comboCategory.SetCurSel(0);

    CString name = "NONE";
    int from = 0;
    int to = 0;
    if (app.GetProfileString(kSettings, "RememberCategory", "FALSE") == "TRUE") {
        name = app.GetProfileString(kSettings, "LastCategory", "NONE");
        to = app.GetProfileInt(kSettings, "LastUnitTo", 0);
        from = app.GetProfileInt(kSettings, "LastUnitFrom", 0);
    }
    if (name == "NONE") {
        name = m_comboCategory.GetWindowText();
    }
    int row = 0;
    for (int candidate = 0; candidate <= kLastRow; ++candidate) {
        if (catalogue.UnitNames[std::size_t(candidate)][0] != name) {
            continue;
        }
        row = candidate;
        if (const int entry = CategoryEntry(name); entry >= 0) {
            m_comboCategory.SetCurSel(entry);
        }
    }
    FillUnitLists(row);
    if (from < 0 || to < 0) {
        from = 0;
        to = 0;
    }
    m_listFrom.SetCurSel(from);
    m_listTo.SetCurSel(to);
    m_nCategory = row;
    DoConversion();

    GetSafeHwnd()->setWindowIcon(m_hIcon);
    if (app.GetProfileString(kSettings, "OnTop", "FALSE") == "TRUE") {
        SetWindowPos(&wndTopMost, 150, 150, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    m_tooltip.SetDelayTime(TTDT_AUTOPOP, 30000);
    m_tooltip.AddTool(m_editInput, res::kString32785);
    return TRUE;
}

void CConverterDlg::FillCategoryList() {
    const Catalogue& catalogue = state_.catalogue;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        if (catalogue.CategoryVisible[std::size_t(row)] != 0) {
            m_comboCategory.AddString(catalogue.UnitNames[std::size_t(row)][0]);
        }
    }
    for (int row = kFirstCustomRow; row <= kLastRow; ++row) {
        const std::string& name = catalogue.UnitNames[std::size_t(row)][0];
        if (name != kFreeRowName) {
            m_comboCategory.AddString(name);
        }
    }
}

int CConverterDlg::CategoryEntry(std::string_view name) const {
    // Exact and case-sensitive, as every lookup by name: not the list's own case-blind search.
    for (int entry = 0; entry < m_comboCategory.GetCount(); ++entry) {
        if (m_comboCategory.GetLBText(entry) == name) {
            return entry;
        }
    }
    return -1;
}

void CConverterDlg::FillUnitLists(int row) {
    const Catalogue& catalogue = state_.catalogue;
    const int count = UnitCount(catalogue, row);
    for (int slot = 1; slot <= count; ++slot) {
        m_listFrom.AddString(catalogue.UnitNames[std::size_t(row)][std::size_t(slot)]);
        m_listTo.AddString(catalogue.UnitNames[std::size_t(row)][std::size_t(slot)]);
    }
}

void CConverterDlg::DoConversion() {
    const Catalogue& catalogue = state_.catalogue;
    if (m_nCategory < 0 || m_nCategory > kLastRow) {
        m_nCategory = 0;
    }
    const int row = m_nCategory;
    const int count = UnitCount(catalogue, row);
    const auto position = [count](int selected) { return selected < 0 || selected > count ? 0 : selected; };
    const int a = position(m_listFrom.GetCurSel());
    const int b = position(m_listTo.GetCurSel());
    int from = 0;
    int to = 0;
    if (count >= 1) {
        from = FindUnitByName(catalogue, row, m_listFrom.GetText(a)).value_or(1) - 1;
        to = FindUnitByName(catalogue, row, m_listTo.GetText(b)).value_or(1) - 1;
    }
    const double value = ParseValue(m_editInput.GetWindowText());
    if (count == 0) {
        // A new custom category without units: nothing to convert into.
        m_labelFrom.SetWindowText("");
        m_labelTo.SetWindowText("");
        m_strOutput.clear();
    } else {
        const double result = ConvertValue(catalogue, row, from, to, value);
        m_strOutput = FormatResult(result, state_.ResultFormat, state_.ResultPrecision).value_or(CString());
        m_labelFrom.SetWindowText(catalogue.UnitNames[std::size_t(row)][std::size_t(from + 1)]);
        m_labelTo.SetWindowText(catalogue.UnitNames[std::size_t(row)][std::size_t(to + 1)]);
    }
    m_editOutput.SetWindowText(m_strOutput);
}

void CConverterDlg::OnSelchangeCategory() {
    if (const std::optional<int> row = FindCategoryByName(state_.catalogue, m_comboCategory.GetWindowText())) {
        m_nCategory = *row;
    }
    if (m_nCategory < 0 || m_nCategory > kLastRow) {
        m_nCategory = 0;
    }
    // Both lists always hold the same entries: empty them both.
    m_listFrom.ResetContent();
    m_listTo.ResetContent();
    FillUnitLists(m_nCategory);
    m_listFrom.SetCurSel(0);
    m_listTo.SetCurSel(0);
    DoConversion();
}

LRESULT CConverterDlg::OnCatalogueChanged(WPARAM wParam, LPARAM lParam) {
    const int row = static_cast<int>(wParam);
    if (row < 0 || row > kLastRow) {
        return 0;
    }
    const std::string name = state_.catalogue.UnitNames[std::size_t(row)][0];
    switch (lParam) {
    case 1:
        m_comboCategory.AddString(name);
        break;
    case -1: {
        const int entry = CategoryEntry(name);
        FreeCustomRow(state_.catalogue, row);
        m_comboCategory.DeleteString(entry);
        break;
    }
    case -2:
        // A category that is not listed (hidden) keeps the selection as it is; the unit lists
        // are rebuilt from the tables either way.
        if (const int entry = CategoryEntry(name); entry >= 0) {
            m_comboCategory.SetCurSel(entry);
        }
        OnSelchangeCategory();
        break;
    case 2:
        m_comboCategory.SetCurSel(m_comboCategory.GetCurSel());
        OnSelchangeCategory();
        break;
    default:
        break;
    }
    return 0;
}

void CConverterDlg::OnClose() {
    CWinApp& app = *AfxGetApp();
    WriteResultAndVisibility(app, state_);
    app.WriteProfileString(kSettings, "LastCategory", m_comboCategory.GetWindowText());
    app.WriteProfileInt(kSettings, "LastUnitTo", m_listTo.GetCurSel());
    app.WriteProfileInt(kSettings, "LastUnitFrom", m_listFrom.GetCurSel());
    CDialog::OnClose();
}

} // namespace ambrel
