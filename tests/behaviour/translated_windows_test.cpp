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
#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// The main window's fixture with a small German catalogue in use for the whole test.
class TranslatedWindowsTest : public MainWindowFixture {
protected:
    void SetUp() override {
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
        })));
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        UseCatalogue(std::nullopt);
    }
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

} // namespace
} // namespace ambrel::test_support
