// Every window in every language the build translates, on every backend: with the language's
// own compiled catalogue chosen as the program chooses it at its start (by the settings file's
// Language, or by the system's language), the main window and its menus, the four pages of
// Preferences, Find Unit, About and Help show each text of their templates as the catalogue
// translates it, and show every text whole in the backend's own fonts.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/find_unit_dlg.h"
#include "language/catalogue_shelf.h"
#include "language/user_language.h"
#include "preferences/prop_sheet.h"
#include "res/find_unit_window.h"
#include "res/general_page.h"
#include "res/info_windows.h"
#include "res/main_window.h"
#include "res/resource_ids.h"
#include "res/results_page.h"
#include "res/visible_page.h"
#include "res/custom_page.h"
#include "tests/behaviour/main_window_fixture.h"
#include "tests/behaviour/modal_window.h"
#include "text/translation.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;
using Texts = std::vector<std::string>;

// The catalogues the build compiles from po/: as files in the build folder on Linux, built into
// the program on Windows.
CatalogueShelf BuiltCatalogues() {
#ifdef AMBREL_BUILT_LOCALE
    return CataloguesInFolders({AMBREL_BUILT_LOCALE});
#else
    return ProgramCatalogues();
#endif
}

// A text of a template as the language's catalogue translates it: the English original where
// the catalogue has no translation (the product's name, the version).
class Expected {
public:
    // English without a catalogue.
    explicit Expected(std::optional<MessageCatalogue> catalogue) : catalogue_(std::move(catalogue)) {}
    std::string operator()(std::string_view english) const { return InContext("", english); }
    std::string InContext(std::string_view context, std::string_view english) const {
        return std::string(english.empty() || !catalogue_ ? english
                                                          : catalogue_->Find(context, english).value_or(english));
    }

private:
    std::optional<MessageCatalogue> catalogue_;
};

bool HasCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::GroupBox || kind == ControlKind::PushButton ||
           kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// Every caption of `english` (a template as res/ has it) shows in `window` as translated, and
// every text of the window shows whole.
void ExpectTranslatedAndWhole(const WindowDriver& window, const DialogTemplate& english, const Expected& shown,
                              std::string_view where) {
    Texts captions = window.Captions();
    for (const ControlTemplate& control : english.controls) {
        // A numbered control whose text the catalogue does not translate holds a placeholder
        // the window replaces (the Result Format page's preview).
        const bool placeholder = control.id != kNoControlId && shown(control.text) == control.text;
        if (!HasCaption(control.kind) || control.text.empty() || (control.style & kHidden) || placeholder) {
            continue;
        }
        const auto found = std::ranges::find(captions, shown(control.text));
        if (found == captions.end()) {
            ADD_FAILURE() << where << " shows no \"" << shown(control.text) << "\" for \"" << control.text << "\"";
        } else {
            captions.erase(found);
        }
    }
    EXPECT_EQ(window.CutTexts(), Texts{}) << where;
}

// The texts of the menu's items, separators as "".
Texts ItemTexts(const std::vector<MenuEntry>& entries) {
    Texts texts;
    for (const MenuEntry& entry : entries) texts.push_back(entry.text);
    return texts;
}

// How the windows are opened and checked in the language in use: the main window over the
// fixture's settings file, the others from its menus, as a user opens them.
class EveryWindow {
public:
    EveryWindow(WindowDriver user, const Expected& shown) : user_(user), shown_(shown) {}

    void CheckMainWindowAndMenus(CDialog& main) const {
        EXPECT_EQ(main.GetWindowText(), shown_(kConverterDialog.caption));
        ExpectTranslatedAndWhole(user_, kConverterDialog, shown_, "the main window");
        for (const MenuPopupTemplate& popup : kMainMenu.popups) {
            Texts expected;
            bool favorites = false;
            for (const MenuItemTemplate& item : popup.items) {
                expected.push_back(shown_(item.text));
                favorites = favorites || item.command == ID_OPTIONS_ADDFAVORITE;
            }
            if (favorites) {
                expected.push_back(shown_("Favorites")); // the submenu the window adds
            }
            EXPECT_EQ(ItemTexts(user_.MenuEntries({shown_(popup.text)})), expected) << popup.text;
        }
    }

    // The sheet's caption, tabs and buttons, each page brought up by its tab; left with OK.
    void CheckPreferences() const {
        const bool opened = DriveModal<CPropSheet>(
            [this] {
                user_.ChooseMenu({shown_("&Options"), shown_("Preferences              ")});
            },
            [this](CPropSheet& sheet) {
                EXPECT_EQ(sheet.GetWindowText(), shown_("Preferences"));
                const std::vector<const DialogTemplate*> pages = {&kGeneralPage, &kResultsPage, &kVisiblePage,
                                                                  &kCustomPage};
                std::vector<CString> tabs;
                for (const DialogTemplate* page : pages) tabs.push_back(shown_(page->caption));
                SheetDriver sheetDriver(sheet);
                EXPECT_EQ(sheetDriver.Tabs(), tabs);
                const WindowDriver buttons(sheet);
                EXPECT_EQ(buttons.Text(IDOK), shown_("OK"));
                EXPECT_EQ(buttons.Text(IDCANCEL), shown_("Cancel"));
                for (int tab = 0; tab < int(pages.size()) && tab < sheet.GetPageCount(); ++tab) {
                    sheetDriver.ClickTab(tab);
                    ExpectTranslatedAndWhole(WindowDriver(*sheet.GetPage(tab)), *pages[std::size_t(tab)], shown_,
                                             pages[std::size_t(tab)]->caption);
                    // The sheet's own texts (tabs, buttons) with the page in front.
                    EXPECT_EQ(buttons.CutTexts(), Texts{}) << "the sheet on " << pages[std::size_t(tab)]->caption;
                }
                WindowDriver(sheet).Click(IDOK);
            });
        EXPECT_TRUE(opened) << "Preferences did not open";
    }

    void CheckFindUnit() const {
        const bool opened = DriveModal<CFindUnitDlg>(
            [this] {
                user_.ChooseMenu({shown_("&Options"), shown_("Find Unit...\tCtrl+F")});
            },
            [this](CFindUnitDlg& find) {
                EXPECT_EQ(find.GetWindowText(), shown_(kFindUnitDialog.caption));
                ExpectTranslatedAndWhole(WindowDriver(find), kFindUnitDialog, shown_, "Find Unit");
                find.EndDialog(IDCANCEL);
            });
        EXPECT_TRUE(opened) << "Find Unit did not open";
    }

    void CheckAbout() const {
        const bool opened = DriveModal<CDialog>(
            [this] {
                user_.ChooseMenu({shown_("&Help"), shown_("&About")});
            },
            [this](CDialog& about) {
                EXPECT_EQ(about.GetWindowText(), shown_(kAboutDialog.caption));
                ExpectTranslatedAndWhole(WindowDriver(about), kAboutDialog, shown_, "About");
                about.EndDialog(IDOK);
            });
        EXPECT_TRUE(opened) << "About did not open";
    }

    void CheckHelp() const {
        const bool opened = DriveModal<CDialog>(
            [this] {
                user_.ChooseMenu({shown_("&Help"), shown_("Help")});
            },
            [this](CDialog& help) {
                const WindowDriver window(help);
                EXPECT_EQ(help.GetWindowText(), shown_(kHelpDialog.caption));
                ExpectTranslatedAndWhole(window, kHelpDialog, shown_, "Help");
                // The toolkit's text box gives a no-break space (French puts one before a colon)
                // back as a plain one.
                const auto plain = [](std::string_view text) {
                    std::string out;
                    for (std::size_t at = 0; at < text.size(); ++at) {
                        const bool space = text.substr(at, 2) == "\xC2\xA0";
                        out += space ? ' ' : text[at];
                        at += space ? 1 : 0;
                    }
                    return out;
                };
                const std::string text = plain(window.Text(IDC_HELP_TEXT));
                const auto expectPieces = [&](std::span<const std::string_view> pieces) {
                    for (const std::string_view piece : pieces) {
                        EXPECT_NE(text.find(plain(shown_(piece))), std::string::npos)
                            << "Help shows no \"" << shown_(piece) << "\"";
                    }
                };
                expectPieces(kHelpUseHeading);
                expectPieces(kHelpUseText);
                expectPieces(kHelpPreferencesHeading);
                expectPieces(kHelpPreferencesText);
                expectPieces(kHelpCustomizationsHeading);
                expectPieces(kHelpMoreHeading);
                expectPieces(kHelpMoreText);
                help.EndDialog(IDOK);
            });
        EXPECT_TRUE(opened) << "Help did not open";
    }

private:
    mutable WindowDriver user_;
    const Expected& shown_;
};

// The fixture puts English back after each case: the catalogue in use is the whole program's.
class EveryLanguageFixture : public MainWindowFixture {
protected:
    void TearDown() override {
        MainWindowFixture::TearDown();
        UseCatalogue(std::nullopt);
        LayOutWindowsInReadingDirection();
    }
    // Chooses the language as the program's start does, over the settings file as it stands
    // (a language written from right to left mirrors the windows), and returns the code chosen.
    std::string ChooseAtStart(const std::vector<std::string>& systemPreferences) {
        std::string code = UseUserLanguage(ProfileStore(SettingsPath()), systemPreferences, BuiltCatalogues());
        LayOutWindowsInReadingDirection();
        return code;
    }
    // What the language of `code` shows for each English text, from its catalogue as built.
    static std::optional<Expected> ShownIn(const std::string& code) {
        const std::optional<std::string> bytes = BuiltCatalogues()(code);
        std::optional<MessageCatalogue> catalogue = bytes ? MessageCatalogue::FromBytes(*bytes) : std::nullopt;
        if (!catalogue) {
            ADD_FAILURE() << "the build holds no readable catalogue for " << code;
            return std::nullopt;
        }
        return Expected(std::move(*catalogue));
    }
    // Opens every window in the language of `code` and checks it.
    void CheckEveryWindowIn(const std::string& code) {
        const std::optional<Expected> found = ShownIn(code);
        ASSERT_TRUE(found);
        const Expected& shown = *found;
        // Every catalogue names its language in that language; some keep the English for other
        // texts ("&File" in Italian).
        ASSERT_NE(shown.InContext("Language name", "English"), "English")
            << "the " << code << " catalogue translates nothing";
        Start();
        const WindowDriver user = User();
        const EveryWindow windows(user, shown);
        windows.CheckMainWindowAndMenus(*dialog);
        windows.CheckPreferences();
        windows.CheckFindUnit();
        windows.CheckAbout();
        windows.CheckHelp();
    }
};

class EveryLanguageTest : public EveryLanguageFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryLanguageTest, ChosenByTheSettingEveryWindowShowsItsCatalogueWhole) {
    WriteSettings("[Settings]\r\nLanguage=" + GetParam() + "\r\n");
    ASSERT_EQ(ChooseAtStart({"en_US"}), GetParam());
    CheckEveryWindowIn(GetParam());
}

// "section/key=value" of every key of the settings file but the language's own, sorted.
Texts KeysAndValuesBut(const std::string& file, std::string_view language) {
    Texts entries;
    for (const auto& [section, line] : SettingsLines(file)) {
        if (line != language) entries.push_back(section + "/" + line);
    }
    std::ranges::sort(entries);
    return entries;
}

// A run writes the same keys with the same values in every language: names as the built-in
// catalogue has them, positions in the English lists' order, numbers with a point.
TEST_P(EveryLanguageTest, ARunWritesTheSettingsFileAsAnEnglishRunDoes) {
    // Starts the window over `settings`, opens Preferences and leaves it with OK, then exits
    // from the File menu; the file as the run leaves it.
    const auto run = [this](const std::string& settings, const Expected& shown) {
        std::filesystem::remove(SettingsPath());
        WriteSettings(settings);
        Start();
        const bool opened = DriveModal<CPropSheet>(
            [&] {
                User().ChooseMenu({shown("&Options"), shown("Preferences              ")});
            },
            [](CPropSheet& sheet) { WindowDriver(sheet).Click(IDOK); });
        EXPECT_TRUE(opened) << "Preferences did not open";
        User().ChooseMenu({shown("&File"), shown("&Exit")});
        app->m_pMainWnd = nullptr;
        dialog.reset();
        app.reset();
        return ReadSettings();
    };
    const std::string english = run("", Expected(std::nullopt));

    const std::string language = "Language=" + GetParam();
    WriteSettings("[Settings]\r\n" + language + "\r\n");
    ASSERT_EQ(ChooseAtStart({}), GetParam());
    const std::optional<Expected> shown = ShownIn(GetParam());
    ASSERT_TRUE(shown);
    const std::string translated = run("[Settings]\r\n" + language + "\r\n", *shown);
    EXPECT_NE(KeysAndValuesBut(english, language), Texts{}) << "the English run wrote nothing";
    EXPECT_EQ(KeysAndValuesBut(translated, language), KeysAndValuesBut(english, language));
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, EveryLanguageTest, ::testing::ValuesIn(TranslationCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The system's language, as a run in that language's environment gets it (CTest runs this case
// once for each translation with the system set to speak it; on Windows Wine gives the program
// the language of its environment's locale): the program chooses it with no Language in the
// settings file, and every window speaks it. In an English run there is nothing to check.
using SystemLanguageTest = EveryLanguageFixture;

TEST_F(SystemLanguageTest, ChosenByTheSystemEveryWindowShowsItsCatalogueWhole) {
    const std::string code = ChooseAtStart(SystemLanguagePreferences());
    if (code.empty()) {
        GTEST_SKIP() << "the system speaks English";
    }
    std::cout << "The system speaks " << code << "\n";
    CheckEveryWindowIn(code);
}

} // namespace
} // namespace ambrel::test_support
