// ambrel-convert with units written as symbols or singular forms, the FROM TO VALUE form that
// finds the category, and --search.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/companion_run.h"
#include "tests/support/temp_folder.h"
#include "catalogue/catalogue.h"

namespace ambrel::cli {
namespace {

using CliRun = test_support::CompanionRun;

// A temp folder per test with the settings file every run reads, so the machine's own never is.
class UnitFormsTest : public ::testing::Test {
protected:
    // Cli() always passes this path, so a test that skips this call runs with a settings path to
    // which the fixture has written nothing.
    void WriteSettings(const std::string& bytes) { test_support::WriteBytes(Settings(), bytes); }
    std::string Settings() const { return (dir_ / "UnitConverter.INI").string(); }

    // The settings option goes in front of the test's own arguments, so each case lists just what
    // it is about. The input is handed to the run beside the arguments; the batch test feeds its
    // lines through it.
    CliRun Cli(std::vector<std::string> arguments, const std::string& input = "") {
        arguments.insert(arguments.begin(), {"--settings", Settings()});
        return test_support::RunCompanion(std::move(arguments), input);
    }

    test_support::TempFolder dir_;
};

// The output is compared whole, the error just by a part of it. An empty errorPart means that the
// error stream must be empty, so a case that expects a failure has to give some text here.
struct FormCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;       // exact, when the run converts
    std::string errorPart; // in the error, when it does not
};

// Three plain arguments leave the category to be found, four name it first. Letter case counts for
// symbols: 1 "MB" is 8 "Mb", and "Mm" is not taken for millimeters, while names such as "FOOT"
// match in any case. "\xC2\xB0" "F" is split in two literals because F is a hex digit and would
// otherwise be read as part of the escape.
TEST_F(UnitFormsTest, SymbolsAndSingularFormsInEveryForm) {
    // The custom category gives Crate the value 40 and Apple the value 1, so the row that converts
    // 2 crates to apples expects 2 * 40 / 1 = 80.
    WriteSettings(
        "[Settings]\r\nCustom_1=Fruit\r\n[Fruit]\r\nCustomUnits=2\r\nCustomUnit_1=Apple\r\n"
        "CustomValue_1=1\r\nCustomUnit_2=Crate\r\nCustomValue_2=40\r\n");
    // clang-format off
    const FormCase cases[] = {
        {{"mi", "km", "3"}, 0, "4.828032\n", ""},
        {{"Miles", "kilometers", "1"}, 0, "1.609344\n", ""},
        {{"Distance", "mi", "km", "3"}, 0, "4.828032\n", ""},
        {{"Distance", "mile", "FOOT", "1"}, 0, "5280\n", ""},
        {{"--format", "fixed", "--precision", "2", "\xC2\xB0" "F", "C", "98.6"}, 0, "37.00\n", ""},
        {{"Data", "MB", "Mb", "1"}, 0, "8\n", ""},
        {{"\xC2\xB5m", "um", "1"}, 0, "1\n", ""},
        {{"crate", "apple", "2"}, 0, "80\n", ""},
        {{"L", "gal", "1"}, 0, "0.26417205235815\n", ""},
        {{"Distance", "Mm", "km", "1"}, 2, "", "unknown unit \"Mm\" in category \"Distance\""},
        {{"minute", "second", "1"}, 2, "",
         "units \"minute\" and \"second\" are in several categories: \"Angle\", \"Time\"; name the category first"},
        {{"L", "pint", "1"}, 2, "", "are in several categories: \"Volume\", \"Volume (Dry)\""},
        {{"mi", "kg", "1"}, 2, "", "no category holds both \"mi\" and \"kg\": \"mi\" is in \"Distance\", \"kg\" in \"Mass\""},
        {{"kilomet", "m", "1"}, 2, "", "unknown unit \"kilomet\"; candidates: \"Kilometers\" (Distance)"},
        {{"m", "zzz", "1"}, 2, "", "unknown unit \"zzz\" in any category"},
        {{"Miles\xFF", "km", "1"}, 2, "", "unknown unit \"Miles\\xFF\" in any category"},
    };
    // clang-format on
    for (const FormCase& c : cases) {
        const CliRun run = Cli(c.arguments);
        // The message indexes two arguments without a check, so every case needs at least two.
        EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments[1] << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments[0];
        if (c.errorPart.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            // The prefix is checked apart from errorPart, which may stand anywhere in the message.
            EXPECT_TRUE(run.err.starts_with("ambrel-convert: error: ")) << run.err;
            EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << c.errorPart << "\n" << run.err;
        }
    }
}

// Each input line gets one output line in the same order. A line that fails does not stop the ones
// around it, but turns the status to 1, where a failed single conversion gives 2.
TEST_F(UnitFormsTest, BatchLinesTakeSymbolsAndSingularForms) {
    // clang-format off
    const CliRun run = Cli({"--batch"}, "Distance\tmi\tkm\t3\nTemperature\t\xC2\xB0" "F\tC\t212\n"
                                     "Mass\tpound\tkg\t1\nDistance\tMI\tkm\t1\n");
    // clang-format on
    EXPECT_EQ(run.status, 1);
    // The error stands in the output at the place of its line. "MI" is not the symbol "mi", so
    // candidates holding these letters are listed: names that begin with them first, then
    // "Nautical miles" with a later word that does, then names with them inside a word.
    EXPECT_EQ(run.out,
              "4.828032\n100\n0.45359237\nerror: unknown unit \"MI\" in category \"Distance\"; "
              "candidates: \"Miles\", \"Micron\", \"Millimeters\", \"Nautical miles\", \"Astronomical Unit (AU)\", "
              "\"Fermi\"\n");
}

// Each match is one line: the unit's name, a tab and its category.
TEST_F(UnitFormsTest, SearchPrintsTheRankedMatchesWithTheirCategories) {
    WriteSettings(
        "[Settings]\r\nCustom_1=Fruit\r\n[Fruit]\r\nCustomUnits=1\r\nCustomUnit_1=Pferdeapfel\r\n"
        "CustomValue_1=1\r\n");
    // The text is in capitals and has a plain A where the unit has an accented letter, so the
    // match depends on neither.
    const CliRun accents = Cli({"--search", "PFERDESTARKE"});
    EXPECT_EQ(accents.status, 0);
    EXPECT_EQ(accents.out, "Pferdest\xC3\xA4rke (ps)\tPower\n");
    EXPECT_EQ(Cli({"--search", "pferde"}).out, "Pferdeapfel\tFruit\nPferdest\xC3\xA4rke (ps)\tPower\n");
    EXPECT_TRUE(Cli({"--search", "MB"}).out.starts_with("Megabytes\tData\nMegabits\tData\n"));
    const CliRun none = Cli({"--search", "zzz"});
    // Finding nothing is no error: the status stays 0 and the output is empty.
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    // An empty text lists every unit: the built-in ones and the custom one.
    const Catalogue builtIn;
    const int builtInUnits = std::accumulate(builtIn.BuiltInUnitCounts.begin(), builtIn.BuiltInUnitCounts.end(), 0);
    // This holds while each unit prints exactly one line. The 1 stands for Pferdeapfel, so it must
    // follow the number of custom units in the settings above.
    EXPECT_EQ(std::ranges::count(Cli({"--search", ""}).out, '\n'), builtInUnits + 1);
}

// The manual page and the help describe the same command line.
TEST_F(UnitFormsTest, TheManualPageNamesEveryOptionOfTheHelp) {
    // The page is read from the source tree, through a path that the build defines as a string
    // literal.
    std::ifstream file(std::string(AMBREL_SOURCE_DIR) + "/dist/man/ambrel-convert.1.in");
    const std::string manual(std::istreambuf_iterator<char>(file), {});
    // A file that cannot be opened reads as an empty text, and the test stops here instead of
    // reporting every option as absent.
    ASSERT_FALSE(manual.empty());
    // The list is kept by hand: a new option is checked in the page and the help only once its
    // name is added here.
    for (const char* option : {"settings", "format", "precision", "denominator", "with-units", "strict", "list",
                               "search", "batch", "help", "version"}) {
        // The mdoc macro Fl writes one dash itself, so "Fl -strict" in the source shows as
        // --strict.
        const std::string written = std::string("Fl -") + option;
        EXPECT_NE(manual.find(written), std::string::npos) << option;
        EXPECT_NE(Cli({"--help"}).out.find(std::string("--") + option), std::string::npos) << option;
    }
    EXPECT_NE(manual.find("ambrel-convert mi km 3"), std::string::npos);
}

} // namespace
} // namespace ambrel::cli
