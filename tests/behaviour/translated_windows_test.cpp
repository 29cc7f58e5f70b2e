// The windows in another language, on every backend: with a catalogue in use, a window built
// from its template shows the translated caption, labels, buttons and menu items, and texts the
// windows put in themselves (the Find Unit label, the Favorites submenu, the Help text) too.
#include <algorithm>
#include <string>
#include <vector>

#include "app/find_unit_dlg.h"
#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"
#include "tests/behaviour/prefs_fixture.h"
#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// A small German catalogue in use while it lives; English again after it.
class ScopedGermanCatalogue {
public:
    ScopedGermanCatalogue() {
        UseCatalogue(MessageCatalogue::FromBytes(MoBytes({
            {"&File", "&Datei"},
            {"&Exit", "&Beenden"},
            {"&Options", "&Optionen"},
            {"Find Unit...\tCtrl+F", "Einheit suchen...\tStrg+F"},
            {"Favorites", "Favoriten"},
            {"Find Unit", "Einheit suchen"},
            {"Input Unit", "Eingabe"},
            {"Output Unit", "Ausgabe"},
            {"Cancel", "Abbrechen"},
            {"Matching units:", "Passende Einheiten:"},
            {"Help", "Hilfe"},
            {"Use", "Verwendung"},
            {"as Decimal, e.g. 1.75", "als Dezimalzahl, z. B. 1.75"},
            {"Preferences", "Einstellungen"},
            {"General", "Allgemein"},
            {"Custom", "Eigene"},
            {"Always on top", "Immer im Vordergrund"},
        })));
    }
    ~ScopedGermanCatalogue() { UseCatalogue(std::nullopt); }
    ScopedGermanCatalogue(const ScopedGermanCatalogue&) = delete;
    ScopedGermanCatalogue& operator=(const ScopedGermanCatalogue&) = delete;
};

class TranslatedWindowsTest : public MainWindowFixture {
    ScopedGermanCatalogue german_;
};

class TranslatedPrefsTest : public PrefsFixture {
    ScopedGermanCatalogue german_;
};

std::vector<std::string> Texts(const std::vector<MenuEntry>& entries) {
    std::vector<std::string> texts;
    for (const MenuEntry& entry : entries) texts.push_back(entry.text);
    return texts;
}

TEST_F(TranslatedWindowsTest, TheMenuShowsItsTranslatedItemsAndTheFavoritesSubmenu) {
    Start();
    const WindowDriver user = User();
    EXPECT_EQ(Texts(user.MenuEntries({"&Datei"})), std::vector<std::string>{"&Beenden"});
    const std::vector<std::string> options = Texts(user.MenuEntries({"&Optionen"}));
    // Translated where the catalogue has the text, English where it has none.
    EXPECT_NE(std::ranges::find(options, "Einheit suchen...\tStrg+F"), options.end());
    EXPECT_NE(std::ranges::find(options, "Swap Units\tAlt+S"), options.end());
    // The window adds its Favorites submenu to the popup it finds by the popup's shown text.
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.back(), "Favoriten");
}

TEST_F(TranslatedWindowsTest, FindUnitShowsItsTranslatedCaptionButtonsAndLabel) {
    Start();
    const bool opened = DriveModal<CFindUnitDlg>(
        [this] {
            User().ChooseMenu({"&Optionen", "Einheit suchen...\tStrg+F"});
        },
        [](CFindUnitDlg& find) {
            const WindowDriver window(find);
            EXPECT_EQ(find.GetWindowText(), "Einheit suchen");
            EXPECT_EQ(window.Text(IDOK), "Eingabe");
            EXPECT_EQ(window.Text(IDC_FIND_AS_OUTPUT), "Ausgabe");
            EXPECT_EQ(window.Text(IDCANCEL), "Abbrechen");
            EXPECT_EQ(window.Text(IDC_FIND_MATCHES_LABEL), "Passende Einheiten:");
            find.EndDialog(IDCANCEL);
        });
    EXPECT_TRUE(opened);
}

TEST_F(TranslatedWindowsTest, HelpJoinsItsTranslatedLinesAsTheEnglishText) {
    Start();
    const bool opened = DriveModal<CDialog>(
        [this] {
            User().ChooseMenu({"&Help", "Hilfe"});
        },
        [](CDialog& help) {
            const WindowDriver window(help);
            EXPECT_EQ(help.GetWindowText(), "Hilfe");
            std::string text = window.Text(IDC_HELP_TEXT);
            std::erase(text, '\r'); // line breaks as the system's text box keeps them
            EXPECT_TRUE(text.starts_with("Verwendung\n\nSelect the category of your units")) << text;
            EXPECT_NE(text.find("Input Box :\n\nals Dezimalzahl, z. B. 1.75\nas Exponent, e.g. 1.2e-5\n"),
                      std::string::npos)
                << text;
            help.EndDialog(IDOK);
        });
    EXPECT_TRUE(opened);
}

TEST_F(TranslatedPrefsTest, TheSheetShowsItsTranslatedCaptionTabsButtonsAndPage) {
    CPropSheet& sheet = OpenSheet();
    EXPECT_EQ(sheet.GetWindowText(), "Einstellungen");
    EXPECT_EQ(SheetDriver(sheet).Tabs(),
              (std::vector<CString>{"Allgemein", "Result Format", "Visible Categories", "Eigene"}));
    const WindowDriver buttons(sheet);
    EXPECT_EQ(buttons.Text(IDOK), "OK");
    EXPECT_EQ(buttons.Text(IDCANCEL), "Abbrechen");
    EXPECT_EQ(WindowDriver(sheet.m_general).Text(IDC_ALWAYS_ON_TOP), "Immer im Vordergrund");
}

} // namespace
} // namespace ambrel::test_support
