#include "preferences/general_page.h"

#include <algorithm>

#include "language/catalogue_shelf.h"
#include "language/language_choice.h"
#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/general_page.h"
#include "res/resource_ids.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "shared/decimal_mark_change.h"
#include "text/translation.h"

namespace ambrel {

using namespace platform;

namespace {
ProfileStore& Settings() { return AfxGetApp()->Profile(); }

// English needs no catalogue; its entry stores this code.
constexpr std::string_view kEnglishCode = "en";
} // namespace

CGeneral::CGeneral(SharedState& state) : CPropertyPage(res::kGeneralPage), m_state(state) {}

void CGeneral::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, res::IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
    DDX_Check(dx, res::IDC_REMEMBER_LAST, m_rememberLast);
    DDX_Check(dx, res::IDC_DECIMAL_COMMA, m_decimalComma);
    DDX_Control(dx, res::IDC_LANGUAGE, m_language);
}

BOOL CGeneral::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const ProfileBatch reads(Settings());
    const WindowOptions options = ReadWindowOptions(Settings());
    m_alwaysOnTop = options.onTop ? 1 : 0;
    m_rememberLast = options.rememberLast ? 1 : 0;
    // The mark in effect: the setting's, or the locale's where the file has none.
    m_decimalComma = m_state.decimalComma ? 1 : 0;
    UpdateData(FALSE);

    // Each language by its own name, so that whoever reads none of the others finds theirs.
    m_languageCodes = {""};
    m_language.AddString(Translated("System default"));
    for (const LanguageOffer& offer : OfferedLanguages(m_state.translations)) {
        m_languageCodes.push_back(offer.code);
        m_language.AddString(offer.name);
    }
    m_languageCodes.emplace_back(kEnglishCode);
    m_language.AddString("English");
    // The entry of the language the stored code makes the program speak ("de_AT" is Deutsch's;
    // a code no catalogue serves leaves English).
    const std::string stored = ReadLanguage(Settings());
    std::string shown;
    if (!stored.empty()) {
        const std::vector<std::string> offered(m_languageCodes.begin() + 1, m_languageCodes.end() - 1);
        shown = ChooseLanguage({stored}, offered);
        if (shown.empty()) shown = kEnglishCode;
    }
    const auto at = std::find(m_languageCodes.begin(), m_languageCodes.end(), shown);
    m_language.SetCurSel(int(at - m_languageCodes.begin()));
    return TRUE;
}

bool CGeneral::OnWndMsg(const WindowMessage& message, LRESULT& result) {
    static const MessageMap<CGeneral> messageMap = {
        map::OnNotify(BN_CLICKED, res::IDC_ALWAYS_ON_TOP, &CGeneral::OnAlwaysOnTop),
        map::OnNotify(BN_CLICKED, res::IDC_REMEMBER_LAST, &CGeneral::OnRememberLast),
        map::OnNotify(BN_CLICKED, res::IDC_DECIMAL_COMMA, &CGeneral::OnDecimalComma),
        map::OnNotify(CBN_SELCHANGE, res::IDC_LANGUAGE, &CGeneral::OnSelectLanguage),
    };
    return messageMap.Dispatch(*this, message, result) || CPropertyPage::OnWndMsg(message, result);
}

void CGeneral::OnAlwaysOnTop() {
    UpdateData(TRUE);
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        const CWnd* band = m_alwaysOnTop == 1 ? &CWnd::wndTopMost : &CWnd::wndNoTopMost;
        mainWindow->SetWindowPos(band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    WriteOnTop(Settings(), m_alwaysOnTop == 1);
}

void CGeneral::OnRememberLast() {
    UpdateData(TRUE);
    WriteRememberLast(Settings(), m_rememberLast == 1);
}

void CGeneral::OnDecimalComma() {
    UpdateData(TRUE);
    m_state.decimalComma = m_decimalComma == 1;
    WriteDecimalComma(Settings(), m_state.decimalComma);
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        mainWindow->SendMessage(WM_DECIMALMARKCHANGED, 0, 0);
    }
}

// "System default" removes the key: the file is then as if no language was ever chosen.
void CGeneral::OnSelectLanguage() {
    const int index = m_language.GetCurSel();
    if (index < 0 || index >= int(m_languageCodes.size())) return;
    WriteLanguage(Settings(), m_languageCodes[std::size_t(index)]);
}

} // namespace ambrel
