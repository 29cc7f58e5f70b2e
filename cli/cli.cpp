/*
 * Runs the command line converter, from the arguments to the exit status. ParseArguments fills
 * Options or returns a problem, and Run then answers help and version before it opens the settings
 * file. Otherwise Run loads the custom data and the result style through one ProfileStore, then
 * does one job: batch, search, a listing or a single conversion. Results go to `out`; warnings,
 * errors and the usage after an error go to `err`. RunCli wraps Run and flushes `out` last, so
 * that a failed write decides the status.
 */
#include "cli/cli.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "settings/custom_data.h"
#include "cli/batch.h"
#include "cli/category_of_units.h"
#include "cli/converter.h"
#include "cli/format_words.h"
#include "cli/name_lookup.h"
#include "cli/search_listing.h"
#include "conversion/decimal_mark.h"
#include "conversion/with_units.h"
#include "language/user_language.h"
#include "program_identity.h"
#include "settings/default_profile_path.h"
#include "settings/path_text.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "text/utf8.h"
#include "text/placeholders.h"
#include "text/translation.h"
#include "text/windows1252.h"

namespace ambrel::cli {
namespace {

// The settings file of the converter program, whose executable is named so.
constexpr std::string_view kProgramName = "UnitConverter";

std::string Usage() {
    // TRANSLATORS: the lines of the companion's usage start with "Usage: ", the command lines
    // themselves stay as they are.
    const std::string_view usage = Translated("Usage:");
    // The command lines after the first stand under the first one's command.
    std::string more(TerminalColumns(usage) + 2, ' ');
    // The two extra characters are the newline put here and the blank that follows the title in
    // the first line. "Usage:" is 6 columns wide, so `more` is a newline and 7 blanks, and the
    // next command starts right under the first. They also keep `more` from being empty, which
    // front() needs.
    more.front() = '\n';
    return std::string(usage) + " ambrel-convert [--settings FILE] [--format " + FormatWordsJoined("|") +
           "] [--precision 1-9] [--denominator D] [--with-units] [--strict] [--decimal-comma] CATEGORY FROM TO VALUE" +
           more +
           "ambrel-convert [--settings FILE] [--format ...] [--precision ...] [--denominator D] [--with-units] "
           "[--strict] [--decimal-comma] FROM TO VALUE" +
           more + "ambrel-convert [--settings FILE] [--decimal-comma] --list [CATEGORY]" + more +
           "ambrel-convert [--settings FILE] --search TEXT" + more +
           "ambrel-convert [--settings FILE] [--format ...] [--precision ...] [--denominator D] [--strict] "
           "[--decimal-comma] --batch" +
           more + "ambrel-convert --help | --version\n";
}

// The help's lines are at most this long where the help breaks them itself.
constexpr std::size_t kHelpWidth = 85;
// The column where the texts of the options start. OptionHelp and BrokenOptionHelp resize their
// first line to it, which would cut off an option of more than 17 characters after the two leading
// blanks.
constexpr std::size_t kOptionIndent = 19;

// "  --format F       " and the text, broken at its blanks into lines of the help's width (in
// the columns a terminal gives the characters, so that a translation's lines are as wide as the
// English ones), each under the one before; without an option, more lines of the option before.
std::string OptionHelp(std::string_view option, std::string_view text) {
    std::string out = option.empty() ? std::string() : "  " + std::string(option);
    out.resize(kOptionIndent, ' ');
    std::size_t lineColumns = kOptionIndent; // of the line being written
    bool lineHasWord = false;
    // The loop runs while `at` equals the size too, so an empty text counts as one empty word.
    // After the last word find() gives npos, min() turns that into the size, and `at` moves one
    // past it, which ends the loop.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const std::size_t wordColumns = TerminalColumns(word);
        // False only for the first word, which stands right after the option's column without a
        // blank or a break before it.
        if (lineHasWord) {
            // The 1 is the blank before the word. On a line of 80 columns a word of 4 still fits,
            // as 80 + 1 + 4 is 85, while a word of 5 starts a new line. A word wider than a whole
            // line is not split and runs past the width.
            if (lineColumns + 1 + wordColumns > kHelpWidth) {
                out += '\n';
                out.append(kOptionIndent, ' ');
                lineColumns = kOptionIndent;
            } else {
                out += ' ';
                ++lineColumns;
            }
        }
        out += word;
        // Counts terminal columns, not bytes, as a translated word can take more bytes than
        // columns.
        lineColumns += wordColumns;
        lineHasWord = true;
        at = end + 1;
    }
    return out + '\n';
}

// "  --list           " and the text as its translation breaks it into lines, each under the
// one before.
std::string BrokenOptionHelp(std::string_view option, std::string_view text) {
    std::string out = "  " + std::string(option);
    out.resize(kOptionIndent, ' ');
    for (const char c : text) {
        out += c;
        // The indent follows each newline in the text, so a text that ended in one would leave a
        // line of blanks behind it.
        if (c == '\n') out.append(kOptionIndent, ' ');
    }
    return out + '\n';
}

// An example's command and what it does, the second in a column of its own.
constexpr std::size_t kExampleColumn = 44;
std::string Example(std::string_view command, std::string_view what) {
    std::string out = "  " + std::string(command);
    // With its two leading blanks a command of up to 41 characters keeps a gap before the
    // description; anything past 42 would be cut off by the resize.
    out.resize(kExampleColumn, ' ');
    return out + std::string(what) + '\n';
}

// Two helpers lay out the options. OptionHelp breaks the lines itself and serves texts with format
// names filled in, whose length is not known beforehand; BrokenOptionHelp keeps the line breaks
// that the translation has. The entry for --batch uses both: its first line ends inside the field
// list, and OptionHelp with an empty option continues it below.
std::string HelpText() {
    // Filled in before the indent is added, so that the path, which has a line of its own in the
    // text, is indented like the others.
    const std::string keyed = WithPlaceholders(
        // TRANSLATORS: the keys, the section and the path are filled in as the file names them.
        Translated("read the custom categories and units, and the default format,\n"
                   "precision and denominator (keys \"{format}\", \"{precision}\" and \"{denominator}\"\n"
                   "of section \"{section}\"),\n"
                   "from FILE instead of the converter's own settings file,\n"
                   "{path}\n"
                   "The file is only read; a missing file means no custom data. One that\n"
                   "cannot be read, or only in part, gets a warning on standard error."),
        {{"{format}", kFormatKey},
         {"{precision}", kPrecisionKey},
         {"{denominator}", kDenominatorKey},
         {"{section}", kSettingsSection},
         {"{path}", Utf8OfPath(DefaultProfilePath(kProgramName))}});
    // clang-format off
    return Usage() +
           "\n" +
           std::string(Translated(
               "Converts VALUE from the unit FROM to the unit TO of CATEGORY and prints the result\n"
               "exactly as the converter window's output box shows it. Without CATEGORY, the one\n"
               "category that holds both units is taken; when several do, the error names them.")) +
           "\n\n" +
           std::string(Translated(
               "VALUE is read as the window reads its input box: a decimal (1.75), a number with an\n"
               "exponent (1.2e-5), a fraction (7/8) or a mixed number (2+3/4). A negative VALUE such as\n"
               "-5 is written as it is; only arguments starting with \"--\" are options. A VALUE that is\n"
               "not wholly a number (abc, 1,5, 1..2, 7/0) is converted as the window would convert it\n"
               "(abc as 0, 1,5 and 1..2 as 1, 7/0 as 0), with a warning on standard error.")) +
           "\n\n" +
           std::string(Translated(
               "Names are read and printed as UTF-8. A name is matched exactly first; otherwise the one\n"
               "name that equals it ignoring letter case and surrounding blanks is taken\n"
               "(\"centimeters/sec\xC2\xB2\" finds \"Centimeters/sec\xC2\xB2 \"). A unit may also be written as\n"
               "its symbol, letter case included (km, mi, \xC2\xB5m or um, kg, lb, L, mL, \xC2\xB0""C or C, kWh,\n"
               "MB; mm is not Mm), or as its name in the singular, in any case (mile, foot, inch,\n"
               "pound). An unknown or ambiguous name is an error that names the candidates, the ten\n"
               "best and how many more.")) +
           "\n\n" +
           std::string(Translated("Examples:")) + "\n" +
           Example("ambrel-convert mi km 3", Translated("3 miles in kilometers")) +
           Example("ambrel-convert Distance mile foot 2+3/4", Translated("the category named first")) +
           Example("ambrel-convert --search pferdestarke", Translated("find a unit and its category")) +
           "\n" +
           std::string(Translated("Options:")) + "\n" +
           BrokenOptionHelp("--settings FILE", keyed) +
           OptionHelp("--format F", FormatWordsListed(true) + ".") +
           // TRANSLATORS: {formats} names the formats that take decimals ("scientific and fixed").
           OptionHelp("--precision N", WithPlaceholders(Translated("digits after the point for {formats}, 1 to 9."),
                                                        {{"{formats}", FormatWordsTakingDecimals()}})) +
           BrokenOptionHelp("--denominator D", Translated(
               "the D of fractions: 2, 4, 8, 16, 32, 64 or 128 (16 unless the\n"
               "settings file says otherwise).")) +
           BrokenOptionHelp("--with-units", Translated(
               "print VALUE FROM = RESULT TO, as the window's Copy with Units\n"
               "copies it: 2+3/4 Inches = 6.985 Centimeters.")) +
           BrokenOptionHelp("--strict", Translated(
               "a VALUE that is not wholly a number makes the exit status 2; the\n"
               "result and the warning are printed all the same.")) +
           BrokenOptionHelp("--decimal-comma", Translated(
               "read VALUE with the comma as decimal mark (1,5; the point too) and\n"
               "write results and factors with the comma (0,3048); without it,\n"
               "the point only, whatever the locale.")) +
           BrokenOptionHelp("--list", Translated("print the categories in table order, one a line.")) +
           BrokenOptionHelp("--list CATEGORY", Translated(
               "print the category's units in table order, one a line: the name,\n"
               "a tab and the factor (how many base units one unit is worth), as\n"
               "the shortest decimal that reads back exactly. Temperature and\n"
               "Thermal Conductance (buildings) convert by formula: names only.")) +
           BrokenOptionHelp("--search TEXT", Translated(
               "print the units whose name or symbol starts with TEXT, then those\n"
               "with a word that starts with it, then those whose name contains\n"
               "it, ignoring letter case and accents: the unit, a tab and its\n"
               "category, one a line.")) +
           BrokenOptionHelp("--batch", Translated("read lines CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE[<TAB>FORMAT<TAB>PRECISION")) +
           // TRANSLATORS: {formats} lists the numbered formats ("0 auto, 1 scientific"); "error: "
           // stays as it is, the output says it so.
           OptionHelp("", WithPlaceholders(Translated(
               "[<TAB>DENOMINATOR]] from standard input (FORMAT {formats}; PRECISION 1 to 9; DENOMINATOR as "
               "--denominator) and print one line for each, in order: the result, or \"error: \" and the reason. "
               "Blank lines are skipped. Units may be symbols or singular names here too. A warning about a VALUE "
               "names its line's number."), {{"{formats}", BatchFormatsNamed()}})) +
           BrokenOptionHelp("--help", Translated("print this help.")) +
           BrokenOptionHelp("--version", Translated("print the version.")) +
           BrokenOptionHelp("--", Translated("end of the options: every argument after it is a name or the VALUE.")) +
           "\n" +
           std::string(Translated(
               "Exit status: 0 done; 1 some batch line failed, or the output could not be written\n"
               "(a batch then stops reading); 2 bad usage, an unknown or ambiguous name, units\n"
               "that no one category holds, or several do, or with --strict a VALUE that is not\n"
               "wholly a number.")) +
           "\n";
    // clang-format on
}

// The exit statuses are spelled out in the help text, so a change here needs one there. RunBatch
// returns its own numbers from the same scheme, and Run passes them on as they are.
constexpr int kDone = 0;
constexpr int kBadUsage = 2;
constexpr int kOutputFailed = 1;
// With --strict: the VALUE was not wholly a number.
constexpr int kNotWhollyANumber = 2;

// What the command line asks for. An empty optional means that the option was not given, which
// StyleFrom needs in order to leave the value from the settings alone. `search` and `names` are
// views of the argument strings and own nothing, so those strings must outlive this object.
struct Options {
    std::optional<std::filesystem::path> settings;
    std::optional<int> format;
    std::optional<int> precision;
    std::optional<int> denominator;
    bool withUnits = false;
    bool strict = false;
    bool decimalComma = false;
    bool list = false;
    bool batch = false;
    bool help = false;
    bool version = false;
    // Optional rather than an empty text, so that --search with an empty argument still counts as
    // a search.
    std::optional<std::string_view> search;
    std::vector<std::string_view> names; // the arguments that are no options
};

std::optional<int> DenominatorNamed(std::string_view text) {
    int denominator = 0;
    // from_chars skips no blanks and takes no plus sign, and it reports a number too large for int
    // as a problem. It stops at the first character that does not belong to the number, so "16x"
    // is refused because `end` is not the end of the text.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), denominator);
    if (problem != std::errc() || end != text.data() + text.size() || !IsOfferedDenominator(denominator)) {
        return std::nullopt;
    }
    return denominator;
}

std::optional<int> PrecisionNamed(std::string_view text) {
    // Exactly one digit is taken, so "0", "10" and "03" are all refused.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return text[0] - '0';
    return std::nullopt;
}

// TRANSLATORS: {count} is the number of arguments the command line has.
std::string Count(std::string_view message, std::size_t count) {
    return WithPlaceholders(message, {{"{count}", std::to_string(count)}});
}

// The start of every message about the count of a conversion's arguments.
std::string ConversionCount(std::size_t count) {
    return Count(Translated("expected CATEGORY FROM TO VALUE or FROM TO VALUE (4 or 3 arguments), got {count}"), count);
}

// Fills `options`, or returns what is wrong with the command line.
std::optional<std::string> ParseArguments(int argc, const char* const* argv, Options& options) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After "--" nothing is read as an option any more, which lets a name that starts with two
        // dashes through.
        if (optionsEnded) {
            options.names.push_back(argument);
            continue;
        }
        const bool takesValue = argument == "--settings" || argument == "--format" || argument == "--precision" ||
                                argument == "--denominator" || argument == "--search";
        // Checked once for all options that take a value, so each argv[++i] below stays inside the
        // array.
        if (takesValue && i + 1 == argc) {
            return WithPlaceholders(Translated("{option} needs a value"), {{"{option}", argument}});
        }
        // The argument after such an option is its value whatever it looks like: "--search --list"
        // searches for the text "--list" and lists nothing.
        if (argument == "--settings") {
            options.settings = PathFromUtf8(argv[++i]);
        } else if (argument == "--format") {
            // When an option is repeated the last one counts, but every one of them must be valid,
            // since a bad value returns at once.
            options.format = FormatNamed(argv[++i]);
            if (!options.format) {
                // TRANSLATORS: {formats} lists the format words, which stay as they are.
                return WithPlaceholders(Translated("--format takes {formats}"),
                                        {{"{formats}", FormatWordsListed(false)}});
            }
        } else if (argument == "--precision") {
            options.precision = PrecisionNamed(argv[++i]);
            if (!options.precision) return std::string(Translated("--precision takes a number from 1 to 9"));
        } else if (argument == "--denominator") {
            options.denominator = DenominatorNamed(argv[++i]);
            if (!options.denominator) return std::string(Translated("--denominator takes 2, 4, 8, 16, 32, 64 or 128"));
        } else if (argument == "--with-units") {
            options.withUnits = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else if (argument == "--decimal-comma") {
            options.decimalComma = true;
        } else if (argument == "--search") {
            options.search = argv[++i];
        } else if (argument == "--list") {
            options.list = true;
        } else if (argument == "--batch") {
            options.batch = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument.starts_with("--")) {
            // Only two dashes make an option. A negative VALUE such as -5 falls through to the
            // names below.
            return WithPlaceholders(Translated("unknown option {option}"), {{"{option}", argument}});
        } else {
            options.names.push_back(argument);
        }
    }
    // Help and version skip the checks on which options go together and on the count of names.
    // Mistakes found in the loop have already returned by now, so --help next to an unknown option
    // is still an error.
    if (options.help || options.version) return std::nullopt;
    if (options.list && options.batch) return std::string(Translated("--list and --batch do not go together"));
    const std::size_t count = options.names.size();
    if (options.list && count > 1) {
        return Count(Translated("--list takes at most one CATEGORY (0 or 1 argument), got {count}"), count);
    }
    if (options.batch && count > 0) {
        return Count(
            Translated("--batch takes no arguments (it reads its conversions from standard input), got {count}"),
            count);
    }
    if (options.search && (options.list || options.batch)) {
        return std::string(Translated("--search goes with neither --list nor --batch"));
    }
    if (options.search && count > 0) {
        // The search text is not among the names, so it is added to the count: "--search a b c"
        // leaves two names and reports 3 arguments.
        return Count(Translated("--search takes one TEXT (1 argument), got {count}"), count + 1);
    }
    // A conversion has no option of its own; it is what remains when no listing, batch or search
    // is asked for. The checks above have made sure that at most one of those three is set.
    const bool converts = !options.list && !options.batch && !options.search;
    if (options.withUnits && !converts) return std::string(Translated("--with-units goes only with a conversion"));
    if (options.strict && !converts && !options.batch) {
        return std::string(Translated("--strict goes only with a conversion or --batch"));
    }
    if (options.decimalComma && options.search) {
        return std::string(Translated("--decimal-comma goes only with a conversion, --list or --batch"));
    }
    // Run relies on this count: it reads names[0] and names[1] for three names, and all four after
    // the category is put in front.
    if (converts && options.names.size() != 3 && options.names.size() != 4) {
        return ConversionCount(options.names.size());
    }
    return std::nullopt;
}

// The format and precision the converter window starts with, unless the command line says otherwise.
ResultStyle StyleFrom(const ProfileStore& store, const Options& options) {
    ResultStyle style = ReadUsableResultStyle(store, ResultStyle());
    // Each option replaces its own field alone: with only --precision 3 given, the format and the
    // denominator stay as the settings have them.
    if (options.format) style.format = *options.format;
    if (options.precision) style.precision = *options.precision;
    if (options.denominator) style.denominator = *options.denominator;
    return style;
}

void ListCategories(const Catalogue& catalogue, std::ostream& out) {
    std::string text;
    for (int row = 0; row < kCategoryRows; ++row) {
        // Rows that are not in use are left out, so a printed line's position need not be its row
        // number.
        if (!IsCategoryInUse(catalogue, row)) continue;
        text += catalogue.UnitNames[row][0];
        text += '\n';
    }
    out << text;
}

void ListUnits(const Catalogue& catalogue, int row, bool decimalComma, std::ostream& out) {
    // A category that converts by another rule has no factors to show, so its lines are the names
    // alone, without the tab.
    const bool byFormula = RuleOfCategory(catalogue.UnitNames[row][0]) != ConversionRule::Factors;
    std::string text;
    // Slot 0 is the category's name; the units stand in slots 1 to UnitCount, the last one
    // included.
    for (int slot = 1; slot <= UnitCount(catalogue, row); ++slot) {
        text += catalogue.UnitNames[row][slot];
        if (!byFormula) {
            char factor[32];
            // Without a format argument to_chars picks the shortest text that reads back as the
            // same value, and it writes a point whatever the locale. It adds no terminating zero,
            // hence the view of just the characters written. ShownDecimals then sets the mark
            // asked for: 0.3048 becomes 0,3048 with --decimal-comma.
            const auto written = std::to_chars(factor, factor + sizeof factor, catalogue.UnitFactors[row][slot]);
            text += '\t';
            text += ShownDecimals(std::string_view(factor, std::size_t(written.ptr - factor)), decimalComma);
        }
        text += '\n';
    }
    out << text;
}

// TRANSLATORS: the start of the companion's warnings on standard error.
std::string Warning(std::string_view message) {
    return WithPlaceholders(Translated("warning: {message}"), {{"{message}", message}});
}

// One line on standard error for the first read of the run that could not use the whole
// settings file, naming it and the reason; the run goes on with what was read.
void WarnOnFirstTrouble(ProfileStore& store, std::ostream& err) {
    // `warned` lives inside the lambda, which is why it is mutable, and the path is copied into
    // it. `err` is held by reference and so must last as long as the store may report.
    store.ReportTroubleTo([&err, file = store.path(), warned = false](const ProfileTrouble& trouble) mutable {
        if (warned) return;
        warned = true;
        // TRANSLATORS: {file} is the settings file's path, {reason} the system's English reason.
        std::string message =
            WithPlaceholders(Translated("settings file \"{file}\": {reason}"),
                             {{"{file}", ShownInMessage(Utf8OfPath(file))}, {"{reason}", trouble.reason}});
        // Only a file that was not read at all means going on without its data. For other trouble
        // the line ends with the reason, as what could be read is used.
        if (trouble.kind == ProfileTrouble::Kind::NotRead) {
            message += Translated("; going on without its custom categories and units and its result format");
        }
        err << "ambrel-convert: " << Warning(message) << '\n';
    });
}

// For a command line that is well formed but names something that cannot be found or converted:
// the message stands alone, without the usage. The status is the same as BadUsage gives.
int Fail(std::ostream& err, std::string_view message) {
    err << "ambrel-convert: " << WithPlaceholders(Translated("error: {message}"), {{"{message}", message}}) << '\n';
    return kBadUsage;
}

// For a command line of the wrong shape: the problem is followed by the whole usage.
int BadUsage(std::ostream& err, std::string_view problem) {
    err << "ambrel-convert: " << problem << '\n' << Usage();
    return kBadUsage;
}

// When the names do not fit the form their count chose, but would fit the other one: three
// that begin with a category ("Distance mi km", the VALUE left out), or four that begin with
// two units of a category ("mi km 3 extra"). Then the count, not a name, is what is wrong.
std::optional<std::string> CountThatMisleads(const Catalogue& catalogue, const std::vector<std::string_view>& names) {
    std::string first = "\"";
    first.append(ShownInMessage(names[0])).append("\"");
    // "Distance mi km" comes here with three names. Its first one is found as a category, so the
    // message says that this form takes four arguments.
    if (names.size() == 3 && LookUpCategory(catalogue, names[0]).found()) {
        // TRANSLATORS: {problem} is the message about the count of arguments, {name} the first one.
        return WithPlaceholders(
            Translated("{problem}, and {name} is a category, not a unit: CATEGORY FROM TO VALUE takes 4"),
            {{"{problem}", ConversionCount(3)}, {"{name}", first}});
    }
    // For "mi km 3 extra" the first name is no category, but the first two are units of one
    // category, so the message says that the form without a category takes three. If the two units
    // share several categories or none, nothing is returned and the conversion reports its own
    // error.
    if (names.size() == 4 && !LookUpCategory(catalogue, names[0]).found() &&
        LookUpCategoryOfUnits(catalogue, names[0], names[1]).found()) {
        return WithPlaceholders(Translated("{problem}, and {name} is a unit, not a category: FROM TO VALUE takes 3"),
                                {{"{problem}", ConversionCount(4)}, {"{name}", first}});
    }
    return std::nullopt;
}

// The order of the steps matters: arguments first, then help and version, which need no settings,
// then the store and the catalogue, which every job below uses. The status returned is not final,
// as RunCli still has to flush the output.
int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    Options options;
    if (const std::optional<std::string> problem = ParseArguments(argc, argv, options)) {
        return BadUsage(err, *problem);
    }
    if (options.help) {
        out << HelpText();
        return kDone;
    }
    if (options.version) {
        out << "ambrel-convert (Ambrel Unit Converter) " << kVersion << '\n';
        return kDone;
    }

    ProfileStore store(options.settings.value_or(DefaultProfilePath(kProgramName)));
    // Set up ahead of the reads below, so that trouble with the file during them reaches standard
    // error.
    WarnOnFirstTrouble(store, err);
    const auto catalogue = std::make_unique<Catalogue>();
    // The companion writes nothing: every read from one reading of the file.
    const ProfileBatch reads(store);
    // The custom units must be in the catalogue before any name is looked up, or a conversion,
    // listing or search would not know them.
    LoadCustomData(*catalogue, store);
    const ResultStyle style = StyleFrom(store, options);

    if (options.batch) return RunBatch(*catalogue, style, options.strict, in, out, err, options.decimalComma);
    // A search ends with status 0 whatever it finds.
    if (options.search) {
        PrintSearch(*catalogue, *options.search, out);
        return kDone;
    }
    if (options.list && options.names.empty()) {
        ListCategories(*catalogue, out);
        return kDone;
    }
    if (options.list) {
        // The category may be typed in any form that LookUpCategory accepts; the listing then
        // works with its row.
        const NameLookup category = LookUpCategory(*catalogue, options.names[0]);
        if (!category.found()) return Fail(err, category.error);
        ListUnits(*catalogue, category.index, options.decimalComma, out);
        return kDone;
    }

    // FROM TO VALUE: the category is the one that holds both units, named as its table has it.
    std::string category;
    // Four names are checked before the conversion, so that a surplus argument is reported as a
    // wrong count and not as an unknown category.
    if (options.names.size() == 4) {
        if (const std::optional<std::string> problem = CountThatMisleads(*catalogue, options.names)) {
            return BadUsage(err, *problem);
        }
    }
    if (options.names.size() == 3) {
        const NameLookup found = LookUpCategoryOfUnits(*catalogue, options.names[0], options.names[1]);
        if (!found.found()) {
            // Three names are checked for a wrong count only after the lookup of the units has
            // failed. A first name that is both a category and a unit therefore still converts
            // when the units are found.
            const std::optional<std::string> problem = CountThatMisleads(*catalogue, options.names);
            return problem ? BadUsage(err, *problem) : Fail(err, found.error);
        }
        // `category` is declared outside this block because `names` receives only a view of it,
        // which Convert reads further down. With the name in front, both forms have the same four
        // arguments from here on.
        category = catalogue->UnitNames[found.index][0];
        options.names.insert(options.names.begin(), category);
    }
    Converter converter(*catalogue, options.decimalComma);
    std::string result;
    std::string error;
    Converter::Found found;
    if (!converter.Convert(options.names[0], options.names[1], options.names[2], options.names[3], style, result, error,
                           found)) {
        return Fail(err, error);
    }
    // The units are printed as the catalogue names them, not as typed, while VALUE stays as typed:
    // "2+3/4 inch cm" gives "2+3/4 Inches = 6.985 Centimeters".
    if (options.withUnits) {
        const auto& names = catalogue->UnitNames[found.row];
        result = ValueWithUnits(options.names[3], names[found.from], result, names[found.to]);
    }
    out << result << '\n';
    if (found.value.whollyANumber) return kDone;
    // After the result, so that both streams sent to one place read in order.
    if (!out.flush()) return kOutputFailed;
    // Not reached when the flush failed: RunCli then finds the stream still failed and reports
    // that in place of this warning.
    err << "ambrel-convert: " << Warning(NotWhollyANumber(options.names[3], found.value.value, options.decimalComma))
        << '\n';
    // The result has been printed by now in either case; --strict changes the status alone. For a
    // VALUE of abc, converted as 0, that means 2 instead of 0.
    return options.strict ? kNotWhollyANumber : kDone;
}

} // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    const int status = Run(argc, argv, in, out, err);
    // Written text may still wait in the buffer, so a full disk or a closed pipe may show only at
    // this flush. The failure replaces any status from Run, a 2 for bad usage included.
    if (!out.flush()) {
        err << "ambrel-convert: "
            << WithPlaceholders(Translated("error: {message}"),
                                {{"{message}", Translated("the output could not be written")}})
            << '\n';
        return kOutputFailed;
    }
    return status;
}

void UseUserLanguage() {
    // Taken from the converter's own settings file at its default path. The function gets no
    // arguments, so a file named with --settings has no influence here.
    const ProfileStore settings(DefaultProfilePath(kProgramName));
    ambrel::UseUserLanguage(settings);
}

} // namespace ambrel::cli
