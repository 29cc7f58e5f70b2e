// ambrel-convert run in-process: arguments, standard input and the settings file in, the
// printed text and the exit status out.
#include "cli/cli.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "program_identity.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/companion_run.h"
#include "tests/support/fixture_translation.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"
#ifdef _WIN32
#include "settings/system_text.h"
#else
#include "tests/support/unprivileged_child.h"
#endif

namespace ambrel::cli {
namespace {

namespace fs = std::filesystem;

using Outcome = test_support::CompanionRun;

// Adds no --settings option of its own, unlike CliTest::Cli. A test that calls it directly either
// names a file among its arguments, as RunWithSettings does, sets the environment that leads to
// one, or checks a result that does not hang on stored settings, such as the help or the usage.
Outcome RunWith(std::vector<std::string> arguments, const std::string& input = "") {
    return test_support::RunCompanion(std::move(arguments), input);
}

// What a run printed and returned, as one text: compared whole, so that nothing else may change.
std::string Described(const Outcome& run) {
    // The printed text is put in as it came, so its own last line feed is what sets "err:" on a
    // new line: a run that printed "2\n" gives "status 0\nout:\n2\nerr:\n". Output that lost its
    // line feed reads "2err:" and fails the comparison.
    return "status " + std::to_string(run.status) + "\nout:\n" + run.out + "err:\n" + run.err;
}

// Splits at line feeds. A line feed at the very end adds no empty last line, an empty line in the
// middle is kept, and an empty text gives no lines at all: "a\n\nb\n" gives "a", "" and "b". Sizes
// of the result can therefore be used as counts of printed lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A temp folder per test; every run names its settings file so the machine's own is never read.
class CliTest : public ::testing::Test {
protected:
    // Replaces what the file held, so a test can go through several settings by calling this
    // before each run. Until the first call the file does not exist, which some tests rely on.
    void WriteSettings(const std::string& bytes) { test_support::WriteBytes(settings_, bytes); }
    std::string SettingsBytes() const { return test_support::ReadBytes(settings_); }
    // Puts the settings option in front of the test's own arguments. It has to come first: several
    // cases hold "--", after which everything is taken as a name or value, so an option added at
    // the end would be counted as one.
    Outcome Cli(std::vector<std::string> arguments, const std::string& input = "") {
        arguments.insert(arguments.begin(), {"--settings", settings_});
        return RunWith(std::move(arguments), input);
    }

    // Must stay declared before settings_, whose initializer reads it: members are initialized in
    // the order of their declaration.
    test_support::TempFolder dir_;
    // The path alone; nothing is created here. WithoutSettingsOptionReadsTheConverterSettingsFile
    // needs this exact file name directly inside dir_, since it points the configuration folder
    // there and expects the file to be found.
    std::string settings_ = (dir_ / "UnitConverter.INI").string();
};

// One run and its whole standard output, the line feed included. The arguments leave out
// --settings, which Cli adds.
struct OutputCase {
    std::vector<std::string> arguments;
    std::string out;
};

// Automatic results show up to 14 significant digits, so rounding in the factors shows too: a day
// is expected as 24.000000005256 hours, not 24. Rankine to Rankine gives a tiny remainder at 0, so
// equal units take the same arithmetic as others. Exponents have three digits here. In fixed
// format 0.125 with two decimals becomes 0.13: the exact tie goes away from zero. With nine
// decimals 2.4000000005256 rounds up to 2.400000001.
TEST_F(CliTest, ConvertsAsTheOutputBoxShows) {
    const OutputCase cases[] = {
        {{"Distance", "Miles", "Kilometers", "1"}, "1.609344\n"},
        {{"Distance", "Miles", "Kilometers", "2+3/4"}, "4.425696\n"},
        {{"Distance", "Kilometers", "Meters", "-3/4"}, "-750\n"},
        {{"Time", "Days", "Hours", "1"}, "24.000000005256\n"},
        {{"Temperature", "Celsius", "Fahrenheit", "100"}, "212\n"},
        {{"Temperature", "Rankine", "Rankine", "0"}, "-5.6843418860808e-014\n"},
        {{"Thermal Conductance (buildings)", "U-value (metric)", "R-value (imperial)", "1"}, "5.6782633308702\n"},
        {{"--format", "scientific", "Distance", "Kilometers", "Meters", "1"}, "1.00000e+003\n"},
        {{"--format", "fixed", "Distance", "Meters", "Meters", "1e20"}, "100000000000000000000.00000\n"},
        {{"--format", "fixed", "--precision", "2", "Distance", "Meters", "Meters", "0.125"}, "0.13\n"},
        {{"--precision", "9", "--format", "scientific", "Time", "Days", "Hours", "1"}, "2.400000001e+001\n"},
        {{"--precision", "1", "Time", "Days", "Hours", "1"}, "24.000000005256\n"}, // AutoFormat ignores it
        // Names in UTF-8, matched exactly or ignoring letter case and surrounding blanks.
        {{"Power", "Pferdest\xC3\xA4rke (ps)", "BTU/hour (international)", "1"}, "2509.625906\n"},
        {{"Acceleration", "Feet/sec\xC2\xB2", "centimeters/sec\xC2\xB2", "1"}, "30.48\n"},
        {{"ACCELERATION", "  feet/SEC\xC2\xB2 ", "Centimeters/sec\xC2\xB2 ", "1"}, "30.48\n"},
        {{"Energy", "BTU (39 \xC2\xBA F)", "joules", "1"}, "1059.67\n"},
        {{"data", "KILOBYTES", "bits", "1"}, "8192\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
        // The cases end with FROM, TO and VALUE, so the third argument from the end is the FROM
        // name, the most telling part for a failure message. A case with fewer than three
        // arguments would index before the start.
        EXPECT_EQ(run.out, c.out) << c.arguments[c.arguments.size() - 3];
        EXPECT_EQ(run.err, "");
    }
}

// A single dash before a number makes a value, so no "--" is needed for it, while "--5" would be
// read as an option. The sign belongs to the whole number before the plus and not to the fraction:
// "-2+1/2" is -2 + 0.5 = -1.5 kilometers, hence -1500 meters and not -2500.
TEST_F(CliTest, OptionsGoAnywhereAndNegativeValuesAreValues) {
    const OutputCase cases[] = {
        {{"Distance", "Kilometers", "Meters", "-5"}, "-5000\n"},
        {{"Distance", "Kilometers", "Meters", "-1e-3"}, "-1\n"},
        {{"Distance", "Kilometers", "Meters", "-2+1/2"}, "-1500\n"},
        {{"Distance", "Kilometers", "Meters", "-5", "--format", "fixed", "--precision", "1"}, "-5000.0\n"},
        {{"Distance", "--format", "fixed", "Kilometers", "Meters", "2"}, "2000.00000\n"},
        {{"--", "Distance", "Kilometers", "Meters", "-5"}, "-5000\n"},
        {{"--format", "scientific", "Distance", "Kilometers", "--", "Meters", "-5"}, "-5.00000e+003\n"},
        {{"--list", "--", "Temperature"}, "Celsius\nFahrenheit\nKelvin\nRankine\nReaumur\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments.back();
        EXPECT_EQ(run.err, "");
    }
    // After "--" even a text that looks like an option is the VALUE, one that reads as no number.
    EXPECT_EQ(
        Described(Cli({"Distance", "Kilometers", "Meters", "--", "--5"})),
        Described({0, "0\n", "ambrel-convert: warning: the value \"--5\" is not wholly a number; it reads as 0\n"}));
}

// One conversion whose value may be read in part. The value has to be the last argument, because
// the expected warning is built from arguments.back(); an option such as --strict goes before it.
struct WarningCase {
    std::vector<std::string> arguments;
    // Stays 0 when a value is read in part, unless --strict is given, which makes it 2. The result
    // is printed in both cases.
    int status;
    std::string out;
    std::string read; // what the warning says the value reads as; empty for no warning
};

// Reading stops at the first character that does not fit, and what came before counts: "1,5" is 1,
// "1+2+3" is 1+2 = 3, "2.5e" is 2.5. A division by zero voids the whole value, so "7/0" reads as 0
// and not 7. A slash with nothing after it is accepted, so "7/" is 7 without a warning. Empty text
// reads as 0, which from Kelvin is -459.67 Fahrenheit.
TEST_F(CliTest, AValueNotWhollyANumberIsConvertedAsItReadsWithAWarning) {
    // clang-format off
    const WarningCase cases[] = {
        {{"mi", "km", "abc"}, 0, "0\n", "0"},
        {{"mi", "km", "1,5"}, 0, "1.609344\n", "1"},
        {{"mi", "km", "1..2"}, 0, "1.609344\n", "1"},
        {{"Distance", "Kilometers", "Meters", "12abc"}, 0, "12000\n", "12"},
        {{"Distance", "Kilometers", "Meters", "7/0"}, 0, "0\n", "0"},
        {{"Distance", "Kilometers", "Meters", "1+2+3"}, 0, "3000\n", "3"},
        {{"Temperature", "Kelvin", "Fahrenheit", ""}, 0, "-459.67\n", "0"},
        {{"--format", "fixed", "Distance", "Kilometers", "Meters", "2.5e"}, 0, "2500.00000\n", "2.5"},
        // --strict: the same result and warning, and the exit status says so.
        {{"--strict", "mi", "km", "1,5"}, 2, "1.609344\n", "1"},
        {{"mi", "km", "--strict", "abc"}, 2, "0\n", "0"},
        {{"--strict", "--with-units", "mi", "km", "7/0"}, 2, "7/0 Miles = 0 Kilometers\n", "0"},
        // Wholly numbers, blanks around them included, give no warning, also with --strict.
        {{"--strict", "mi", "km", "2+3/4"}, 0, "4.425696\n", ""},
        {{"--strict", "Distance", "Kilometers", "Meters", " 2 + 3 / 4 "}, 0, "2750\n", ""},
        {{"--strict", "Distance", "Kilometers", "Meters", "-1.5e+3"}, 0, "-1500000\n", ""},
        {{"--strict", "Distance", "Kilometers", "Meters", "7/"}, 0, "7000\n", ""},
    };
    // clang-format on
    for (const WarningCase& c : cases) {
        // An empty `read` stands for no warning at all. It cannot be confused with a value that
        // reads as nothing, since that one is reported as reading as "0".
        const std::string warning = c.read.empty() ? ""
                                                   : "ambrel-convert: warning: the value \"" + c.arguments.back() +
                                                         "\" is not wholly a number; it reads as " + c.read + "\n";
        EXPECT_EQ(Described(Cli(c.arguments)), Described({c.status, c.out, warning})) << c.arguments.back();
    }
    // The value is shown as error messages show names: control characters by number.
    EXPECT_EQ(Cli({"mi", "km", "1\x1B[2J"}).err,
              "ambrel-convert: warning: the value \"1\\x1B[2J\" is not wholly a number; it reads as 1\n");
}

// The number of arguments picks the form: three are FROM TO VALUE, four start with a CATEGORY.
// Only when the first name fails in the picked form but fits the other does the message turn to
// the count, as for "Distance mi km" or "mi km 3 extra".
TEST_F(CliTest, AWrongCountOfArgumentsSaysWhatEachFormTakes) {
    const std::string conversion = "expected CATEGORY FROM TO VALUE or FROM TO VALUE (4 or 3 arguments), got ";
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{}, conversion + "0"},
        {{"mi", "km"}, conversion + "2"},
        {{"Distance", "Miles", "Meters", "1", "2"}, conversion + "5"},
        // Names that would fit the other form: the count is what is wrong.
        {{"Distance", "mi", "km"},
         conversion + "3, and \"Distance\" is a category, not a unit: CATEGORY FROM TO VALUE takes 4"},
        {{"mi", "km", "3", "extra"}, conversion + "4, and \"mi\" is a unit, not a category: FROM TO VALUE takes 3"},
        {{"--list", "Distance", "Mass"}, "--list takes at most one CATEGORY (0 or 1 argument), got 2"},
        {{"--search", "m", "Distance"}, "--search takes one TEXT (1 argument), got 2"},
        {{"--batch", "Distance", "mi"},
         "--batch takes no arguments (it reads its conversions from standard input), got 2"},
        {{"--strict", "--list"}, "--strict goes only with a conversion or --batch"},
    };
    for (const auto& c : cases) {
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_EQ(run.out, "");
        // The usage must follow the problem directly, on the next line. These messages carry no
        // "error: " after the program's name, unlike the ones for unknown names below.
        EXPECT_TRUE(run.err.starts_with("ambrel-convert: " + c.problem + "\nUsage: ambrel-convert ")) << run.err;
    }
    // Names that fit neither form keep their own errors.
    EXPECT_TRUE(Cli({"Nowhere", "mi", "km"}).err.starts_with("ambrel-convert: error: unknown unit \"Nowhere\""));
    // With four arguments the same first name is looked up as a category, where with three it was
    // looked up as a unit.
    EXPECT_TRUE(
        Cli({"Nowhere", "mi", "km", "1"}).err.starts_with("ambrel-convert: error: unknown category \"Nowhere\""));
}

// The candidates an error names for an unknown name: at most ten, best first, and how many more.
TEST_F(CliTest, AnUnknownNameNamesTheTenBestCandidates) {
    // The expected counts are measured by running the companion itself, so adding a unit to the
    // tables does not break the test. With 35 categories the first case expects " and 25 more".
    const std::size_t categories = Lines(Cli({"--list"}).out).size();
    const std::size_t powerUnits = Lines(Cli({"--list", "Power"}).out).size();
    const std::size_t watts = Lines(Cli({"--search", "wat"}).out).size();
    // The counts are unsigned and the cases subtract 10 from them. Fewer than ten would wrap to a
    // huge number, and exactly ten would give 0, which the loop takes to mean that no candidate
    // was left out.
    ASSERT_GT(powerUnits, 10u);
    ASSERT_GT(watts, 10u);
    const struct {
        std::vector<std::string> arguments;
        std::string candidatesStart; // the first candidates, best first
        std::size_t more;            // how many the error leaves out
    } cases[] = {
        {{"Distanse", "Miles", "Meters", "1"}, "\"Distance\", ", categories - 10},
        {{"Distance", "Miles", "Metres", "1"}, "\"Meters\", ", Lines(Cli({"--list", "Distance"}).out).size() - 10},
        {{"Power", "zzzz", "Watt", "1"}, "\"", powerUnits - 10},
        {{"Power", "kilowat", "Watt", "1"}, "\"Kilowatt\"", 0},
        {{"wat", "km", "1"}, "\"Watt\" (Power), \"Watt hour\" (Energy), ", watts - 10},
    };
    for (const auto& c : cases) {
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2);
        // The text searched for has 14 characters, which is the offset added below to reach the
        // first candidate. The assertion has to come between the two: adding 14 to npos would wrap
        // to a small position and examine the wrong part of the message.
        const std::size_t list = run.err.find("; candidates: ");
        ASSERT_NE(list, std::string::npos) << run.err;
        const std::string candidates = run.err.substr(list + 14);
        EXPECT_TRUE(candidates.starts_with(c.candidatesStart)) << run.err;
        const std::string more = " and " + std::to_string(c.more) + " more\n";
        // Zero means the list is complete, so the closing words must be missing altogether instead
        // of reading " and 0 more".
        if (c.more == 0) {
            EXPECT_EQ(candidates.find(" more"), std::string::npos) << run.err;
        } else {
            EXPECT_TRUE(candidates.ends_with(more)) << run.err;
            // Ten candidates are parted by nine commas. The count holds as long as none of the
            // listed names contains a comma itself, which matters when choosing a new case.
            EXPECT_EQ(std::ranges::count(candidates, ','), 9) << run.err; // ten candidates
        }
    }
}

// The names make a round trip between two encodings: the file's single bytes 8C, 80 and DF must
// match arguments typed in UTF-8 and come out as UTF-8 again. The expected texts are plain
// literals, so this source has to be compiled as UTF-8.
TEST_F(CliTest, CustomNamesOfTheSettingsFileAreReadAndPrintedAsUtf8) {
    // The file holds Windows-1252: "Œuvre €" and "Maß", "Kilo Maß".
    WriteSettings(
        "[Settings]\r\nCustom_1=\x8Cuvre \x80\r\n[\x8Cuvre \x80]\r\nCustomUnits=2\r\nCustomUnit_1=Ma\xDF\r\n"
        "CustomValue_1=1\r\nCustomUnit_2=Kilo Ma\xDF\r\nCustomValue_2=1000\r\n");
    EXPECT_EQ(Cli({"--list", "Œuvre €"}).out, "Maß\t1\nKilo Maß\t1000\n");
    // Ignoring letter case here also covers the sharp s: "KILO MASS" finds "Kilo Maß". The names
    // are printed as stored, not as typed, and the factors give 2 * 1000 / 1 = 2000.
    EXPECT_EQ(Cli({"--with-units", "œuvre €", "KILO MASS", "maß", "2"}).out, "2 Kilo Maß = 2000 Maß\n");
    EXPECT_EQ(Cli({"--search", "kilo mass"}).out, "Kilo Maß\tŒuvre €\n");
    // Cyrillic and Japanese arguments are names too: none matches, and the message shows them.
    const Outcome run = Cli({"Œuvre €", "Масса", "長さ", "1"});
    // Windows-1252 has no Cyrillic letters, so the typed name cannot be one from the file. The
    // message must still repeat it unharmed instead of showing replacement characters.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("ambrel-convert: error: unknown unit \"Масса\" in category \"Œuvre €\""))
        << run.err;
}

TEST_F(CliTest, UnknownAndAmbiguousNamesNameTheCandidates) {
    // The quotes keep the blanks as part of the names, which gives pairs that differ in nothing
    // but the side of the blank. Typed without blanks, "fruit" and "span" fit both names of their
    // pair and are ambiguous.
    WriteSettings(
        "[Settings]\r\nCustom_1=\" Fruit\"\r\nCustom_2=\"Fruit \"\r\nCustom_3=Tools\r\n"
        "[Tools]\r\nCustomUnits=3\r\nCustomUnit_1=Hammer\r\nCustomValue_1=1\r\n"
        "CustomUnit_2=\" Span\"\r\nCustomValue_2=2\r\nCustomUnit_3=\"Span \"\r\nCustomValue_3=3\r\n");
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> inError;
    } cases[] = {
        {{"Distanse", "Miles", "Meters", "1"}, {"unknown category \"Distanse\"; candidates: \"Distance\", "}},
        {{"Distance", "iles", "Meters", "1"},
         {"unknown unit \"iles\" in category \"Distance\"; candidates: \"Miles\", \"Nautical miles\""}},
        {{"Distance", "Miles", "Metres", "1"},
         {"unknown unit \"Metres\" in category \"Distance\"; candidates: \"Meters\", "}},
        // No unit holds the check mark, nor is the last text UTF-8: neither matches.
        {{"Distance", "Miles\xE2\x9C\x93", "Meters", "1"}, {"unknown unit \"Miles\xE2\x9C\x93\""}},
        // Bytes that are no UTF-8, and control characters, are shown by number: the message stays UTF-8.
        {{"Distance", "Miles\xFF", "Meters", "1"}, {"unknown unit \"Miles\\xFF\" in category \"Distance\""}},
        {{"Distance", "\x1B[2J\tMiles", "Meters", "1"}, {"unknown unit \"\\x1B[2J\\x09Miles\""}},
        {{"Dist\xC3nce", "Miles", "Meters", "1"}, {"unknown category \"Dist\\xC3nce\""}},
        {{"fruit", "A", "B", "1"}, {"ambiguous category \"fruit\"; candidates: \" Fruit\", \"Fruit \""}},
        {{"Tools", "span", "Hammer", "1"},
         {"ambiguous unit \"span\" in category \"Tools\"; candidates: \" Span\", \"Span \""}},
        {{"Custom", "A", "B", "1"}, {"unknown category \"Custom\""}}, // free rows are no categories
    };
    // Each part is looked for anywhere in the message, so a case can leave the rest of its
    // candidate list open. A refused name must leave standard output empty, so that a script does
    // not take part of an answer for a result.
    for (const auto& c : cases) {
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments[0];
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("ambrel-convert: error: ")) << run.err;
        for (const auto& part : c.inError) EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.err;
    }
    // Exact names still win over the looser match.
    EXPECT_EQ(Cli({" Fruit", "A", "B", "1"}).err.find("ambiguous category"), std::string::npos);
    // Exact names pick one of the two look-alikes each. " Span" has the factor 2 and "Span " the
    // factor 3, so 3 of the first are 3 * 2 / 3 = 2 of the second; a swap or a mix-up of the names
    // would give another number.
    EXPECT_EQ(Cli({"Tools", " Span", "Span ", "3"}).out, "2\n");
}

// With a translation in use, every place that takes a name also takes the name the windows
// show in that language (case-blind, as the English ones), beside the English names and the
// symbols; what the companion prints stays English.
TEST_F(CliTest, TheShownNamesOfTheLanguageAreTakenAndTheOutputStaysEnglish) {
    // Has to be a named object that lives to the end of the test: a temporary would be destroyed
    // at the end of its own statement, before the runs below. Category names are keyed under
    // "Category" and unit names under the English name of their category.
    const test_support::ScopedTranslation russian({
        {test_support::InContext("Category", "Distance"), "Расстояние"},
        {test_support::InContext("Distance", "Miles"), "Мили"},
        {test_support::InContext("Distance", "Kilometers"), "Километры"},
        {test_support::InContext("Distance", "Meters"), "Метры"},
    });
    const OutputCase cases[] = {
        {{"Расстояние", "Мили", "Километры", "1"}, "1.609344\n"},
        {{"  расстояние ", "МИЛИ", "километры", "1"}, "1.609344\n"},
        {{"Distance", "Мили", "km", "1"}, "1.609344\n"},
        {{"Мили", "Километры", "1"}, "1.609344\n"},
        {{"--with-units", "Расстояние", "Километры", "Метры", "2"}, "2 Kilometers = 2000 Meters\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(Described(run), "status 0\nout:\n" + c.out + "err:\n") << c.arguments[c.arguments.size() - 3];
    }
    // The second line fails on purpose: no translation is given for its last name. The error
    // repeats the name as typed but gives the category in English, though it was typed in Russian,
    // so the message shows what was matched and not what was entered.
    const Outcome batch = Cli({"--batch"}, "Расстояние\tМили\tКилометры\t1\nрасстояние\tмили\tЛиги\t1\n");
    const std::vector<std::string> lines = Lines(batch.out);
    ASSERT_EQ(lines.size(), 2u) << batch.out;
    EXPECT_EQ(lines[0], "1.609344");
    EXPECT_TRUE(lines[1].starts_with("error: unknown unit \"Лиги\" in category \"Distance\"; candidates: "))
        << lines[1];
    // The search finds a unit by its translated name, yet prints the English name and category.
    // at() makes an empty result fail with an exception, where an index would read past the end.
    EXPECT_EQ(Lines(Cli({"--search", "мили"}).out).at(0), "Miles\tDistance");
}

// Two separators in one command are bad usage: the first "--" ends the options, so the second
// counts as an argument and makes five. "--version" does not excuse an unknown option or a missing
// option value beside it. After "--", "--list" is a mere name and leaves a wrong count.
TEST_F(CliTest, BadUsagePrintsTheUsage) {
    const std::vector<std::string> cases[] = {
        {},
        {"Miles", "Meters"},
        {"Distance", "Miles", "Meters", "1", "2"},
        {"--format", "engineering", "Distance", "Miles", "Meters", "1"},
        {"--format"},
        {"--precision", "0", "Distance", "Miles", "Meters", "1"},
        {"--precision", "10", "Distance", "Miles", "Meters", "1"},
        {"--precision", "x", "Distance", "Miles", "Meters", "1"},
        {"--settings"},
        {"--list", "--batch"},
        {"--list", "Distance", "Mass"},
        {"--batch", "Distance"},
        {"--verbose", "Distance", "Miles", "Meters", "1"},
        {"--", "--list"},
        {"--", "Distance", "Miles", "Meters", "--", "1"},
        {"Distance", "Miles", "Meters", "--5"},
        {"--version", "--verbose"},
        {"--version", "--format"},
        {"--search"},
        {"--search", "m", "Distance"},
        {"--list", "--search", "m"},
        {"--batch", "--search", "m"},
        {"--denominator", "3", "Distance", "Miles", "Meters", "1"},
        {"--denominator", "256", "Distance", "Miles", "Meters", "1"},
        {"--denominator", "16x", "Distance", "Miles", "Meters", "1"},
        {"--denominator", "", "Distance", "Miles", "Meters", "1"},
        {"--denominator"},
        {"--with-units", "--list"},
        {"--with-units", "--batch"},
        {"--with-units", "--search", "m"},
        {"--decimal-comma", "--search", "m"},
    };
    // RunWith is used so that the empty case really has no arguments. The usage line is searched
    // for rather than compared from the start, because the problem that precedes it differs from
    // case to case.
    for (const auto& arguments : cases) {
        const Outcome run = RunWith(arguments);
        EXPECT_EQ(run.status, 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(
            run.err.find("Usage: ambrel-convert [--settings FILE] [--format auto|scientific|fixed|fraction|mixed] "
                         "[--precision 1-9] [--denominator D] [--with-units] [--strict] [--decimal-comma] CATEGORY "
                         "FROM TO VALUE\n"),
            std::string::npos);
    }
}

// The text with each run of blanks and line breaks as one blank.
std::string BlanksJoined(std::string_view text) {
    // Blanks at the start vanish, and a run at the end leaves one: "\n  a \n  b " becomes "a b ".
    // Tabs are copied as they are.
    std::string joined;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        // The test for an empty result must come before back(), which is undefined on an empty
        // string. A blank is added just when the last character kept is not one already.
        if (!blank || (!joined.empty() && joined.back() != ' ')) joined += blank ? ' ' : c;
    }
    return joined;
}

// Uses RunWith, so --help has to succeed as the sole argument, without a settings file being
// named.
TEST_F(CliTest, HelpDocumentsEveryMode) {
    const Outcome run = RunWith({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Both forms of the help are searched because neither is enough alone. The joined text finds
    // phrases that wrap, but "  --  " with its double blanks can be found only in the text as
    // printed, since joining shrinks them to one.
    for (const char* part : {"Usage: ambrel-convert",
                             "--settings FILE",
                             "--format",
                             "--precision",
                             "--list CATEGORY",
                             "--batch",
                             "CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE[<TAB>FORMAT<TAB>PRECISION",
                             "[<TAB>DENOMINATOR]]",
                             "3 fraction",
                             "4 mixed",
                             "Blank lines are skipped",
                             "--strict",
                             "not wholly a number",
                             "error: ",
                             "UnitConverter.INI",
                             "Exit status",
                             "-5",
                             "  --  ",
                             "--version",
                             "--search TEXT",
                             "] FROM TO VALUE",
                             "ambrel-convert mi km 3",
                             "fraction",
                             "--denominator D",
                             "--with-units",
                             "--decimal-comma",
                             "Denominator"}) {
        // A phrase may wrap from one line of its option's column to the next.
        EXPECT_TRUE(run.out.find(part) != std::string::npos || BlanksJoined(run.out).find(part) != std::string::npos)
            << part;
    }
}

// --decimal-comma: values read with the comma (and the point), results and factors written with
// it; without the option the point only, as the window's output box shows it in English.
TEST_F(CliTest, TheDecimalCommaIsReadAndWrittenOnlyWithItsOption) {
    // clang-format off
    const OutputCase cases[] = {
        {{"--decimal-comma", "mi", "km", "1,5"}, "2,414016\n"},
        {{"--decimal-comma", "mi", "km", "1.5"}, "2,414016\n"},
        {{"mi", "km", "1.5"}, "2.414016\n"},
        {{"--decimal-comma", "mi", "km", "2+3/4"}, "4,425696\n"},
        {{"--decimal-comma", "Distance", "Kilometers", "Meters", "1,5e-3"}, "1,5\n"},
        {{"--decimal-comma", "Distance", "Kilometers", "Meters", "2"}, "2000\n"},
        {{"--decimal-comma", "--format", "scientific", "Time", "Days", "Hours", "1"}, "2,40000e+001\n"},
        {{"--decimal-comma", "--format", "fixed", "--precision", "2", "Distance", "Meters", "Meters", "0,125"}, "0,13\n"},
        {{"--decimal-comma", "--format", "fraction", "Distance", "Centimeters", "Inches", "6,985"}, "2+3/4\n"},
        {{"--decimal-comma", "--with-units", "mi", "km", "1,5"}, "1,5 Miles = 2,414016 Kilometers\n"},
        {{"--with-units", "mi", "km", "1.5"}, "1.5 Miles = 2.414016 Kilometers\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // With the option the point is still read, so "1,5" and "1.5" both give 1.5 * 1.609344,
        // written as 2,414016. Comparing the whole outcome also proves that the comma value raises
        // no warning.
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(Described(run), Described({0, c.out, ""})) << c.arguments.back();
    }
    // The second comma ends the number, so 1,5 kilometers give 1500 meters. The warning too writes
    // the value it read with a comma, and the rest of its sentence is unchanged.
    EXPECT_EQ(Described(Cli({"--decimal-comma", "Distance", "Kilometers", "Meters", "1,5,5"})),
              Described({0, "1500\n",
                         "ambrel-convert: warning: the value \"1,5,5\" is not wholly a number; it reads as 1,5\n"}));
    // The factors of a list follow the option as well; the same entry is checked with a point
    // right after, without the option.
    const std::vector<std::string> units = Lines(Cli({"--decimal-comma", "--list", "Distance"}).out);
    EXPECT_NE(std::find(units.begin(), units.end(), "Feet\t30,48"), units.end());
    const std::vector<std::string> pointUnits = Lines(Cli({"--list", "Distance"}).out);
    EXPECT_NE(std::find(pointUnits.begin(), pointUnits.end(), "Feet\t30.48"), pointUnits.end());
}

// The batch's fields are split at tabs, so the comma of a VALUE splits nothing.
TEST_F(CliTest, ABatchReadsAndWritesTheDecimalCommaOnlyWithItsOption) {
    // The three lines separate reading from writing. With the option all of them read as 2.5, the
    // point included, and the second line's own format gives 4,023e+000. Without it the comma
    // stops the number, so the first and third convert 2 miles to 3.218688 and are warned of,
    // while the second is unaffected.
    const std::string input = "Distance\tmi\tkm\t2,5\nDistance\tmi\tkm\t2.5\t1\t3\nDistance\tmi\tkm\t2,5x\n";
    EXPECT_EQ(Described(Cli({"--decimal-comma", "--batch"}, input)),
              Described({0, "4,02336\n4,023e+000\n4,02336\n",
                         "ambrel-convert: warning: line 3: the value \"2,5x\" is not wholly a number; it reads as "
                         "2,5\n"}));
    EXPECT_EQ(
        Described(Cli({"--batch"}, input)),
        Described({0, "3.218688\n4.023e+000\n3.218688\n",
                   "ambrel-convert: warning: line 1: the value \"2,5\" is not wholly a number; it reads as 2\n"
                   "ambrel-convert: warning: line 3: the value \"2,5x\" is not wholly a number; it reads as 2\n"}));
}

TEST_F(CliTest, VersionIsTheProgramVersionAndReadsNoSettings) {
    const std::string expected = "ambrel-convert (Ambrel Unit Converter) " + std::string(kVersion) + "\n";
    // The first element spells out its type because bare inner braces give the compiler nothing to
    // deduce the list's type from. The cases show that the version wins over a wrong count of
    // names and over --list.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"}, {"--version", "Distance", "Miles"}, {"--list", "--version"}}) {
        const Outcome run = Cli(arguments);
        EXPECT_EQ(run.status, 0) << arguments[0];
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err, "");
    }
    // Cli did name the file, so its absence shows that asking for the version does not create it.
    EXPECT_FALSE(fs::exists(settings_));
}

TEST_F(CliTest, ListsCategoriesAndUnits) {
    // No settings file exists in this test, so the counts and positions are those of the built-in
    // tables alone. Adding or renaming a built-in category, or a distance unit, means changing the
    // numbers here.
    const std::vector<std::string> categories = Lines(Cli({"--list"}).out);
    ASSERT_EQ(categories.size(), 35u);
    EXPECT_EQ(categories.front(), "Acceleration");
    EXPECT_EQ(categories[13], "Distance");
    EXPECT_EQ(categories.back(), "Volume (Dry)");

    const std::vector<std::string> distance = Lines(Cli({"--list", "distance"}).out);
    ASSERT_EQ(distance.size(), 19u);
    // Factors are listed against the centimeter for this category, so a foot is 30.48. They are
    // written with up to ten significant digits and a two-digit exponent, unlike the three digits
    // that conversion results have.
    EXPECT_EQ(distance[0], "Angstrom\t1e-08");
    EXPECT_EQ(distance[4], "Feet\t30.48");
    EXPECT_EQ(distance[10], "Light years\t9.460528405e+17");

    // Temperature and the buildings' conductance list bare names without a tab or factor: no
    // single factor relates their units, as offsets or reciprocals come into play. Volume (Dry)
    // shows the usual form, a name, a tab and the factor.
    const OutputCase cases[] = {
        {{"--list", "Temperature"}, "Celsius\nFahrenheit\nKelvin\nRankine\nReaumur\n"},
        {{"--list", "Thermal Conductance (buildings)"},
         "R-value (imperial)\nR-value (metric)\nU-value (imperial)\nU-value (metric)\n"},
        {{"--list", "Volume (Dry)"},
         "Barrel (US)\t1\nBushels\t0.3047647392\nLiters\t0.008648489387\nPecks\t0.0761911848\n"
         "Pints\t0.00476194905\nQuarts\t0.0095238981\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Cli(c.arguments).out, c.out) << c.arguments[1];
    // The blank before the tab belongs to the stored unit name and is kept in a list. Conversions
    // printed with --with-units leave it out.
    EXPECT_EQ(Lines(Cli({"--list", "Acceleration"}).out)[0], "Centimeters/sec\xC2\xB2 \t1");
    EXPECT_EQ(Lines(Cli({"--list", "Time"}).out)[1], "Days\t2.739726027e-05");

    const Outcome unknown = Cli({"--list", "Nothing"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown category \"Nothing\""), std::string::npos);
}

TEST_F(CliTest, BatchPrintsOneLinePerInputLine) {
    // Field counts are checked before field contents, and FORMAT before the unit names. A tab at
    // the end opens an empty field: "1\t1\t9\t" has seven fields with an empty DENOMINATOR, and
    // one more tab makes eight. A carriage return before the line feed is not part of the last
    // field, and the last line needs no line feed.
    const std::string input =
        "Distance\tMiles\tKilometers\t1\n"
        "Temperature\tCelsius\tFahrenheit\t100\t2\t2\n"
        "not a conversion\n"
        "Distance\tMiles\tParsecs\t1\t5\t5\n"
        "Distance\tMiles\tKilometers\t1\t1\t0\r\n"
        "Distance\tMiles\tKilometers\t1\t1\n"
        "Distance\tMiles\tYards\t1\t1\t9\t\n"
        "Distance\tMiles\tYards\t1\t1\t9\t16\t\n"
        "Distance\tMiles\tLeagues\t1\n"
        "Acceleration\tcentimeters/sec\xC2\xB2\tGalileo\t2+3/4\t0\t1\r\n"
        "mass\tgrams\tkilograms\t1500";
    const Outcome run = Cli({"--batch"}, input);
    // One failed line is enough for status 1, though the others converted. Line errors go to
    // standard output in place of the result, which keeps answers and input lines in step;
    // standard error stays empty.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    const std::string fields =
        "error: expected 4, 6 or 7 tab-separated fields (CATEGORY, FROM, TO, VALUE[, FORMAT, PRECISION[, "
        "DENOMINATOR]]), got ";
    const std::vector<std::string> expected = {
        "1.609344",
        "212.00",
        fields + "1",
        "error: FORMAT must be 0 (auto), 1 (scientific), 2 (fixed), 3 (fraction) or 4 (mixed)",
        "error: PRECISION must be 1 to 9",
        fields + "5",
        "error: DENOMINATOR must be 2, 4, 8, 16, 32, 64 or 128",
        fields + "8",
        "error: unknown unit \"Leagues\" in category \"Distance\"; candidates: ",
        "2.75",
        "1.5",
    };
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), expected.size()) << run.out;
    // Prefixes are compared so that the unknown unit's candidates can stay open. The size was
    // asserted first, since a shorter output would make the index run past its end.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with(expected[i])) << i << ": " << lines[i];
    }
}

TEST_F(CliTest, BatchSkipsBlankLinesAndWarnsOfValuesByTheirLineNumber) {
    const std::string input =
        "\n"
        "Distance\tMiles\tKilometers\t1\n"
        "   \n"
        "\r\n"
        " \t \r\n"
        "Distance\tMiles\tKilometers\t1,5\n"
        "Distance\tMiles\tKilometers\t2\n" +
        std::string(2 << 20, 'x') + "\n" +
        "Distance\tMiles\tKilometers\tabc\r\n"
        "Distance\tMiles\tKilometers\t1..2\t5\t1\n"
        "Distance\tMiles\tKilometers\t7/0\t2\t1";
    const std::string out =
        "1.609344\n1.609344\n3.218688\nerror: line longer than 1048576 bytes\n0\n"
        "error: FORMAT must be 0 (auto), 1 (scientific), 2 (fixed), 3 (fraction) or 4 (mixed)\n0.0\n";
    const std::string warnings =
        "ambrel-convert: warning: line 6: the value \"1,5\" is not wholly a number; it reads as 1\n"
        "ambrel-convert: warning: line 9: the value \"abc\" is not wholly a number; it reads as 0\n"
        "ambrel-convert: warning: line 11: the value \"7/0\" is not wholly a number; it reads as 0\n";
    EXPECT_EQ(Described(Cli({"--batch"}, input)), Described({1, out, warnings}));
    // Both kinds of trouble are in this input, failed lines and values read in part. With --strict
    // the status 2 for the values takes precedence over the 1 for the lines; the printed text does
    // not change.
    EXPECT_EQ(Described(Cli({"--strict", "--batch"}, input)), Described({2, out, warnings}));
    // Only blank lines: nothing to do, and nothing failed.
    EXPECT_EQ(Described(Cli({"--strict", "--batch"}, "\n \n\t\r\n")), Described({0, "", ""}));
    EXPECT_EQ(Described(Cli({"--strict", "--batch"}, "Distance\tMiles\tKilometers\t1e1\n")),
              Described({0, "16.09344\n", ""}));
}

TEST_F(CliTest, BatchLinesTakeEveryFormatOfTheWindowWithTheDenominator) {
    // 14 cm are 5.5118 inches. In the file's eighths that is nearest to 4/8, reduced to ~5+1/2; in
    // 64ths .5118 * 64 = 32.76 gives 33/64. The "~" marks a rounded fraction. A denominator beside
    // FORMAT 0, 1 or 2 is accepted and has no effect, but 12 and an empty field are refused.
    WriteSettings("[Settings]\r\nDenominator=8\r\n");
    const std::string lines =
        "Distance\tCentimeters\tInches\t14\t3\t1\n"
        "Distance\tCentimeters\tInches\t14\t3\t1\t64\n"
        "Distance\tCentimeters\tInches\t14\t2\t3\t64\n"
        "Distance\tCentimeters\tInches\t14\t1\t2\n"
        "Distance\tCentimeters\tInches\t14\t0\t9\t2\n"
        "Distance\tCentimeters\tInches\t14\n"
        "Distance\tCentimeters\tInches\t14\t3\t1\t12\n"
        "Distance\tCentimeters\tInches\t14\t3\t1\t\n";
    // A line's FORMAT 3 takes the denominator of the command line or the file, unless the line
    // gives its own; the defaults of lines without FORMAT stay.
    const std::string errors =
        "error: DENOMINATOR must be 2, 4, 8, 16, 32, 64 or 128\nerror: DENOMINATOR must be 2, 4, 8, 16, 32, 64 or "
        "128\n";
    EXPECT_EQ(Described(Cli({"--batch"}, lines)),
              Described({1, "~5+1/2\n~5+33/64\n5.512\n5.51e+000\n5.511811023622\n5.511811023622\n" + errors, ""}));
    // Now the command line's quarters replace the file's eighths: .5118 * 4 = 2.05 gives 2/4,
    // again 1/2. What changes in the output is the sixth line, which has no FORMAT and so turns
    // from a decimal into a fraction.
    EXPECT_EQ(Described(Cli({"--format", "fraction", "--denominator", "4", "--batch"}, lines)),
              Described({1, "~5+1/2\n~5+33/64\n5.512\n5.51e+000\n5.511811023622\n~5+1/2\n" + errors, ""}));
    // 13 cm are 5.1181 inches. In 16ths .1181 * 16 = 1.89 rounds to 2/16 and is reduced to 1/8; in
    // 128ths .1181 * 128 = 15.1 gives 15/128, which cannot be reduced.
    EXPECT_EQ(Cli({"--batch"}, "Distance\tCentimeters\tInches\t13\t3\t1\t16\n").out, "~5+1/8\n");
    EXPECT_EQ(Cli({"--batch"}, "Distance\tCentimeters\tInches\t13\t3\t1\t128\n").out, "~5+15/128\n");
}

TEST_F(CliTest, BatchTakesTheOptionsAsDefaultsForEveryLine) {
    // The first line takes fixed format with three decimals from the options. The second gives its
    // own FORMAT 1 and PRECISION 2, which replace both.
    const Outcome run = Cli({"--format", "fixed", "--precision", "3", "--batch"},
                            "Distance\tMiles\tKilometers\t1\nDistance\tMiles\tKilometers\t1\t1\t2\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1.609\n1.61e+000\n");
    EXPECT_EQ(Cli({"--batch"}, "").out, "");
    EXPECT_EQ(Cli({"--batch"}, "").status, 0);
}

TEST_F(CliTest, BatchKeepsEveryLineAcrossItsBuffers) {
    // Well over the reading and writing pieces of 1 MiB, with lines of several lengths.
    const std::string lines[] = {"Distance\tMiles\tKilometers\t1\n", "Temperature\tCelsius\tFahrenheit\t100\n",
                                 "Time\tDays\tHours\t1\t2\t9\n", "Distance\tMiles\tFurlongs\t3/4\n"};
    const std::string results[] = {"1.609344\n", "212\n", "24.000000005\n", "6\n"};
    // Four input lines take 113 bytes and their results 28, so 200000 lines make about 5.6 MB in
    // and 1.4 MB out. Both exceed 1 MiB, so lines and results are cut by the edge of a piece
    // somewhere.
    constexpr int kLines = 200000;
    std::string input, expected;
    for (int i = 0; i < kLines; ++i) {
        input += lines[i % 4];
        expected += results[i % 4];
    }
    const Outcome run = Cli({"--batch"}, input);
    EXPECT_EQ(run.status, 0);
    // Compared as a plain truth value, with the sizes as the message: an EXPECT_EQ would print
    // both texts, more than a megabyte each, when they differ.
    EXPECT_TRUE(run.out == expected) << "outputs differ, sizes " << run.out.size() << " and " << expected.size();
}

TEST_F(CliTest, BatchReportsAnOverlongLineAndGoesOn) {
    // The long lines span several reading pieces, yet each must give a single error, and reading
    // must resume exactly at the next line. The second one also ends the input without a line
    // feed, so it has to be reported at the end of the data.
    const std::string input = "Distance\tMiles\tKilometers\t1\n" + std::string(3 << 20, 'x') +
                              "\nDistance\tMiles\tKilometers\t2\n" + std::string(2 << 20, 'y');
    const Outcome run = Cli({"--batch"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "1.609344\nerror: line longer than 1048576 bytes\n3.218688\n"
              "error: line longer than 1048576 bytes\n");
}

// Takes `room` bytes, then refuses every write, as a full disk or a closed pipe does.
class FullDevice : public std::streambuf {
public:
    explicit FullDevice(std::size_t room) : room_(room) {}

private:
    // Takes what still fits and returns that number. A count below the one asked for is how a
    // stream buffer reports failure, and it makes the stream set its bad state. The bytes
    // themselves are not looked at.
    std::streamsize xsputn(const char*, std::streamsize count) override {
        const auto taken = std::min(static_cast<std::size_t>(count), room_);
        room_ -= taken;
        return static_cast<std::streamsize>(taken);
    }
    // No put area is ever set up, so a character written singly arrives here. It is charged
    // against the same room through xsputn, which ignores its pointer, hence the null.
    int_type overflow(int_type c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }
    std::size_t room_;
};

TEST_F(CliTest, OutputThatCannotBeWrittenIsAnError) {
    // clang-format off
    const std::vector<std::string> modes[] = {
        {"Distance", "Miles", "Kilometers", "1"},
        {"--list"},
        {"--list", "Distance"},
        {"--help"},
        {"--batch"},
    };
    // clang-format on
    for (const std::size_t room : {std::size_t{0}, std::size_t{5}}) {
        for (const auto& mode : modes) {
            // RunCli is called directly, since the test must supply the output stream itself. The
            // program's name comes first, as in a real argument list.
            std::vector<std::string> arguments = {"ambrel-convert", "--settings", settings_};
            arguments.insert(arguments.end(), mode.begin(), mode.end());
            std::vector<const char*> argv;
            // The pointers lead into the strings of `arguments`, so that vector must be neither
            // changed nor destroyed before RunCli returns.
            for (const auto& argument : arguments) argv.push_back(argument.c_str());
            std::istringstream in("Distance\tMiles\tKilometers\t1\n");
            FullDevice device(room);
            std::ostream out(&device);
            std::ostringstream err;
            EXPECT_EQ(RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err), 1) << mode[0] << room;
            EXPECT_EQ(err.str(), "ambrel-convert: error: the output could not be written\n") << mode[0];
        }
    }
    // Bad usage writes nothing there: it stays bad usage.
    FullDevice device(0);
    // This stream refuses even one byte, so status 2 instead of 1 shows that the usage error does
    // not depend on standard output.
    std::ostream out(&device);
    std::istringstream in;
    std::ostringstream err;
    const char* argv[] = {"ambrel-convert", "--list", "--batch"};
    EXPECT_EQ(RunCli(3, argv, in, out, err), 2);
}

TEST_F(CliTest, BatchStopsReadingWhenItsOutputIsGone) {
    std::string input;
    for (int i = 0; i < 300000; ++i) input += "Distance\tMiles\tKilometers\t1\n"; // 9 MB in, 2.7 MB out
    // Kept in a variable so that the unread rest can be measured after the run. The output device
    // takes 100 bytes, about eleven results.
    std::istringstream in(input);
    FullDevice device(100);
    std::ostream out(&device);
    std::ostringstream err;
    const char* argv[] = {"ambrel-convert", "--settings", settings_.c_str(), "--batch"};
    EXPECT_EQ(RunCli(4, argv, in, out, err), 1);
    // The bytes not yet read must be more than half of the input. A batch that went on converting
    // after its output had failed would have used them up, and its status alone would not show
    // that.
    EXPECT_GT(in.rdbuf()->in_avail(), static_cast<std::streamsize>(input.size() / 2));
}

// Hands out one line at a time, as a program feeding the batch and waiting for each answer
// does, and notes what had been written out each time it had to wait.
class OneLineAtATime : public std::streambuf {
public:
    // Keeps a reference to the stream it watches, so `out` has to outlive this object. The lines
    // are its own copy, since the get area points into them.
    OneLineAtATime(std::vector<std::string> lines, const std::ostringstream& out)
        : lines_(std::move(lines)), out_(out) {}
    // One entry for each time the reader ran out of data, the end of the input included, so three
    // lines give four entries.
    std::vector<std::string> seenWhileWaiting;

private:
    // Zero says that it is unknown whether more can be had without waiting. A reader that asks
    // in_avail() once the current line is used up thus learns that it may have to wait, and must
    // write its answers out first.
    std::streamsize showmanyc() override { return 0; }
    // Called when the get area is used up, which stands for the moment of waiting. The output is
    // noted before the next line is handed over: noted afterwards, it could not show whether the
    // answer came in time. Unread characters are returned without counting as a wait.
    int_type underflow() override {
        if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
        seenWhileWaiting.push_back(out_.str());
        if (next_ == lines_.size()) return traits_type::eof();
        // The get area is laid over the stored string itself, so lines_ must not change while
        // reading goes on. Each line needs at least one character, because its first one is
        // returned as the next to read.
        std::string& line = lines_[next_++];
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line[0]);
    }
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    const std::ostringstream& out_;
};

TEST_F(CliTest, BatchAnswersEachLineBeforeWaitingForTheNext) {
    std::ostringstream out, err;
    OneLineAtATime source({"Distance\tMiles\tKilometers\t1\n", "Mass\tKilograms\tGrams\t2\n", "bad\n"}, out);
    std::istream in(&source);
    const char* argv[] = {"ambrel-convert", "--settings", settings_.c_str(), "--batch"};
    EXPECT_EQ(RunCli(4, argv, in, out, err), 1);
    // The first entry is empty because nothing has been read yet. From then on each holds the
    // answers to all lines handed out so far, the error for the bad line included.
    const std::vector<std::string> expected = {
        "",
        "1.609344\n",
        "1.609344\n2000\n",
        "1.609344\n2000\nerror: expected 4, 6 or 7 tab-separated fields (CATEGORY, FROM, TO, VALUE[, FORMAT, "
        "PRECISION[, DENOMINATOR]]), got 1\n",
    };
    EXPECT_EQ(source.seenWhileWaiting, expected);
}

TEST_F(CliTest, BatchTakesLinesUpToTheLimitWhole) {
    // 1 << 20 is 1048576, the number in the error message. The line feed does not count towards
    // it, so a line of exactly this length is still converted, also when it ends the input.
    constexpr std::size_t kLimit = 1 << 20;
    const std::string conversion = "\tMiles\tKilometers\t1";
    const std::string next = "\nMass\tKilograms\tGrams\t1\n";
    const struct {
        std::size_t length;
        std::string after;
        std::string out;
    } cases[] = {
        {kLimit - 1, next, "1.609344\n1000\n"},
        {kLimit, next, "1.609344\n1000\n"},
        {kLimit, "", "1.609344\n"}, // the last line, without a line feed
        {kLimit + 1, next, "error: line longer than 1048576 bytes\n1000\n"},
    };
    // "Distance" takes 8 bytes and the remaining fields 19, so a line of 1048576 bytes gets
    // 1048549 blanks between them. The line after it must still be answered, which shows that the
    // long one was consumed to its end and no further.
    for (const auto& c : cases) {
        // The category name's trailing blanks make up the length; the name still matches.
        const std::string line = "Distance" + std::string(c.length - 8 - conversion.size(), ' ') + conversion;
        EXPECT_EQ(Cli({"--batch"}, line + c.after).out, c.out) << c.length;
    }
}

TEST_F(CliTest, ReadsCustomDataAndDefaultsFromTheSettingsFileWithoutWritingIt) {
    // Holds a custom category of its own and a custom unit inside a built-in one, besides the
    // stored format. The trailing zeros of the values must not show: 1000.00000000000000 is listed
    // as 1000.
    const std::string file =
        "[Settings]\r\nFormat=2\r\nPrecision=3\r\nCustom_1=Kilo pond\r\n"
        "[Kilo pond]\r\nCustomUnits=2\r\nCustomUnit_1=Kp\r\nCustomValue_1=1\r\n"
        "CustomUnit_2=Tonne pond\r\nCustomValue_2=1000.00000000000000\r\n"
        "[Distance]\r\nCustomUnits=1\r\nCustomUnit_1=Hand\r\nCustomValue_1=10.16000000000000\r\n";
    WriteSettings(file);
    const OutputCase cases[] = {
        {{"Kilo pond", "Tonne pond", "Kp", "2"}, "2000.000\n"},
        {{"--format", "auto", "kilo POND", "tonne pond", "kp", "2"}, "2000\n"},
        {{"--precision", "1", "Distance", "Hand", "Centimeters", "1"}, "10.2\n"},
        {{"--list", "Kilo pond"}, "Kp\t1\nTonne pond\t1000\n"},
        {{"--batch"}, "2000.000\n"},
    };
    // The input is passed to all the runs but matters just for --batch. The stored fixed format
    // with three decimals holds wherever no option replaces it; --precision 1 alone keeps the
    // fixed format and turns 10.16 into 10.2.
    for (const auto& c : cases) {
        const Outcome run = Cli(c.arguments, "Kilo pond\tTonne pond\tKp\t2\n");
        EXPECT_EQ(run.out, c.out) << c.arguments[0] << run.err;
    }
    EXPECT_EQ(Lines(Cli({"--list"}).out).back(), "Kilo pond");
    EXPECT_EQ(Lines(Cli({"--list", "Distance"}).out).back(), "Hand\t10.16");
    // Compared byte by byte after all runs, so rewriting the file even with the same meaning would
    // be noticed.
    EXPECT_EQ(SettingsBytes(), file);
}

struct FractionRunCase {
    const char* settings; // the file's [Settings] lines
    std::vector<std::string> arguments;
    std::string out;
    // The default lets the cases without a warning leave this field out.
    std::string err = {};
};

// 14.44625 cm are exactly 5.6875 inches, so 5+11/16 has no "~". 6.985 cm are 111.76 sixteenths,
// rounded to 112 and written ~7. A negative result is one improper fraction: -391/16 is -24.4375,
// while "-24+7/16" would read back as -23.5625. Sixteenths are used when no valid denominator is
// given, as with Denominator=10. A result too large, or one that would round to 0, falls back to
// the automatic format.
TEST_F(CliTest, FractionsAndValuesWithUnitsFollowTheOptionsAndTheFile) {
    // clang-format off
    const FractionRunCase cases[] = {
        {"", {"--format", "fraction", "Distance", "Centimeters", "Inches", "14.44625"}, "5+11/16\n"},
        {"", {"--format", "fraction", "Distance", "Inches", "Centimeters", "2+3/4"}, "~7\n"},
        {"", {"--format", "fraction", "--denominator", "64", "in", "cm", "2+3/4"}, "~6+63/64\n"},
        {"", {"--format", "fraction", "Temperature", "Fahrenheit", "Celsius", "-12"}, "~-391/16\n"},
        {"", {"--format", "fraction", "Distance", "Meters", "Meters", "1e300"}, "1e+300\n"},
        {"", {"--denominator", "2", "Distance", "Inches", "Centimeters", "1"}, "2.54\n"}, // AutoFormat ignores it
        // One unit in the last place nearer to 0 than half a step: no fraction, so AutoFormat.
        {"", {"--format", "fraction", "--denominator", "2", "cm", "cm", "-0.24999999999999997"}, "-0.25\n"},
        {"", {"--format", "fraction", "--denominator", "4", "cm", "cm", "0.12499999999999999"}, "0.125\n"},
        // A settings file with Format=3 gives fractions, in its denominator unless told otherwise.
        {"Format=3\r\n", {"Distance", "Centimeters", "Inches", "1"}, "~3/8\n"},
        {"Format=3\r\nDenominator=32\r\n", {"Distance", "Centimeters", "Inches", "1"}, "~13/32\n"},
        {"Format=3\r\nDenominator=32\r\n", {"--denominator", "4", "cm", "in", "1"}, "~1/2\n"},
        {"Format=3\r\nDenominator=10\r\n", {"Distance", "Centimeters", "Inches", "1"}, "~3/8\n"},
        {"Format=3\r\n", {"--format", "auto", "Distance", "Inches", "Centimeters", "2+3/4"}, "6.985\n"},
        // With units: the value as typed, the names without their blanks, as the table writes them.
        {"", {"--with-units", "Distance", "Inches", "Centimeters", "2+3/4"}, "2+3/4 Inches = 6.985 Centimeters\n"},
        {"", {"--with-units", "--format", "fraction", "in", "cm", "2+3/4"}, "2+3/4 Inches = ~7 Centimeters\n"},
        {"", {"Acceleration", "feet/sec\xC2\xB2", "centimeters/sec\xC2\xB2", " 1", "--with-units"},
         " 1 Feet/sec\xC2\xB2 = 30.48 Centimeters/sec\xC2\xB2\n"},
        {"", {"--with-units", "Power", "Pferdest\xC3\xA4rke (ps)", "Watt", "1"},
         "1 Pferdest\xC3\xA4rke (ps) = 735.49875003093 Watt\n"},
        // An empty value is written as the 0 it converts as, and said to be no number.
        {"", {"--with-units", "mi", "km", ""}, "0 Miles = 0 Kilometers\n",
         "ambrel-convert: warning: the value \"\" is not wholly a number; it reads as 0\n"},
    };
    // clang-format on
    for (const FractionRunCase& c : cases) {
        // Written anew for each case, so that a stored format or denominator does not carry over
        // into the next.
        WriteSettings(std::string("[Settings]\r\n") + c.settings);
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(Described(run), Described({0, c.out, c.err})) << c.settings << c.arguments.back();
    }
    // A batch takes the fraction and its denominator from the command line; a line that gives
    // its own FORMAT and PRECISION keeps them.
    const Outcome batch = Cli({"--format", "fraction", "--denominator", "64", "--batch"},
                              "Distance\tin\tcm\t2+3/4\nDistance\tin\tcm\t2+3/4\t2\t2\n");
    EXPECT_EQ(Described(batch), Described({0, "~6+63/64\n6.99\n", ""}));
}

// Values in parts are read in every format and mode; --format mixed (or Format=4) writes them;
// parts of another category's units are refused.
TEST_F(CliTest, ValuesInPartsAreReadAlwaysAndWrittenInMixedUnits) {
    // clang-format off
    const FractionRunCase cases[] = {
        {"", {"Distance", "Feet", "Centimeters", "5'11\""}, "180.34\n"},
        {"", {"ft", "cm", "5ft11in"}, "180.34\n"},
        {"", {"--format", "fraction", "ft", "in", "5' 11 3/8\""}, "71+3/8\n"},
        {"", {"Mass", "Stones", "Pounds", "11 st 4 lb"}, "158\n"},
        {"", {"Time", "Hours", "Hours", "1:30"}, "1.5\n"},
        {"", {"Time", "Minutes", "Minutes", "1:30"}, "1.5\n"},
        {"", {"Angle", "Degrees", "Minutes", "12\xC2\xB0" "30'15\""}, "750.25\n"},
        {"", {"--format", "mixed", "cm", "ft", "180.34"}, "~5 ft 11 in\n"},
        {"", {"--format", "mixed", "--denominator", "8", "m", "ft", "1.8"}, "~5 ft 10+7/8 in\n"},
        {"", {"--format", "mixed", "Time", "Seconds", "Days", "100000"}, "~1 d 3:46:40\n"},
        {"", {"--format", "mixed", "kg", "lb", "1"}, "~2 lb 3+1/4 oz\n"},
        {"", {"--format", "mixed", "cm", "m", "180.34"}, "1.8034\n"}, // a unit without parts
        {"", {"--with-units", "--format", "mixed", "in", "ft", "71"}, "71 Inches = ~5 ft 11 in Feet\n"},
        {"Format=4\r\n", {"cm", "ft", "30.48"}, "1 ft\n"},
    };
    // clang-format on
    for (const FractionRunCase& c : cases) {
        WriteSettings(std::string("[Settings]\r\n") + c.settings);
        const Outcome run = Cli(c.arguments);
        EXPECT_EQ(Described(run), Described({0, c.out, c.err})) << c.settings << c.arguments.back();
    }
    // Clears the Format=4 that the last case left in the file, which would otherwise be the
    // default for the runs below.
    WriteSettings("[Settings]\r\n");
    // A weight given for a length is refused outright, with status 2 and no output. It is not
    // treated like other odd values, which would have been read as 2 with a warning.
    const Outcome refused = Cli({"ft", "cm", "2 lb"});
    EXPECT_EQ(Described(refused),
              Described({2, "",
                         "ambrel-convert: error: the value \"2 lb\" is written in parts of units of another "
                         "category than Distance\n"}));
    // In a batch the same refusal takes the place of the line's result and gives status 1, and the
    // lines before it are answered as usual.
    const Outcome batch = Cli({"--batch"},
                              "Distance\tft\tcm\t5ft11in\nDistance\tcm\tft\t180.34\t4\t5\t16\n"
                              "Distance\tft\tcm\t2 lb\n");
    EXPECT_EQ(Described(batch),
              Described({1,
                         "180.34\n~5 ft 11 in\nerror: the value \"2 lb\" is written in parts of units of another "
                         "category than Distance\n",
                         ""}));
}

TEST_F(CliTest, StoredFormatAndPrecisionOutsideTheirRangesAreIgnored) {
    // Each stored value is judged by itself. Format=7 is dropped, leaving the automatic format;
    // below, Format=1 is kept while Precision=12 is dropped, leaving the default of five decimals
    // in 2.40000e+001.
    WriteSettings("[Settings]\r\nFormat=7\r\nPrecision=0\r\n");
    EXPECT_EQ(Cli({"Time", "Days", "Hours", "1"}).out, "24.000000005256\n");
    WriteSettings("[Settings]\r\nFormat=1\r\nPrecision=12\r\n");
    EXPECT_EQ(Cli({"Time", "Days", "Hours", "1"}).out, "2.40000e+001\n");
}

TEST_F(CliTest, MissingSettingsFileIsNoCustomDataAndIsNotCreated) {
    EXPECT_EQ(Lines(Cli({"--list"}).out).size(), 35u);
    EXPECT_FALSE(fs::exists(settings_));
}

// A custom unit, and a stored format that changes how results read.
constexpr char kCustomData[] =
    "[Settings]\r\nFormat=2\r\n"
    "[Distance]\r\nCustomUnits=1\r\nCustomUnit_1=Picounit\r\nCustomValue_1=2\r\n";

// A command without its settings file, which RunWithSettings adds, and the standard input for it.
// The order in kModes matters: the test for files over 16 MiB uses the first as a conversion, and
// the POSIX test for unreadable files relies on the list being last.
struct Mode {
    std::vector<std::string> arguments;
    std::string input;
};
// A conversion with the custom unit, a batch that reads it several times, and the list.
const Mode kModes[] = {
    {{"Distance", "Picounit", "Centimeters", "1"}, ""},
    {{"--batch"},
     "Distance\tPicounit\tCentimeters\t1\nDistance\tMiles\tKilometers\t1\nDistance\tPicounit\tInches\t1\n"},
    {{"--list", "Distance"}, ""},
};

// Leaves the caller to say which file is named, where Cli is bound to settings_; the tests for
// unreadable files need paths such as a device or a file in another folder.
Outcome RunWithSettings(const std::string& file, const Mode& mode) {
    std::vector<std::string> arguments = {"--settings", file};
    arguments.insert(arguments.end(), mode.arguments.begin(), mode.arguments.end());
    return RunWith(arguments, mode.input);
}

#ifndef _WIN32
// A settings file that cannot be read is named once on standard error, with the reason and
// what the run goes without; the run is then exactly as without any settings file. Run
// without the superuser's rights, so that an unreadable file is unreadable.
TEST_F(CliTest, AnUnreadableSettingsFileIsNamedOnceAndTheRunGoesOnWithoutIt) {
    // Recorded before any settings file exists, these runs are the measure for all cases. Without
    // the custom unit the first conversion fails and the batch has failing lines, and an
    // unreadable file must lead to just the same.
    std::vector<Outcome> withoutFile;
    for (const Mode& mode : kModes) withoutFile.push_back(RunWithSettings(settings_, mode));
    const std::string goesWithout = "; going on without its custom categories and units and its result format";
    // clang-format off
    const struct {
        const char* name;
        // Called inside the child process with the child's own folder, so that the file belongs to
        // the user who then tries to read it. The expected warnings write that folder as
        // "<folder>".
        std::function<fs::path(const fs::path& folder)> place; // makes the settings file
        std::string warning; // empty for none
    } cases[] = {
        {"missing file", [](const fs::path& folder) { return folder / "UnitConverter.INI"; }, ""},
        {"folder",
         [](const fs::path& folder) {
             fs::create_directory(folder / "UnitConverter.INI");
             return folder / "UnitConverter.INI";
         },
         "settings file \"<folder>/UnitConverter.INI\": is a folder" + goesWithout},
        {"FIFO",
         [](const fs::path& folder) {
             ::mkfifo((folder / "UnitConverter.INI").c_str(), 0600);
             // No process opens this pipe for writing, so an ordinary open for reading would block
             // and the test would hang. The kind of the file has to be found out without waiting
             // on it.
             return folder / "UnitConverter.INI";
         },
         "settings file \"<folder>/UnitConverter.INI\": is not a regular file" + goesWithout},
        {"device", [](const fs::path&) { return fs::path("/dev/zero"); },
         "settings file \"/dev/zero\": is not a regular file" + goesWithout},
        {"unreadable file",
         [](const fs::path& folder) {
             std::ofstream(folder / "UnitConverter.INI", std::ios::binary) << kCustomData;
             // Taken away after the content is written, as the file could not be opened for
             // writing afterwards. The temporary stream above is closed at the end of its
             // statement, so the data is already in place.
             fs::permissions(folder / "UnitConverter.INI", fs::perms::none);
             return folder / "UnitConverter.INI";
         },
         "settings file \"<folder>/UnitConverter.INI\": Permission denied" + goesWithout},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string report = ambrel::test_support::InUnprivilegedChild([&c](const fs::path& folder) {
            const fs::path file = c.place(folder);
            // Listed after the settings file was made, so that making it does not count as a
            // change; any difference at the end comes from the runs.
            const std::string before = ambrel::test_support::FolderListing(folder);
            std::string report;
            for (const Mode& mode : kModes) report += Described(RunWithSettings(file.string(), mode));
            return report + (ambrel::test_support::FolderListing(folder) == before ? "unchanged\n" : "changed\n");
        });
        std::string expected;
        // A copy on purpose: the warning is added to it, while withoutFile must stay as it was for
        // the next case.
        for (Outcome run : withoutFile) {
            // The warning stands before the run's own messages and once per run, even for the
            // batch that looks up the custom unit on two of its lines.
            if (!c.warning.empty()) run.err = "ambrel-convert: warning: " + c.warning + "\n" + run.err;
            expected += Described(run);
        }
        EXPECT_EQ(report, expected + "unchanged\n") << c.name;
    }
    // The list is the one mode that succeeds without the custom unit, so its standard error would
    // show a warning about the file and nothing else.
    EXPECT_EQ(withoutFile.back().err, ""); // a missing file is no trouble
}
#else
// The same on Windows: a folder, a device, and a file another program holds without sharing it
// are named once on standard error with the reason, in the system's words where it has them.
TEST_F(CliTest, AnUnreadableSettingsFileIsNamedOnceAndTheRunGoesOnWithoutIt) {
    std::vector<Outcome> withoutFile;
    for (const Mode& mode : kModes) withoutFile.push_back(RunWithSettings(settings_, mode));
    const std::string goesWithout = "; going on without its custom categories and units and its result format";
    const fs::path file = dir_ / "UnitConverter.INI";
    const std::string named = "settings file \"" + settings_ + "\": ";
    // clang-format off
    const struct {
        const char* name;
        std::function<std::string()> place; // makes the settings file, returns its name
        std::string warning;
    } cases[] = {
        {"folder", [&] { fs::create_directory(file); return settings_; }, named + "is a folder" + goesWithout},
        {"device", [] { return std::string("NUL"); }, "settings file \"NUL\": is not a regular file" + goesWithout},
        {"file held without sharing",
         [&] {
             // The first case left a folder under this name, which has to go before a file can be
             // created there. The cases therefore depend on their order.
             fs::remove(file);
             std::ofstream(file, std::ios::binary) << kCustomData;
             return settings_;
         },
         named + SystemErrorText(ERROR_SHARING_VIOLATION) + goesWithout},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string name = c.place();
        // Another program holds the file, if there is one, and shares nothing.
        const HANDLE holder = ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        std::string report;
        for (const Mode& mode : kModes) report += Described(RunWithSettings(name, mode));
        // The handle is open with a share mode of 0 during the runs, which is what makes them fail
        // to read the file. In the cases before, the path is a folder, which this call cannot
        // open, so there is no handle to close. Releasing it also lets the temp folder be removed.
        if (holder != INVALID_HANDLE_VALUE) ::CloseHandle(holder);
        std::string expected;
        for (Outcome run : withoutFile) {
            run.err = "ambrel-convert: warning: " + c.warning + "\n" + run.err;
            expected += Described(run);
        }
        EXPECT_EQ(report, expected) << c.name;
    }
}
#endif

TEST_F(CliTest, ASettingsFileOver16MiBIsReadUpToThereWithAWarning) {
    const Mode& conversion = kModes[0];
    WriteSettings(kCustomData);
    // The same conversion with the format in effect, kept to show below that the format would be
    // visible if it were read.
    const Outcome withFormat = RunWithSettings(settings_, conversion);
    // The custom unit before the first 16 MiB, the format after them.
    const std::string head = "[Distance]\r\nCustomUnits=1\r\nCustomUnit_1=Picounit\r\nCustomValue_1=2\r\n";
    WriteSettings(head);
    Outcome expected = RunWithSettings(settings_, conversion);
    // Guards the test itself: if both outputs were equal, the comparison at the end would pass
    // even when the part beyond the limit was read.
    ASSERT_NE(expected.out, withFormat.out); // the format would show
    // The semicolon turns the filler into a comment line, so it adds no entry of its own. Head,
    // semicolon and filler together are 16 MiB and one byte long, which puts the [Settings]
    // section wholly beyond the limit.
    const std::string file =
        head + ";" + std::string((16u << 20) - head.size(), 'x') + "\r\n[Settings]\r\nFormat=2\r\n";
    WriteSettings(file);
    expected.err = "ambrel-convert: warning: settings file \"" + settings_ +
                   "\": larger than 16 MiB: only the first 16 MiB were read\n";
    EXPECT_EQ(Described(RunWithSettings(settings_, conversion)), Described(expected));
    // A truth value again, to keep 16 MiB of text out of a failure message. The file must remain
    // whole although just its first part was read.
    EXPECT_TRUE(SettingsBytes() == file);
}

TEST_F(CliTest, WithoutSettingsOptionReadsTheConverterSettingsFile) {
    WriteSettings("[Settings]\r\nCustom_1=Mine\r\n");
#ifdef _WIN32
    const test_support::ScopedEnv configHome("APPDATA", dir_.path().string());
#else
    // The variable is set to the folder that holds settings_, and the name of the object keeps it
    // alive until the run is over.
    const test_support::ScopedEnv configHome("XDG_CONFIG_HOME", dir_.path().string());
#endif
    // RunWith and not Cli, which would name the file and so bypass the search being tested. The
    // custom category comes after the built-in ones, hence the last line.
    const Outcome run = RunWith({"--list"});
    EXPECT_EQ(Lines(run.out).back(), "Mine");
}

} // namespace
} // namespace ambrel::cli
