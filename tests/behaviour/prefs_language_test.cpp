// The General page's Language drop-down, with the compiled fixture catalogues as the program's
// translations: the entries and their order, what the stored code shows, and what each choice
// writes to the settings file at once.
#include <string>
#include <vector>

#include "language/catalogue_shelf.h"
#include "res/resource_ids.h"
#include "tests/behaviour/prefs_fixture.h"

namespace ambrel::test_support {
namespace {

using namespace res;
using namespace platform;

// A hex escape takes in every hex digit that follows it, so the literal is split: joined up, the
// "a" of "ais" would be read as part of the escape.
const char kFrench[] =
    "Fran\xC3\xA7"
    "ais";
const char kRussian[] = "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9";
const char kJapanese[] = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";

class PrefsLanguageTest : public PrefsFixture {
protected:
    void SetUp() override {
        state.translations = CataloguesInFolders({AMBREL_FIXTURE_LOCALE});
        PrefsFixture::SetUp();
    }
};

TEST_F(PrefsLanguageTest, TheEntriesAreTheSystemsEachTranslationByItsOwnNameAndEnglish) {
    CPropSheet& sheet = OpenSheet();
    const WindowDriver general(sheet.m_general);
    // The translations stand between the two fixed entries in the byte order of their names: D, F,
    // 0xD0, 0xE6.
    const std::vector<CString> expected = {"System default", "Deutsch", kFrench, kRussian, kJapanese, "English"};
    EXPECT_EQ(general.Entries(IDC_LANGUAGE), expected);
    EXPECT_EQ(general.Selection(IDC_LANGUAGE), 0) << "no language stored: the system's";
}

TEST_F(PrefsLanguageTest, WithoutTranslationsOnlyTheSystemsAndEnglishAreOffered) {
    // Clearing the translations after SetUp is early enough, since the list is filled when the
    // sheet is opened.
    state.translations = nullptr;
    CPropSheet& sheet = OpenSheet();
    const WindowDriver general(sheet.m_general);
    EXPECT_EQ(general.Entries(IDC_LANGUAGE), (std::vector<CString>{"System default", "English"}));
}

TEST_F(PrefsLanguageTest, TheStoredCodeSelectsTheLanguageTheProgramSpeaks) {
    // The numbers are positions in the full list of entries. A code with a region falls back to
    // its language, so fr_CA gives 2, and one without a translation, such as "it", gives English
    // at 5.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"de", 1}, {"fr", 2}, {"fr_CA", 2}, {"ja", 4}, {"en", 5}, {"en_GB", 5}, {"it", 5},
    };
    for (const auto& [stored, selected] : cases) {
        // The code has to be stored before the sheet opens; OpenSheet then replaces the sheet of
        // the round before.
        Write("Settings", "Language", stored);
        CPropSheet& sheet = OpenSheet();
        const WindowDriver general(sheet.m_general);
        EXPECT_EQ(general.Selection(IDC_LANGUAGE), selected) << stored;
    }
}

TEST_F(PrefsLanguageTest, ChoosingDeutschWritesItsCodeAtOnceAndSystemDefaultRemovesTheKey) {
    // A second key in the section shows that removing Language later leaves its neighbours alone.
    Write("Settings", "OnTop", "TRUE");
    const std::string before = FileBytes();
    CPropSheet& sheet = OpenSheet();
    WindowDriver general(sheet.m_general);
    EXPECT_EQ(FileBytes(), before) << "opening the page writes nothing";

    general.Pick(IDC_LANGUAGE, "Deutsch");
    // Comparing the whole file shows that only the Language line was added, and before any click
    // on OK.
    EXPECT_EQ(FileBytes(), "[Settings]\r\nOnTop=TRUE\r\nLanguage=de\r\n");
    general.Pick(IDC_LANGUAGE, kJapanese);
    EXPECT_EQ(Stored("Settings", "Language"), "ja");
    general.Pick(IDC_LANGUAGE, "English");
    EXPECT_EQ(Stored("Settings", "Language"), "en");
    general.Pick(IDC_LANGUAGE, "System default");
    EXPECT_EQ(FileBytes(), before) << "the system's language leaves the file as it was";

    general.Pick(IDC_LANGUAGE, "Deutsch");
    WindowDriver(sheet).Click(IDCANCEL);
    EXPECT_EQ(Stored("Settings", "Language"), "de") << "the choice stands when the sheet is cancelled";
}

} // namespace
} // namespace ambrel::test_support
