// Custom categories and units: the operations on the tables and the settings file.
#include "settings/custom_data.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "settings/profile_store.h"
#include "tests/support/temp_folder.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;

// Rows and slots come from the catalogue itself: these cases pin no built-in content (the
// catalogue's own test does).
const Catalogue& BuiltIn() {
    // Built on the first call, so the constants below may use it while the program is still
    // initialising its globals. The tests change their own catalogue and not this one.
    static const Catalogue catalogue;
    return catalogue;
}
// A name the catalogue lacks makes value() throw. For the constants below that happens during
// start-up, before a single test runs.
int RowOf(std::string_view category) { return FindCategoryByName(BuiltIn(), category).value(); }
// The slot the first custom unit of a built-in row takes.
int FirstCustomSlot(int row) { return BuiltIn().BuiltInUnitCounts[row] + 1; }

// Looked up once by name, so moving a category to another row in the catalogue does not break the
// tests that use these rows.
const int kDistance = RowOf("Distance");
const int kArea = RowOf("Area");
const int kVelocity = RowOf("Velocity");

// A settings file in a fresh temp folder, and a catalogue with the built-in content.
class CustomDataTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // A new folder and fresh tables for the next case of a table.
    void Fresh() {
        // The old store goes before its folder is replaced, so no store is left working on a path
        // in a folder that is gone.
        store_.reset();
        // The new folder is created before the assignment destroys the old one, so both exist for
        // a moment and cannot be the same.
        dir_ = std::make_unique<test_support::TempFolder>();
        path_ = *dir_ / "UnitConverter.INI";
        store_ = std::make_unique<ProfileStore>(path_);
        catalogue_ = std::make_unique<Catalogue>();
    }

    Catalogue& cat() { return *catalogue_; }
    ProfileStore& store() { return *store_; }

    // The file's bytes, or nothing when there is no file.
    std::optional<std::string> FileBytes() const {
        // Binary mode keeps the CR LF pairs as they are. Returning nothing for an absent file
        // tells it apart from an empty one, so a refused operation that merely creates the file is
        // noticed.
        std::ifstream in(path_, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFile(const std::string& bytes) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the new store opens it. The tables are not touched: a test that wants
        // the content in cat() calls LoadCustomData itself.
        std::ofstream(path_, std::ios::binary) << bytes;
        store_ = std::make_unique<ProfileStore>(path_); // no cached view of the old file
    }
    // What the next start sees: fresh built-in tables plus the file.
    std::unique_ptr<Catalogue> Reloaded() const {
        // Works on a catalogue and a store of its own, so looking at the state after a restart
        // changes neither cat() nor store().
        auto fresh = std::make_unique<Catalogue>();
        ProfileStore reader(path_);
        LoadCustomData(*fresh, reader);
        return fresh;
    }
    std::string Value(std::string_view section, std::string_view key) const {
        // A new store for each call reads what is really in the file, not what store() may hold in
        // memory. The default "<missing>" tells an absent key from an empty one and from one set
        // to "Custom".
        return ProfileStore(path_).GetProfileString(section, key, "<missing>");
    }
    int AddCategory(std::string_view name) {
        // Goes through the real operation, so it writes the file as well as the tables. The index
        // returned is the row, and a refusal is reported under the name without stopping the test.
        const CustomOutcome outcome = AddCustomCategory(cat(), store(), name);
        EXPECT_TRUE(outcome.ok()) << name;
        return outcome.index;
    }
    int AddUnit(int row, std::string_view name, std::string_view factor, std::string_view reference) {
        // As for categories, but the index returned is the unit's slot in its row. An empty
        // reference matches no unit, and the operation then uses the unit in slot 1.
        const CustomOutcome outcome = AddCustomUnit(cat(), store(), row, name, factor, reference);
        EXPECT_TRUE(outcome.ok()) << name;
        return outcome.index;
    }
    std::vector<std::string> UnitsFrom(const Catalogue& catalogue, int row, int firstSlot) const {
        std::vector<std::string> names;
        // Units are numbered from 1 because slot 0 holds the category's name, and UnitCount is
        // therefore also the last slot in use. Hence the <= in the condition.
        for (int slot = firstSlot; slot <= UnitCount(catalogue, row); ++slot) {
            names.push_back(catalogue.UnitNames[row][slot]);
        }
        return names;
    }
    std::vector<std::string> CustomUnits(const Catalogue& catalogue, int row) const {
        // In a built-in row the custom units follow the built-in ones, in a custom row they start
        // at slot 1. With 20 built-in units, for example, the list would begin at slot 21.
        return UnitsFrom(catalogue, row, row < kBuiltInCategories ? catalogue.BuiltInUnitCounts[row] + 1 : 1);
    }
    // A refusal must leave the tables and the file exactly as they were.
    void ExpectUnchangedBy(const std::function<CustomOutcome()>& operation, CustomRefusal expected,
                           const std::string& label) {
        // Whole copies are taken before the operation runs. Anything a case needs beforehand must
        // therefore be set up before this call, or it would count as a change.
        const Catalogue tablesBefore = cat();
        const auto fileBefore = FileBytes();
        const CustomOutcome outcome = operation();
        // A fatal failure ends this helper only and not the test that called it. It has to come
        // before the next line, which reads the optional.
        ASSERT_TRUE(outcome.refusal.has_value()) << label;
        EXPECT_EQ(*outcome.refusal, expected) << label;
        EXPECT_EQ(FileBytes(), fileBefore) << label;
        EXPECT_EQ(cat().UnitNames, tablesBefore.UnitNames) << label;
        EXPECT_EQ(cat().UnitFactors, tablesBefore.UnitFactors) << label;
    }

    // Declared first and so destroyed last: the store is gone before the folder that holds its
    // file.
    std::unique_ptr<test_support::TempFolder> dir_;
    fs::path path_;
    std::unique_ptr<ProfileStore> store_;
    std::unique_ptr<Catalogue> catalogue_;
};

// A name is free when it is exactly "Custom" or has fewer than two characters. Letter case and a
// trailing blank count, so "custom" and "Custom " are names in use.
TEST(CustomNamesTest, FreeMarker) {
    const struct {
        std::string text;
        bool free;
    } cases[] = {{"Custom", true}, {"", true}, {"x", true}, {"custom", false}, {"Custom ", false}, {"Ab", false}};
    for (const auto& c : cases) EXPECT_EQ(IsFreeName(c.text), c.free) << c.text;
}

// Letters follow the Windows-1252 set and not just ASCII, while the text goes in and comes out as
// UTF-8. A character without a capital in that set stays as it is at the front, and the rest is
// still lowered: "ßX" becomes "ßx".
TEST(CustomNamesTest, NormaliseLowersEveryLetterAndRaisesTheFirst) {
    // clang-format off
    const struct {
        std::string typed, stored;
    } cases[] = {
        {"kILO pond", "Kilo pond"},
        {"km/h", "Km/h"},
        {"1ST UNIT", "1st unit"},          // a first character that is no letter stays
        {" LEADING", " leading"},          // blanks are kept
        {"äRGER", "Ärger"},                // a-umlaut / A-umlaut
        {"ÉTÉ", "Été"},                    // E-acute
        {"ŒUVRE", "Œuvre"},                // OE ligature
        {"ÿES Š", "Ÿes š"},                // y-diaeresis and S-caron change case too
        {"ßX", "ßx"},                      // sharp s has no single-byte capital
        {"µM", "µm"},                      // micro sign has none either
        {"×÷X", "×÷x"},                    // multiplication and division signs are no letters
        {"", ""},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(NormaliseName(c.typed), c.stored) << c.typed;
}

TEST_F(CustomDataTest, AddingACategoryTakesTheFirstFreeRowAndKey) {
    EXPECT_EQ(AddCategory("my units"), CustomRow(1));
    EXPECT_EQ(cat().UnitNames[CustomRow(1)][0], "My units");
    // The new row has its name in slot 0 and no unit. The name is stored normalised, in the tables
    // and the file alike, and a single key is written.
    EXPECT_EQ(UnitCount(cat(), CustomRow(1)), 0);
    EXPECT_EQ(cat().UnitNames[CustomRow(1)][1], "");
    EXPECT_EQ(Value("Settings", "Custom_1"), "My units");
    EXPECT_EQ(Value("Settings", "Custom_2"), "<missing>");
    EXPECT_EQ(Reloaded()->UnitNames[CustomRow(1)][0], "My units");
}

TEST_F(CustomDataTest, CategoryRefusalsChangeNothing) {
    // Fills every custom row, so that the cases using it show which refusal comes first when there
    // is no room either.
    const std::vector<std::string> fiveInUse = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    const struct {
        std::string label;
        std::vector<std::string> before;
        std::string typed;
        CustomRefusal refusal;
    } cases[] = {
        {"built-in name in other letter case", {}, "DISTANCE", CustomRefusal::NameExists},
        {"one letter", {}, "x", CustomRefusal::CategoryNameInvalid},
        {"one accented letter (two bytes of UTF-8)", {}, "É", CustomRefusal::CategoryNameInvalid},
        {"Cyrillic, which the file cannot hold", {}, "Масса", CustomRefusal::NameNotStorable},
        {"Japanese, which the file cannot hold", {}, "長さ", CustomRefusal::NameNotStorable},
        {"Latin letters with one Cyrillic among them", {}, "Mass Ж", CustomRefusal::NameNotStorable},
        {"not UTF-8", {}, "Mass\xFF", CustomRefusal::NameNotStorable},
        {"empty", {}, "", CustomRefusal::CategoryNameInvalid},
        {"Custom while a row is free", {}, "Custom", CustomRefusal::NameExists},
        {"cUSTOM while a row is free", {}, "cUSTOM", CustomRefusal::NameExists},
        {"Custom with all rows in use", fiveInUse, "Custom", CustomRefusal::CategoryNameInvalid},
        {"sixth category", fiveInUse, "Zeta", CustomRefusal::NoFreeRow},
        {"custom name in other letter case", {"Fruit"}, "fRUIT", CustomRefusal::NameExists},
        {"Latin-1 letters ignore case too", {"Äpfel"}, "äPFEL", CustomRefusal::NameExists},
        {"leading blank", {}, " Spaced", CustomRefusal::CategoryNameInvalid},
        {"trailing blank", {}, "Spaced ", CustomRefusal::CategoryNameInvalid},
        {"leading bracket", {}, "[Bracketed", CustomRefusal::CategoryNameInvalid},
        {"tab", {}, "Tab\there", CustomRefusal::CategoryNameInvalid},
        {"line feed", {}, "Two\nlines", CustomRefusal::CategoryNameInvalid},
        {"carriage return", {}, "Two\rlines", CustomRefusal::CategoryNameInvalid},
        {"NUL", {}, std::string("Nul\0byte", 8), CustomRefusal::CategoryNameInvalid},
        {"longer than a value reads back", {}, std::string(4096, 'a'), CustomRefusal::CategoryNameInvalid},
    };
    // The order of the checks shows in two cases. With a free row, "Custom" equals that row's
    // marker and is refused as NameExists. With five in use no row bears the marker, and the same
    // text is refused as CategoryNameInvalid, not as NoFreeRow, so the name is judged before the
    // room.
    for (const auto& c : cases) {
        Fresh();
        // Added before the snapshot that ExpectUnchangedBy takes, so these names belong to the
        // state that must survive.
        for (const auto& name : c.before) AddCategory(name);
        ExpectUnchangedBy([&] { return AddCustomCategory(cat(), store(), c.typed); }, c.refusal, c.label);
    }
}

TEST_F(CustomDataTest, AFreedRowAndKeyAreTakenAgain) {
    AddCategory("First");
    AddCategory("Second");
    AddCategory("Third");
    // Removal keeps the key and sets it to "Custom". That marks it as free for the next category,
    // in the file as in the tables.
    ASSERT_TRUE(RemoveCustomCategory(cat(), store(), "Second").ok());
    EXPECT_EQ(cat().UnitNames[CustomRow(2)][0], "Custom");
    EXPECT_EQ(Value("Settings", "Custom_2"), "Custom");

    // Row 2 and key 2 are the first free ones and are taken together, although rows 4 and 5 are
    // free as well. Custom_4 is therefore not written.
    EXPECT_EQ(AddCategory("fourth"), CustomRow(2));
    EXPECT_EQ(Value("Settings", "Custom_2"), "Fourth");
    EXPECT_EQ(Value("Settings", "Custom_4"), "<missing>");
}

TEST_F(CustomDataTest, AddedUnitFactorIsFourteenDecimalsOfTheProduct) {
    // clang-format off
    const struct {
        // The number typed is multiplied by the reference unit's factor and printed with 14
        // decimals: 4 Inches are 4 * 2.54 = 10.16. "2+3/4" is read as 2, and 2 * 100 for Meters
        // gives 200.
        std::string factorText, reference, stored;
        double factor;
    } cases[] = {
        {"4", "Inches", "10.16000000000000", 10.16},
        {"12", "Feet", "365.75999999999999", 365.76}, // written as printed, used as read back
        {"0.1", "Fermi", "0.00000000000001", 1e-14},
        {"1.23456789", "Angstrom", "0.00000001234568", 1.234568e-8},
        {"2+3/4", "Meters", "200.00000000000000", 200}, // the number reader stops at "+"
        {"3", "No such unit", "0.00000003000000", 3e-8}, // slot 1 (Angstrom) is the reference
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case adds "hand" again, which the same tables would refuse as a name in use.
        Fresh();
        const int hand = FirstCustomSlot(kDistance);
        EXPECT_EQ(AddUnit(kDistance, "hand", c.factorText, c.reference), hand) << c.factorText;
        EXPECT_EQ(cat().UnitNames[kDistance][hand], "Hand");
        // An exact comparison works because the factor in the tables is the printed text read
        // back, not the raw product. 1.23456789 Angstrom are 1.23456789e-8, but with 14 decimals
        // only 1.234568e-8 is left.
        EXPECT_EQ(cat().UnitFactors[kDistance][hand], c.factor) << c.factorText;
        EXPECT_EQ(UnitCount(cat(), kDistance), hand);
        EXPECT_EQ(cat().BuiltInUnitCounts[kDistance], hand - 1) << "a custom unit is no built-in one";
        EXPECT_EQ(Value("Distance", "CustomUnit_1"), "Hand");
        EXPECT_EQ(Value("Distance", "CustomValue_1"), c.stored);
        EXPECT_EQ(Value("Distance", "CustomUnits"), "1");
        // The factor after a restart equals the one used since the unit was added, so results do
        // not shift between two runs.
        EXPECT_EQ(Reloaded()->UnitFactors[kDistance][hand], c.factor) << c.factorText;
    }
}

// The process may run under a locale whose decimal point is a comma.
class CommaDecimalLocale {
public:
    // With a null pointer setlocale only reports the current locale. Its text is copied into a
    // string because a later call may overwrite the buffer it points to.
    CommaDecimalLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        // The names differ between systems, so the first one that is installed is taken. A failed
        // call leaves the locale alone, and if none is found active() stays false.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active_ = true;
                return;
            }
        }
    }
    // The locale belongs to the whole process, so it is put back even when the test is skipped or
    // fails. Otherwise later tests would print and read numbers with a comma.
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

TEST_F(CustomDataTest, FactorTextHasAFullStopWhateverTheLocale) {
    // Declared first so that it covers both the writing of the factor and its reading back, and
    // lasts to the end of the test.
    const CommaDecimalLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no comma-decimal locale on this machine";
    AddUnit(kDistance, "hand", "4", "Inches");
    EXPECT_EQ(Value("Distance", "CustomValue_1"), "10.16000000000000");
    EXPECT_EQ(cat().UnitFactors[kDistance][FirstCustomSlot(kDistance)], 10.16);
}

TEST_F(CustomDataTest, FirstUnitOfACategoryIsItsBaseWhateverTheFactor) {
    // The first three texts would be refused as a factor for a unit with others before it. Here
    // they are not looked at, because the first unit is what the others are measured in.
    for (const std::string factorText : {"", "0", "-3", "25"}) {
        Fresh();
        const int row = AddCategory("Cooking");
        EXPECT_EQ(AddUnit(row, "cup", factorText, ""), 1);
        EXPECT_EQ(cat().UnitFactors[row][1], 1.0);
        EXPECT_EQ(UnitCount(cat(), row), 1);
        // The base is stored as a plain "1", without the 14 decimals a computed factor has.
        EXPECT_EQ(Value("Cooking", "CustomValue_1"), "1");
        EXPECT_EQ(Value("Cooking", "CustomUnit_1"), "Cup");

        // From the second unit on the factor counts again: 0.0625 * 1 for Cup is 0.0625, printed
        // with 14 decimals.
        EXPECT_EQ(AddUnit(row, "spoon", "0.0625", "Cup"), 2);
        EXPECT_EQ(cat().UnitFactors[row][2], 0.0625);
        EXPECT_EQ(Value("Cooking", "CustomValue_2"), "0.06250000000000");
    }
}

TEST_F(CustomDataTest, UnitRefusalsChangeNothing) {
    // Some cases pin the order of the checks: "meters" with factor 0 is refused for its name, not
    // its factor. 1000 Planck is positive, yet prints as zero with 14 decimals, and a stored zero
    // would be useless as a factor. Unlike a category, a unit called "Custom" is an invalid name
    // and not one in use.
    const struct {
        std::string label;
        int row;
        std::string name, factor, reference;
        CustomRefusal refusal;
    } cases[] = {
        {"negative factor", kDistance, "hand", "-2", "Inches", CustomRefusal::FactorInvalid},
        {"empty factor", kDistance, "hand", "", "Inches", CustomRefusal::FactorInvalid},
        {"lone e", kDistance, "hand", "e", "Inches", CustomRefusal::FactorInvalid},
        {"zero", kDistance, "hand", "0", "Inches", CustomRefusal::FactorInvalid},
        {"rounds to zero at 14 decimals", kDistance, "hand", "1000", "Planck", CustomRefusal::FactorInvalid},
        {"cUSTOM", kDistance, "cUSTOM", "1", "Inches", CustomRefusal::UnitNameInvalid},
        {"one letter", kDistance, "h", "1", "Inches", CustomRefusal::UnitNameInvalid},
        {"one accented letter (two bytes of UTF-8)", kDistance, "é", "1", "Inches", CustomRefusal::UnitNameInvalid},
        {"Cyrillic, which the file cannot hold", kDistance, "Сажень", "1", "Inches", CustomRefusal::NameNotStorable},
        {"Japanese, which the file cannot hold", kDistance, "尺", "1", "Inches", CustomRefusal::NameNotStorable},
        {"tab", kDistance, "ha\tnd", "1", "Inches", CustomRefusal::UnitNameInvalid},
        {"line feed", kDistance, "ha\nnd", "1", "Inches", CustomRefusal::UnitNameInvalid},
        {"NUL", kDistance, std::string("ha\0nd", 5), "1", "Inches", CustomRefusal::UnitNameInvalid},
        {"name in use before the factor", kDistance, "meters", "0", "Inches", CustomRefusal::NameInUse},
        {"name in use, other letter case", kDistance, "astronomical unit (AU)", "1", "Inches",
         CustomRefusal::NameInUse},
        {"name in use, Latin-1 letters", RowOf("Power"), "PFERDESTÄRKE (PS)", "1", "Watts", CustomRefusal::NameInUse},
        {"no units in a formula category", kTemperatureRow, "Newton", "1", "Celsius", CustomRefusal::FactorInvalid},
    };
    for (const auto& c : cases) {
        Fresh();
        // The typed texts go straight to the operation and not through AddUnit, which expects
        // success.
        ExpectUnchangedBy([&] { return AddCustomUnit(cat(), store(), c.row, c.name, c.factor, c.reference); },
                          c.refusal, c.label);
    }
}

TEST_F(CustomDataTest, AUnitNameCountsOnlyInItsOwnCategory) {
    // "Meters" is already a unit of Distance. The search for a name in use covers the row the unit
    // goes into and no other.
    EXPECT_EQ(AddUnit(kArea, "meters", "1", "Acres"), FirstCustomSlot(kArea));
    EXPECT_EQ(cat().UnitNames[kArea][FirstCustomSlot(kArea)], "Meters");
}

TEST_F(CustomDataTest, TheStoredLimitIsTestedBeforeAnythingElse) {
    // Only the count is in the file: there are no unit keys, and the tables hold no custom unit.
    // The limit is thus taken from the stored number, not from the units present.
    WriteFile("[Distance]\r\nCustomUnits=10\r\n");
    // The first two names would be refused as invalid if they were looked at, and the third would
    // be accepted.
    for (const std::string name : {"cUSTOM", "x", "Fine name"}) {
        ExpectUnchangedBy([&] { return AddCustomUnit(cat(), store(), kDistance, name, "1", "Inches"); },
                          CustomRefusal::LimitReached, name);
    }
}

TEST_F(CustomDataTest, TenUnitsFillTheCategory) {
    // Each call raises the stored count by one, so the tenth unit is the last that finds it below
    // the limit. The names differ in their digit, since a repeated one would be refused.
    for (int i = 0; i < kMostCustomUnits; ++i) AddUnit(kVelocity, "Unit " + std::to_string(i), "2", "Knots");
    EXPECT_EQ(Value("Velocity", "CustomUnits"), "10");
    ExpectUnchangedBy([&] { return AddCustomUnit(cat(), store(), kVelocity, "Eleventh", "1", "Knots"); },
                      CustomRefusal::LimitReached, "eleventh");
    // The first custom slot less one is the number of built-in units. With the ten added ones that
    // is the count after a restart.
    EXPECT_EQ(UnitCount(*Reloaded(), kVelocity), FirstCustomSlot(kVelocity) - 1 + kMostCustomUnits);
}

TEST_F(CustomDataTest, UnitsAreAppendedBehindTheBuiltInOnes) {
    const int warp = FirstCustomSlot(kVelocity);
    // Factor 1 with C as reference gives the new unit C's own factor. That reference has a
    // one-letter name and is still found, so the rule that one letter means a free name does not
    // hide built-in units.
    EXPECT_EQ(AddUnit(kVelocity, "warp", "1", "C"), warp);
    EXPECT_EQ(cat().UnitNames[kVelocity][1], "C");
    EXPECT_EQ(cat().UnitNames[kVelocity][warp - 1], "Miles/sec");
    EXPECT_EQ(cat().UnitNames[kVelocity][warp], "Warp");
    EXPECT_EQ(cat().UnitFactors[kVelocity][warp], 107925284900000.0);
}

TEST_F(CustomDataTest, BuiltInEntriesCannotBeRemoved) {
    // A custom unit in the same row makes sure that the refusal depends on the unit named and not
    // on the row having nothing to remove.
    AddUnit(kDistance, "hand", "4", "Inches");
    ExpectUnchangedBy([&] { return RemoveCustomUnit(cat(), store(), kDistance, "Meters"); }, CustomRefusal::BuiltInUnit,
                      "Meters");
    // By the free-name rule "C" would count as an empty slot and removing it would do nothing. The
    // refusal shows that the built-in units are recognised all the same.
    ExpectUnchangedBy([&] { return RemoveCustomUnit(cat(), store(), kVelocity, "C"); }, CustomRefusal::BuiltInUnit,
                      "one-letter C");
    ExpectUnchangedBy([&] { return RemoveCustomCategory(cat(), store(), "Distance"); }, CustomRefusal::BuiltInCategory,
                      "Distance");
}

TEST_F(CustomDataTest, TheRemovalRefusalsAreKnownBeforeTheUserIsAsked) {
    AddCategory("Fruit");
    AddUnit(kDistance, "hand", "4", "Inches");
    // These functions get the tables alone and neither store nor file, so they can be asked before
    // a question is shown without changing anything.
    EXPECT_EQ(CategoryRemovalRefusal(cat(), "Distance"), CustomRefusal::BuiltInCategory);
    EXPECT_EQ(CategoryRemovalRefusal(cat(), "Fruit"), std::nullopt);
    EXPECT_EQ(CategoryRemovalRefusal(cat(), "distance"), std::nullopt); // exact names only
    EXPECT_EQ(UnitRemovalRefusal(cat(), kDistance, "Meters"), CustomRefusal::BuiltInUnit);
    // No refusal means only that nothing forbids the removal. As "distance" above shows, it does
    // not mean that such an entry exists.
    EXPECT_EQ(UnitRemovalRefusal(cat(), kDistance, "Hand"), std::nullopt);
    EXPECT_EQ(UnitRemovalRefusal(cat(), -1, "Galileo"), CustomRefusal::BuiltInUnit); // row 0 stands in
}

TEST_F(CustomDataTest, RemovingNothingChangesNothing) {
    AddCategory("Fruit");
    AddUnit(kDistance, "hand", "4", "Inches");
    const auto fileBefore = FileBytes();
    // An empty text is what unused slots hold and "Custom" marks a freed key, so neither may be
    // taken for a unit to remove. Finding nothing is a success with no key freed, not a refusal.
    for (const std::string name : {"", "Custom", "Not there"}) {
        const CustomOutcome outcome = RemoveCustomUnit(cat(), store(), kDistance, name);
        EXPECT_TRUE(outcome.ok()) << name;
        EXPECT_EQ(outcome.keysFreed, 0) << name;
        EXPECT_EQ(UnitCount(cat(), kDistance), FirstCustomSlot(kDistance)) << name;
        EXPECT_EQ(FileBytes(), fileBefore) << name;
    }
    // The same names for categories. The other custom rows really are called "Custom" in the
    // tables, and still no key may be written for them.
    for (const std::string name : {"", "Custom", "Not there"}) {
        EXPECT_TRUE(RemoveCustomCategory(cat(), store(), name).ok()) << name;
        EXPECT_EQ(cat().UnitNames[CustomRow(1)][0], "Fruit") << name;
        EXPECT_EQ(FileBytes(), fileBefore) << name;
    }
}

TEST_F(CustomDataTest, RemovingAMiddleUnitKeepsTheOthersNowAndAfterARestart) {
    const int row = AddCategory("Money");
    // As the first unit Euro becomes the base with factor 1, so the empty factor and reference are
    // accepted. The four units take slots and keys 1 to 4.
    AddUnit(row, "euro", "", "");
    AddUnit(row, "cent", "0.01", "Euro");
    AddUnit(row, "dollar", "0.9", "Euro");
    AddUnit(row, "pound", "1.2", "Euro");

    const CustomOutcome removed = RemoveCustomUnit(cat(), store(), row, "Cent");
    ASSERT_TRUE(removed.ok());
    // The index is the slot the unit had before it was removed.
    EXPECT_EQ(removed.index, 2);
    EXPECT_EQ(removed.keysFreed, 1);
    // In the tables the later units move down one slot: Dollar from 3 to 2, Pound from 4 to 3.
    // Their factors must move with them, and the slot left at the end is cleared.
    EXPECT_EQ(CustomUnits(cat(), row), (std::vector<std::string>{"Euro", "Dollar", "Pound"}));
    EXPECT_EQ(cat().UnitFactors[row][2], 0.9);
    EXPECT_EQ(cat().UnitFactors[row][3], 1.2);
    EXPECT_EQ(cat().UnitNames[row][4], "");
    EXPECT_EQ(cat().UnitFactors[row][4], 0.0);
    // In the file nothing moves. Key 2 is marked free and its value deleted, while Dollar and
    // Pound keep keys 3 and 4. The count falls to 3 although key 4 is in use, so a load must not
    // stop at the count.
    EXPECT_EQ(Value("Money", "CustomUnit_2"), "Custom");
    EXPECT_EQ(Value("Money", "CustomValue_2"), "<missing>");
    EXPECT_EQ(Value("Money", "CustomUnits"), "3");

    auto restarted = Reloaded();
    EXPECT_EQ(CustomUnits(*restarted, row), (std::vector<std::string>{"Euro", "Dollar", "Pound"}));
    EXPECT_EQ(restarted->UnitFactors[row][3], 1.2);

    // The next unit takes the freed key; after a restart units come in key order.
    AddUnit(row, "yen", "0.006", "Euro");
    // Until the restart Yen stands last in the tables, in slot 4, but its key is 2. This is why
    // the order changes once the file is read again.
    EXPECT_EQ(Value("Money", "CustomUnit_2"), "Yen");
    EXPECT_EQ(CustomUnits(*Reloaded(), row), (std::vector<std::string>{"Euro", "Yen", "Dollar", "Pound"}));
}

TEST_F(CustomDataTest, RemovingTheOnlyUnitsOfABuiltInCategory) {
    AddUnit(kDistance, "hand", "4", "Inches");
    AddUnit(kDistance, "span", "9", "Inches");
    // Removing Hand moves Span into its slot, so the second removal has to find Span by its name
    // and not by the slot it was given.
    EXPECT_EQ(RemoveCustomUnit(cat(), store(), kDistance, "Hand").keysFreed, 1);
    EXPECT_EQ(RemoveCustomUnit(cat(), store(), kDistance, "Span").keysFreed, 1);
    EXPECT_EQ(UnitCount(cat(), kDistance), BuiltIn().BuiltInUnitCounts[kDistance]);
    // The count stays in the file as 0 and is not deleted. What is left in the row after that is
    // exactly the built-in units.
    EXPECT_EQ(Value("Distance", "CustomUnits"), "0");
    EXPECT_EQ(UnitCount(*Reloaded(), kDistance), BuiltIn().BuiltInUnitCounts[kDistance]);
}

// Removing a category changes its key in [Settings] and nothing else: its own section keeps
// every byte. Added again under the same name, it has its units at once, as after a restart.
TEST_F(CustomDataTest, ARemovedCategoryLeavesItsSectionAndGetsItsUnitsBackWhenAddedAgain) {
    // clang-format off
    const std::string stored =
        "[Settings]\r\nCustom_1=Fruit\r\nCustom_2=Tools\r\n"
        "[Fruit]\r\nCustomUnits=2\r\nCustomUnit_1=Apple\r\nCustomValue_1=1\r\n"
        "CustomUnit_2=Crate\r\nCustomValue_2=40.00000000000000\r\n"
        "[Tools]\r\nCustomUnits=1\r\nCustomUnit_1=Hammer\r\nCustomValue_1=1\r\n";
    // clang-format on
    WriteFile(stored);
    // WriteFile renews the store but not the tables, so the categories must be loaded before one
    // can be removed.
    LoadCustomData(cat(), store());
    const int row = CustomRow(1);

    const CustomOutcome removed = RemoveCustomCategory(cat(), store(), "Fruit");
    ASSERT_TRUE(removed.ok());
    EXPECT_EQ(removed.index, row);
    EXPECT_EQ(cat().UnitNames[row][0], "Custom");
    EXPECT_EQ(UnitCount(cat(), row), 0);
    EXPECT_EQ(cat().UnitNames[row][1], "");
    std::string expected = stored;
    // 14 is the length of "Custom_1=Fruit". The rest of the expected text is the stored file as it
    // was, so the comparison also covers the order of the keys and the [Fruit] section.
    expected.replace(expected.find("Custom_1=Fruit"), 14, "Custom_1=Custom");
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_EQ(Reloaded()->UnitNames[row][0], "Custom");
    // [Fruit] still has its units in the file, but without a key naming Fruit no row reads that
    // section.
    EXPECT_EQ(UnitCount(*Reloaded(), row), 0);

    EXPECT_EQ(AddCategory("fruit"), row);
    // Adding "fruit" normalises it to "Fruit" and puts it back into key 1, which restores the file
    // to the byte. Nothing in [Fruit] is written, not even a count of 0, as that would lose the
    // units.
    EXPECT_EQ(FileBytes(), stored);
    EXPECT_EQ(CustomUnits(cat(), row), (std::vector<std::string>{"Apple", "Crate"}));
    EXPECT_EQ(cat().UnitFactors[row][2], 40.0);
    EXPECT_EQ(CustomUnits(*Reloaded(), row), CustomUnits(cat(), row));
    // The units stored before count: the next one takes the third key.
    EXPECT_EQ(AddUnit(row, "box", "10", "Apple"), 3);
    EXPECT_EQ(Value("Fruit", "CustomUnit_3"), "Box");
    EXPECT_EQ(Value("Fruit", "CustomUnits"), "3");
    EXPECT_EQ(CustomUnits(*Reloaded(), row), (std::vector<std::string>{"Apple", "Crate", "Box"}));
}

TEST_F(CustomDataTest, RemovingACategoryWhoseRowIsAlreadyFree) {
    AddCategory("Fruit");
    // The second category, so its row is CustomRow(2) and its key Custom_2.
    const int row = AddCategory("Tools");
    AddUnit(row, "hammer", "", "");

    // Clears the name, the units and nothing outside the tables.
    FreeCustomRow(cat(), row); // the file still names the category, the tables no longer do
    EXPECT_EQ(cat().UnitNames[row][0], "Custom");
    EXPECT_EQ(cat().UnitNames[row][1], "");
    // No row is called "Tools" any more, so the key is found by the name in the file. Left as it
    // was, it would bring the category back at the next start.
    const CustomOutcome removed = RemoveCustomCategory(cat(), store(), "Tools");
    EXPECT_TRUE(removed.ok());
    EXPECT_EQ(Value("Settings", "Custom_2"), "Custom");
    EXPECT_EQ(Value("Tools", "CustomUnit_1"), "Hammer");
    EXPECT_EQ(Value("Settings", "Custom_1"), "Fruit");
    EXPECT_EQ(Reloaded()->UnitNames[row][0], "Custom");
}

TEST_F(CustomDataTest, FreeCustomRowLeavesBuiltInRowsAlone) {
    const Catalogue before = cat();
    // A built-in row, a negative one and the first one past the end are ignored, so a caller may
    // pass a row it has not checked.
    FreeCustomRow(cat(), kDistance);
    FreeCustomRow(cat(), -1);
    FreeCustomRow(cat(), kCategoryRows);
    EXPECT_EQ(cat().UnitNames, before.UnitNames);
    EXPECT_EQ(cat().UnitFactors, before.UnitFactors);
}

TEST_F(CustomDataTest, NamesWithTheFileSyntaxComeBackByteForByte) {
    // clang-format off
    const std::vector<std::string> categories = {
        "A[b]c", "Ends]", "X=y", "Semi;colon", ";leading", "\"quoted\"", "'single'", "\"half", "Äpfel ²",
        "Settings",
    };
    // clang-format on
    // clang-format off
    const std::vector<std::string> units = {
        " leading", "Trailing ", " both ", "\"quoted\"", "'single'", "\"half", "[bracket", "A=b", ";semi",
        "Ärger³", // ten: the most one category takes
    };
    // clang-format on
    for (std::size_t i = 0; i < categories.size(); i += 5) {
        // Ten names go in two rounds of five, because there are five custom rows.
        Fresh();
        std::vector<int> rows;
        for (std::size_t j = i; j < i + 5 && j < categories.size(); ++j) {
            rows.push_back(AddCategory(categories[j]));
            // Unit names may begin or end with a blank, which category names may not, so the file
            // has to keep blanks that a plain value would lose. The first unit becomes the base;
            // for the others the empty reference means slot 1, and 2 * 1 gives the 2.0 checked
            // below.
            for (const auto& unit : units) AddUnit(rows.back(), unit, "2", "");
        }
        auto restarted = Reloaded();
        // The category "Settings" is the hardest case: its units share the [Settings] section with
        // the keys Custom_1 to Custom_5, and neither kind may be read as the other.
        for (std::size_t j = 0; j < rows.size(); ++j) {
            EXPECT_EQ(restarted->UnitNames[rows[j]][0], categories[i + j]);
            EXPECT_EQ(CustomUnits(*restarted, rows[j]), units) << categories[i + j];
            EXPECT_EQ(restarted->UnitFactors[rows[j]][5], 2.0) << categories[i + j];
        }
    }
}

TEST_F(CustomDataTest, AFileAsTheOriginalWritesItLoads) {
    // clang-format off
    WriteFile("[Settings]\r\nFormat=0\r\nCustom_1=Kilo pond\r\nCustom_2=Custom\r\nCustom_3=Stra\xDF" "e\r\n"
              "[Kilo pond]\r\nCustomUnits=2\r\nCustomUnit_1=Kp\r\nCustomValue_1=1\r\n"
              "CustomUnit_2=Tonne pond\r\nCustomValue_2=1000.00000000000000\r\n"
              "[Power]\r\nVisibility=1\r\nCustomUnits=1\r\nCustomUnit_1=Pferdest\xE4rke (ch)\r\n"
              "CustomValue_1=2509.62590600000000\r\n"
              "[Acceleration]\r\nCustomUnits=1\r\nCustomUnit_1=Centimeters/sec\xB2 \r\nCustomValue_1=1\r\n"
              "[Stra\xDF" "e]\r\nCustomUnits=0\r\n");
    // clang-format on
    auto loaded = Reloaded();
    // The file's bytes are Windows-1252 and the tables hold UTF-8, so the byte DF in the third
    // name is expected as a two-byte sharp s.
    EXPECT_EQ(loaded->UnitNames[CustomRow(1)][0], "Kilo pond");
    EXPECT_EQ(CustomUnits(*loaded, CustomRow(1)), (std::vector<std::string>{"Kp", "Tonne pond"}));
    EXPECT_EQ(loaded->UnitFactors[CustomRow(1)][1], 1.0);
    EXPECT_EQ(loaded->UnitFactors[CustomRow(1)][2], 1000.0);
    // A free key in the middle leaves its row free and does not stop the load: the third key still
    // fills the third row.
    EXPECT_EQ(loaded->UnitNames[CustomRow(2)][0], "Custom");
    // clang-format off
    EXPECT_EQ(loaded->UnitNames[CustomRow(3)][0], "Straße");
    // clang-format on
    EXPECT_EQ(UnitCount(*loaded, CustomRow(3)), 0);
    EXPECT_EQ(CustomUnits(*loaded, RowOf("Power")), std::vector<std::string>{"Pferdestärke (ch)"});
    EXPECT_EQ(loaded->UnitFactors[RowOf("Power")][FirstCustomSlot(RowOf("Power"))], 2509.625906);
    // The value is trimmed on reading: it is "Centimeters/sec²" and not the built-in name.
    EXPECT_EQ(CustomUnits(*loaded, 0), std::vector<std::string>{"Centimeters/sec²"});
}

TEST_F(CustomDataTest, LoadTakesWhatTheFileSaysWithinItsRules) {
    // clang-format off
    const struct {
        // The label is also the body of the section, so a failure prints the text that caused it.
        // The two lists are what must stand behind the built-in units afterwards.
        std::string label, section;
        std::vector<std::string> units;
        std::vector<double> factors;
    } cases[] = {
        {"CustomUnits=11\r\nCustomUnit_1=Hand\r\nCustomValue_1=10.16\r\n", "Distance", {}, {}},
        {"CustomUnits=-1\r\nCustomUnit_1=Hand\r\nCustomValue_1=10.16\r\n", "Distance", {}, {}},
        {"CustomUnits=1\r\nCustomUnit_1=Hand\r\nCustomValue_1=-10\r\n", "Distance", {"Hand"}, {0}},
        {"CustomUnits=1\r\nCustomUnit_1=Hand\r\nCustomValue_1=abc\r\n", "Distance", {"Hand"}, {0}},
        {"CustomUnits=1\r\nCustomUnit_1=Hand\r\n", "Distance", {"Hand"}, {0}},
        {"CustomUnits=2\r\nCustomUnit_1=H\r\nCustomValue_1=3\r\nCustomUnit_2=Span\r\nCustomValue_2=22.86\r\n",
         "Distance", {"Span"}, {22.86}},
        {"CustomUnits=1\r\nCustomUnit_1=Custom\r\nCustomUnit_3=Span\r\nCustomValue_3=22.86\r\n", "Distance",
         {"Span"}, {22.86}},
        {"CustomUnit_10=Span\r\nCustomValue_10=22.86\r\n", "Distance", {"Span"}, {22.86}},
        {"CustomUnits=2\r\nCustomUnit_1=Meters\r\nCustomValue_1=7\r\nCustomUnit_2=Span\r\nCustomValue_2=1\r\n"
         "CustomUnit_3=SPAN\r\nCustomValue_3=2\r\n",
         "Distance", {"Span"}, {1}}, // names already in the row are skipped
    };
    // clang-format on
    for (const auto& c : cases) {
        // What the cases show: a count outside 0 to 10 loads nothing, but a count within it, or
        // none, does not limit which keys are read. With CustomUnits=1, key 3 still gives Span. A
        // factor that is missing, negative or no number becomes 0 and the unit stays, whereas a
        // free or repeated name drops the unit.
        Fresh();
        WriteFile("[" + c.section + "]\r\n" + c.label);
        auto loaded = Reloaded();
        EXPECT_EQ(CustomUnits(*loaded, kDistance), c.units) << c.label;
        for (std::size_t i = 0; i < c.factors.size(); ++i) {
            // Loaded units stand without gaps. Where key 1 is skipped, the unit of key 2 takes the
            // first custom slot.
            EXPECT_EQ(loaded->UnitFactors[kDistance][FirstCustomSlot(kDistance) + int(i)], c.factors[i]) << c.label;
        }
    }
}

TEST_F(CustomDataTest, LoadKeepsFreeRowsAndCategoryNamesDistinct) {
    // Custom_1 repeats a built-in name, Custom_2 is a single letter and Custom_4 repeats Custom_3
    // in other letter case, so only Fruit is loaded. It keeps the row of its key number.
    WriteFile(
        "[Settings]\r\nCustom_1=Distance\r\nCustom_2=X\r\nCustom_3=Fruit\r\nCustom_4=FRUIT\r\n"
        "[Custom]\r\nCustomUnits=1\r\nCustomUnit_1=Ghost\r\nCustomValue_1=1\r\n");
    auto loaded = Reloaded();
    EXPECT_EQ(loaded->UnitNames[CustomRow(1)][0], "Custom");
    EXPECT_EQ(loaded->UnitNames[CustomRow(2)][0], "Custom");
    EXPECT_EQ(loaded->UnitNames[CustomRow(3)][0], "Fruit");
    EXPECT_EQ(loaded->UnitNames[CustomRow(4)][0], "Custom");
    // Free rows are named "Custom", and a section of that name exists here. Its unit must not show
    // up in any of them, so no section is read for a free row.
    for (int row = kFirstCustomRow; row < kCategoryRows; ++row) EXPECT_EQ(UnitCount(*loaded, row), 0) << row;
}

// A hand-edited key that repeats a name loads nothing; when every other key is taken, the new
// category goes there rather than being lost at the next start.
TEST_F(CustomDataTest, ANewCategoryIsStoredEvenWhenTheLoadSkippedARepeatedKey) {
    const struct {
        std::string label, keys; // Custom_1 .. Custom_5
        int row;
        std::string keyWritten;
    } cases[] = {
        {"repeats a built-in name", "Distance|Alpha|Beta|Gamma|Delta", CustomRow(1), "Custom_1"},
        {"repeats an earlier key", "Fruit|FRUIT|Beta|Gamma|Delta", CustomRow(2), "Custom_2"},
        {"a free key comes first", "Distance|Custom|Beta|Gamma|Delta", CustomRow(1), "Custom_2"},
    };
    for (const auto& c : cases) {
        Fresh();
        std::string file = "[Settings]\r\n";
        std::stringstream keys(c.keys);
        std::string value;
        // Splits the list at the bars and numbers the keys from 1. Each case names five, so every
        // key of the file is spoken for.
        for (int k = 1; std::getline(keys, value, '|'); ++k) {
            file += "Custom_" + std::to_string(k) + "=" + value + "\r\n";
        }
        WriteFile(file);
        LoadCustomData(cat(), store());
        // The row comes from the tables and the key from the file, and they can differ. In the
        // third case the skipped "Distance" leaves row 1 free, but the first key marked free is
        // Custom_2. Only when no key is free is the one with the repeated name overwritten.
        EXPECT_EQ(AddCategory("Tools"), c.row) << c.label;
        EXPECT_EQ(Value("Settings", c.keyWritten), "Tools") << c.label;
        // Looked up by name because the row may change with the restart: in the third case Tools
        // moves from row 1 to row 2.
        EXPECT_TRUE(FindCategoryByName(*Reloaded(), "Tools").has_value()) << c.label;
        // A category that did load must not pay for the new one.
        EXPECT_EQ(Value("Settings", "Custom_5"), "Delta") << c.label;
    }
}

TEST_F(CustomDataTest, RemovingAUnitNeverStoresANegativeCount) {
    // The count says 0, yet the unit in key 1 is loaded, because the count does not limit the keys
    // read.
    WriteFile("[Distance]\r\nCustomUnits=0\r\nCustomUnit_1=Hand\r\nCustomValue_1=10.16\r\n");
    LoadCustomData(cat(), store());
    ASSERT_EQ(UnitCount(cat(), kDistance), FirstCustomSlot(kDistance));
    EXPECT_EQ(RemoveCustomUnit(cat(), store(), kDistance, "Hand").keysFreed, 1);
    // Counting down from 0 would store -1, and with a negative count the next start would load no
    // unit of this category, including those added later.
    EXPECT_EQ(Value("Distance", "CustomUnits"), "0");
}

} // namespace
} // namespace ambrel
