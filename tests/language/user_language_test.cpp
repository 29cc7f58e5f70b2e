// The language a run starts in: the settings file's Language over the system's list, English
// when neither names a catalogue the shelf holds or the one chosen cannot be read; and a
// settings file that gains nothing from the choice.
#include "language/user_language.h"

#include <gtest/gtest.h>

#include "settings/profile_store.h"
#include "tests/support/temp_folder.h"
#include "text/translation.h"

namespace ambrel {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Starts the language choice again and again with different settings files, system lists and
// shelves, and checks both the code it returns and a text translated afterwards. The catalogue in
// use is state shared by the whole process, so the fixture clears it around each test and Start
// clears it before each run. The later tests replace the fixture shelf with lambdas that damage,
// hide or count catalogues.
const std::filesystem::path kFixtures = AMBREL_FIXTURE_LOCALE;

class UserLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(std::nullopt); }
    void TearDown() override { UseCatalogue(std::nullopt); }

    // The language a run starts in with this settings file and system list, and what
    // "System default" then reads as.
    std::pair<std::string, std::string> Start(const std::string& settings, const std::vector<std::string>& system,
                                              const CatalogueShelf& shelf) {
        // Several runs share one test, so without this a German catalogue from one row could still
        // be in use when a later row expects English.
        UseCatalogue(std::nullopt);
        WriteBytes(file, settings);
        const ProfileStore store(file);
        const std::string code = UseUserLanguage(store, system, shelf);
        EXPECT_EQ(ReadBytes(file), settings) << "choosing the language writes nothing";
        return {code, std::string(Translated("System default"))};
    }

    TempFolder folder;
    // Initialised from folder, which therefore has to be declared above it.
    std::filesystem::path file = folder.path() / "UnitConverter.INI";
    CatalogueShelf fixtures = CataloguesInFolders({kFixtures});
};

TEST_F(UserLanguageTest, TheSettingOverridesTheSystemAndEnglishNeedsNoCatalogue) {
    struct Case {
        std::string settings;
        std::vector<std::string> system;
        std::string code;
        std::string shown;
    };
    // An empty Language counts as unset and leaves the choice to the system, but a Language
    // without a catalogue does not: "it" over a German system gives English. "fr_CA" is cut to
    // "fr", the form that has a catalogue.
    const Case cases[] = {
        {"", {"de-DE"}, "de", "Systemstandard"},
        {"[Settings]\r\nOnTop=TRUE\r\n", {"de_DE.UTF-8"}, "de", "Systemstandard"},
        {"[Settings]\r\nLanguage=\r\n", {"de_DE.UTF-8"}, "de", "Systemstandard"},
        {"[Settings]\r\nLanguage=fr\r\n", {"de_DE.UTF-8"}, "fr", "Langue du syst\xC3\xA8me"},
        {"[Settings]\r\nLanguage=en\r\n", {"de_DE.UTF-8"}, "", "System default"},
        {"[Settings]\r\nLanguage=fr_CA\r\n", {}, "fr", "Langue du syst\xC3\xA8me"},
        {"[Settings]\r\nLanguage=it\r\n", {"de_DE.UTF-8"}, "", "System default"},
        {"", {"C"}, "", "System default"},
        {"",
         {"it-IT", "ja-JP"},
         "ja",
         "\xE3\x82\xB7\xE3\x82\xB9\xE3\x83\x86\xE3\x83\xA0\xE3\x81\xAE\xE6\x97\xA2\xE5\xAE\x9A"},
        {"", {}, "", "System default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Start(c.settings, c.system, fixtures), std::pair(c.code, c.shown)) << c.settings;
    }
}

TEST_F(UserLanguageTest, ADamagedOrMissingCatalogueLeavesEnglish) {
    const std::string german = ReadBytes(kFixtures / "de" / "LC_MESSAGES" / "ambrel-unit-converter.mo");
    // These shelves ignore the code they are asked for, so the outcome depends on the bytes alone.
    // The first lacks just the last three bytes of a real catalogue, which must be enough to
    // refuse it.
    const std::pair<std::string, CatalogueShelf> shelves[] = {
        {"cut short", [&](std::string_view) { return std::optional(german.substr(0, german.size() - 3)); }},
        {"not a catalogue", [](std::string_view) { return std::optional<std::string>("[Settings]\r\n"); }},
        {"empty", [](std::string_view) { return std::optional<std::string>(""); }},
        {"none", [](std::string_view) { return std::optional<std::string>(); }},
    };
    for (const auto& [what, shelf] : shelves) {
        // The returned code must be empty too, so that a run showing English texts does not report
        // German as its language.
        EXPECT_EQ(Start("[Settings]\r\nLanguage=de\r\n", {"de"}, shelf),
                  std::pair(std::string(), std::string("System default")))
            << what;
    }
}

TEST_F(UserLanguageTest, ACatalogueMissingFromTheShelfGivesWayToTheNextPreference) {
    // Nullopt for "de" makes the choice move on: "de-DE" finds nothing under its language, then
    // "ru-RU" is cut to "ru" and found.
    const CatalogueShelf withoutGerman = [this](std::string_view code) {
        return code == "de" ? std::nullopt : fixtures(code);
    };
    EXPECT_EQ(Start("", {"de-DE", "ru-RU"}, withoutGerman).first, "ru");
}

TEST_F(UserLanguageTest, OnlyTheChosenCatalogueIsRead) {
    // Each row pairs a system list with the codes the shelf may be asked for, in order. For "eo",
    // "ja_JP", "de" that is "ja" alone: "eo" is passed over without a read, and "de" is not
    // reached once Japanese has been found.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"C"}, {}}, {{"en_US"}, {}}, {{"eo"}, {}}, {{"de"}, {"de"}}, {{"eo", "ja_JP", "de"}, {"ja"}},
    };
    for (const auto& [system, expected] : cases) {
        // Fresh for each row, so reads from an earlier run do not count.
        std::vector<std::string> read;
        const CatalogueShelf counting = [&](std::string_view code) {
            read.emplace_back(code);
            return fixtures(code);
        };
        Start("", system, counting);
        EXPECT_EQ(read, expected) << (system.empty() ? "" : system.front());
    }
}

} // namespace
} // namespace ambrel
