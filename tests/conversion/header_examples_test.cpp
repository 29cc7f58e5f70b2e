// The worked examples in the core's headers, each checked against the function it names, so
// that they cannot go stale. An example line is a comment line with two blanks or more after
// its "//", of the form
//     Function(argument, ...) -> result   (a remark in parentheses may follow)
// with texts in double quotes (UTF-8, escapes \" \\ \t \xHH), numbers as C++ writes them (inf
// and nan too), the format names of format_result.h, and "nullopt" for no text. A line of that
// indent that does not read so, or a header without one, fails: a mistyped example is never
// skipped. The headers' text is embedded by the build (embed_headers.cmake).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/unit_matcher.h"
#include "conversion/format_result.h"
#include "conversion/fraction_format.h"
#include "conversion/parse_value.h"
#include "conversion/rules.h"
#include "text/read_number.h"

namespace ambrel {
namespace {

// The path only labels failures. The text is cut into lines to find the examples, and searched as
// a whole for the function each example names.
struct HeaderText {
    std::string_view path;
    std::string_view text;
};

// The included file stands inside the braces, so it has to hold initializers of a path and a text,
// not declarations.
constexpr HeaderText kHeaders[] = {
#include "header_texts.inc"
};

// One piece of an example as written: a quoted text (unescaped) or a bare word or number.
struct Token {
    // Keeps the text "3" apart from the number 3 once the quotes are gone. The readers below
    // refuse a token of the wrong kind, so ParseValue(1+2+3) without quotes is not accepted.
    bool quoted = false;
    std::string text;
};

// The example as written, with nothing looked up yet: whether the function exists and takes these
// arguments is decided in Run.
struct Example {
    std::string function;
    std::vector<Token> arguments;
    std::vector<Token> result; // several texts for a list of units
};

// Reads an example line from left to right; every step fails on text it does not expect.
class LineReader {
public:
    // Keeps a view, so the line must outlive the reader. The Example it returns owns copies of its
    // texts.
    explicit LineReader(std::string_view line) : rest_(line) {}

    // Consumes the line from the front. ParseValue("1+2+3") -> 3 gives the function ParseValue,
    // one quoted argument and one bare result.
    std::optional<Example> Read() {
        SkipBlanks();
        if (!Take("//")) return std::nullopt;
        Example example;
        SkipBlanks();
        example.function = Word();
        if (example.function.empty() || !Take("(")) return std::nullopt;
        // An empty argument list is accepted here. Otherwise each comma must be followed by
        // another piece, so a trailing comma fails.
        if (!Take(")")) {
            do {
                std::optional<Token> argument = Piece();
                if (!argument) return std::nullopt;
                example.arguments.push_back(std::move(*argument));
            } while (Take(","));
            if (!Take(")")) return std::nullopt;
        }
        if (!Take("->")) return std::nullopt;
        do {
            std::optional<Token> part = Piece();
            if (!part) return std::nullopt;
            example.result.push_back(std::move(*part));
        } while (Take(","));
        SkipBlanks();
        // What is left must be nothing or one remark from "(" to ")". "3 because" fails here, and
        // so does a blank after the closing parenthesis, since blanks are skipped only at the
        // front.
        if (!rest_.empty() && !(rest_.front() == '(' && rest_.back() == ')')) return std::nullopt;
        return example;
    }

private:
    void SkipBlanks() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
    }

    // Removes the text only when it matches. After a failure just the blanks are gone, so the
    // caller can try something else at the same place.
    bool Take(std::string_view what) {
        SkipBlanks();
        if (!rest_.starts_with(what)) return false;
        rest_.remove_prefix(what.size());
        return true;
    }

    // A name, or a number such as -5.7e-14 or inf: letters, digits, "_", ".", "+" and "-".
    std::string Word() {
        SkipBlanks();
        std::size_t end = 0;
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // UTF-8 text can be where char is signed.
        while (end < rest_.size() && (std::isalnum(static_cast<unsigned char>(rest_[end])) ||
                                      std::string_view("_.+-").find(rest_[end]) != std::string_view::npos)) {
            ++end;
        }
        std::string word(rest_.substr(0, end));
        rest_.remove_prefix(end);
        return word;
    }

    // Quoted text keeps its blanks, commas and parentheses. An empty quoted text is a valid piece,
    // an empty bare word is not.
    std::optional<Token> Piece() {
        SkipBlanks();
        if (!Take("\"")) {
            std::string word = Word();
            if (word.empty()) return std::nullopt;
            return Token{false, std::move(word)};
        }
        Token token{true, {}};
        while (!rest_.empty() && rest_.front() != '"') {
            char c = rest_.front();
            rest_.remove_prefix(1);
            // Escape removes the character after the backslash, so an escaped quote joins the text
            // and never reaches the loop's test for the closing one.
            if (c == '\\') {
                std::optional<char> escaped = Escape();
                if (!escaped) return std::nullopt;
                c = *escaped;
            }
            token.text += c;
        }
        // Fails when the line ended before a closing quote, as in ParseValue("1+2+3) -> 3.
        if (!Take("\"")) return std::nullopt;
        return token;
    }

    // Called with the backslash already removed. \x takes exactly two hex digits, unlike in C++,
    // so a letter right after them is plain text and needs no split.
    std::optional<char> Escape() {
        if (rest_.empty()) return std::nullopt;
        const char c = rest_.front();
        rest_.remove_prefix(1);
        if (c == '"' || c == '\\') return c;
        if (c == 't') return '\t';
        unsigned byte = 0;
        if (c != 'x' || rest_.size() < 2) return std::nullopt;
        const auto [end, problem] = std::from_chars(rest_.data(), rest_.data() + 2, byte, 16);
        // The end is compared too, because from_chars also succeeds when just the first of the two
        // characters is a hex digit.
        if (problem != std::errc() || end != rest_.data() + 2) return std::nullopt;
        rest_.remove_prefix(2);
        return static_cast<char>(byte);
    }

    // The part not yet read; every method takes from its front and none goes back.
    std::string_view rest_;
};

// What a function gave: a number, a text or none, or the names of units found.
using Outcome = std::variant<double, std::optional<std::string>, std::vector<std::string>>;

// The whole token must be a number: "three" or "3x" gives nothing. from_chars also reads inf and
// nan, but refuses a leading plus sign and a number beyond the range of double, such as 1e400.
std::optional<double> Number(const Token& token) {
    if (token.quoted) return std::nullopt;
    double value = 0;
    const char* end = token.text.data() + token.text.size();
    const auto [stop, problem] = std::from_chars(token.text.data(), end, value, std::chars_format::general);
    if (problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

// As strict as Number, and a fraction is refused as well: for 2.5 reading stops at the point,
// before the end.
std::optional<int> Integer(const Token& token) {
    int value = 0;
    const char* end = token.text.data() + token.text.size();
    const auto [stop, problem] = std::from_chars(token.text.data(), end, value);
    if (token.quoted || problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> Format(const Token& token) {
    constexpr std::pair<std::string_view, int> kNames[] = {
        {"kAutoFormat", kAutoFormat}, {"kScientific", kScientific}, {"kFixed", kFixed}, {"kFraction", kFraction}};
    for (const auto& [name, format] : kNames) {
        if (!token.quoted && token.text == name) return format;
    }
    // A plain number is let through so that an example can show a format that does not exist. A
    // misspelt name such as kFixd is no integer either and gives nothing.
    return Integer(token);
}

// A quoted text of the headers (UTF-8, as the catalogue's).
std::optional<std::string> QuotedText(const Token& token) {
    if (!token.quoted) return std::nullopt;
    return token.text;
}

const Catalogue& BuiltIn() {
    // Built at the first call and then shared by every lookup, so that rows and slots found by one
    // function mean the same in another.
    static const Catalogue catalogue;
    return catalogue;
}

std::vector<std::string> FirstUnitsFound(std::string_view text, std::size_t count) {
    static const UnitSearch search = [] {
        // The rows 0 to kBuiltInCategories - 1, so the search covers every built-in category. It
        // is built once and reused by all Find examples.
        std::vector<int> rows(kBuiltInCategories);
        std::iota(rows.begin(), rows.end(), 0);
        return UnitSearch(BuiltIn(), rows);
    }();
    std::vector<std::string> names;
    for (const UnitHit& hit : search.Find(text)) {
        // Only as many hits are taken as the example lists, so an example with one name states the
        // best match and not that it is the only one. With fewer hits the list stays shorter and
        // the comparison fails.
        if (names.size() == count) break;
        names.push_back(BuiltIn().UnitNames[hit.row][hit.slot]);
    }
    return names;
}

// Reads four arguments without checking their number, which Run does before the call. An unknown
// category or unit gives nothing, so the example counts as unreadable rather than false.
std::optional<double> Converted(const std::vector<Token>& arguments) {
    const std::optional<std::string> category = QuotedText(arguments[0]);
    const std::optional<int> row = category ? FindCategoryByName(BuiltIn(), *category) : std::nullopt;
    if (!row) return std::nullopt;
    const auto position = [&](const Token& token) -> std::optional<int> {
        const std::optional<std::string> name = QuotedText(token);
        const std::optional<int> slot = name ? FindUnitByName(BuiltIn(), *row, *name) : std::nullopt;
        // FindUnitByName's slot is one higher than the position ConvertValue takes, while
        // UnitNames is indexed by a slot as it is.
        return slot ? std::optional<int>(*slot - 1) : std::nullopt;
    };
    const std::optional<int> from = position(arguments[1]);
    const std::optional<int> to = position(arguments[2]);
    const std::optional<double> value = Number(arguments[3]);
    if (!from || !to || !value) return std::nullopt;
    return ConvertValue(BuiltIn(), *row, *from, *to, *value);
}

// The named function's answer to the example's arguments; nothing when the example names no
// function this test knows or gives it arguments it cannot take.
std::optional<Outcome> Run(const Example& example) {
    // Two kinds of nothing must stay apart. A plain nullopt returned here means the call could not
    // be made; an Outcome holding an empty optional is the answer of a function that writes no
    // text, and an example may expect it.
    const std::string& name = example.function;
    const std::vector<Token>& args = example.arguments;
    if ((name == "ParseValue" || name == "ReadNumber") && args.size() == 1 && args[0].quoted) {
        return Outcome(name == "ParseValue" ? ParseValue(args[0].text) : ReadNumber(args[0].text));
    }
    if (name == "FormatResult" && (args.size() == 3 || args.size() == 4)) {
        const std::optional<double> value = Number(args[0]);
        const std::optional<int> format = Format(args[1]);
        const std::optional<int> precision = Integer(args[2]);
        // With three arguments the default denominator is passed explicitly, so both forms share
        // one call.
        const std::optional<int> denominator = args.size() == 4 ? Integer(args[3]) : kDefaultDenominator;
        if (!value || !format || !precision || !denominator) return std::nullopt;
        return Outcome(FormatResult(*value, *format, *precision, *denominator));
    }
    if (name == "FormatFraction" && args.size() == 2) {
        const std::optional<double> value = Number(args[0]);
        const std::optional<int> denominator = Integer(args[1]);
        if (!value || !denominator) return std::nullopt;
        return Outcome(FormatFraction(*value, *denominator));
    }
    if (name == "ConvertValue" && args.size() == 4) {
        if (const std::optional<double> result = Converted(args)) return Outcome(*result);
        return std::nullopt;
    }
    if (name == "Find" && args.size() == 1) {
        const std::optional<std::string> text = QuotedText(args[0]);
        if (!text) return std::nullopt;
        // The number of names in the example's result sets how many hits are compared.
        return Outcome(FirstUnitsFound(*text, example.result.size()));
    }
    return std::nullopt;
}

// The example's result read as the kind of outcome the function gives.
std::optional<Outcome> Expected(const Example& example, const Outcome& kind) {
    // Only the type held in kind is used, never its value, so the expected result comes from the
    // example alone.
    const std::vector<Token>& result = example.result;
    if (std::holds_alternative<std::vector<std::string>>(kind)) {
        std::vector<std::string> names;
        for (const Token& token : result) {
            // A bare word is not a unit name: Find("rank") -> Rankine cannot be checked.
            if (!token.quoted) return std::nullopt;
            names.push_back(token.text);
        }
        return Outcome(std::move(names));
    }
    if (result.size() != 1) return std::nullopt;
    if (std::holds_alternative<double>(kind)) {
        if (const std::optional<double> value = Number(result[0])) return Outcome(*value);
        return std::nullopt;
    }
    // The bare word stands for no text, while "nullopt" in quotes is a text of seven letters and
    // is handled below.
    if (!result[0].quoted && result[0].text == "nullopt") return Outcome(std::optional<std::string>());
    if (!result[0].quoted) return std::nullopt;
    return Outcome(std::optional<std::string>(result[0].text));
}

// Numbers are the same double, bit for bit (a NaN is any NaN).
bool Same(const Outcome& a, const Outcome& b) {
    if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b)) {
        const double x = std::get<double>(a);
        const double y = std::get<double>(b);
        // NaN is unequal even to itself, so it has to be settled before the comparison.
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
        // 0 and -0 compare equal, so the sign is checked as well. That is why ParseValue("7/0") ->
        // -0 does not hold.
        return x == y && std::signbit(x) == std::signbit(y);
    }
    // Outcomes of different kinds are unequal. Lists must agree in length and order.
    return a == b;
}

// Writes an outcome in the notation of the examples, for the failure message. Numbers get the
// shortest digits that read back as the same double, so no difference is hidden by rounding.
std::string Written(const Outcome& outcome) {
    if (const double* number = std::get_if<double>(&outcome)) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, *number).ptr;
        return std::string(digits, end);
    }
    if (const auto* text = std::get_if<std::optional<std::string>>(&outcome)) {
        // The word is left without quotes to tell it from a text that reads the same.
        return *text ? '"' + **text + '"' : "nullopt";
    }
    std::string names;
    for (const std::string& name : std::get<std::vector<std::string>>(outcome)) {
        names += (names.empty() ? "\"" : ", \"") + name + '"';
    }
    return names;
}

// A false example is kept apart from one that cannot be read, so that the tests can tell which of
// the two was found. Both fail a header.
enum class Verdict { Holds, DoesNotHold, CannotBeChecked };

void PrintTo(Verdict verdict, std::ostream* out) {
    // Indexed by the enumerator's value, so the texts must keep the order of Verdict and grow with
    // it.
    constexpr std::string_view kNames[] = {"holds", "does not hold", "cannot be checked"};
    *out << kNames[static_cast<int>(verdict)];
}

struct Judgement {
    Verdict verdict;
    std::string function; // as the line names it
    std::string detail;
};

// Reads the line, runs the function, then reads the expected result. Run must come before Expected
// because the kind of answer decides how the result is read. For ParseValue("1+2+3") -> 6 the call
// gives 3, so the verdict is DoesNotHold with the detail "gives 3".
Judgement Judge(std::string_view line) {
    const std::optional<Example> example = LineReader(line).Read();
    if (!example) return {Verdict::CannotBeChecked, "", "not of the form Function(arguments) -> result"};
    const std::optional<Outcome> actual = Run(*example);
    if (!actual) return {Verdict::CannotBeChecked, example->function, "no function of that name takes these arguments"};
    const std::optional<Outcome> expected = Expected(*example, *actual);
    if (!expected) return {Verdict::CannotBeChecked, example->function, "the result is not one this function gives"};
    if (!Same(*actual, *expected)) return {Verdict::DoesNotHold, example->function, "gives " + Written(*actual)};
    return {Verdict::Holds, example->function, ""};
}

// The slashes must come first on the line apart from blanks, so a remark after code does not
// count. Two spaces have to follow them; a single one marks ordinary prose.
bool IsExampleLine(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line.substr(start).starts_with("//  ");
}

struct ExampleLine {
    int number;
    std::string_view text;
};

// The views point into the given text, which must outlive the result.
std::vector<ExampleLine> ExampleLines(std::string_view text) {
    std::vector<ExampleLine> lines;
    int number = 0;
    while (!text.empty()) {
        // The last line may lack a newline; find then gives npos, which is cut down to the end of
        // the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Counts every line, example or not, so that the number in a failure message is the line's
        // own, starting from 1.
        ++number;
        if (IsExampleLine(line)) lines.push_back({number, line});
        // Steps over the newline as well. The limit matters for a last line without one, since
        // removing more than the view holds is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The next test loops over the examples found, so a header with none would pass it unnoticed.
TEST(HeaderExamplesTest, EveryHeaderShowsSome) {
    ASSERT_GT(std::size(kHeaders), 0u);
    for (const HeaderText& header : kHeaders) EXPECT_FALSE(ExampleLines(header.text).empty()) << header.path;
}

TEST(HeaderExamplesTest, EachHoldsForTheFunctionItNames) {
    for (const HeaderText& header : kHeaders) {
        for (const ExampleLine& line : ExampleLines(header.text)) {
            const Judgement judgement = Judge(line.text);
            const std::string where = std::string(header.path) + ":" + std::to_string(line.number) + ": ";
            // EXPECT lets the loop go on, so one run reports every bad example with its header and
            // line number.
            EXPECT_EQ(judgement.verdict, Verdict::Holds) << where << line.text << "\n  " << judgement.detail;
            // An example stands in the header that declares its function.
            EXPECT_NE(header.text.find(judgement.function + "("), std::string_view::npos) << where << line.text;
        }
    }
}

// The checker itself: an example that is false, or that it cannot read, is never passed.
TEST(HeaderExamplesTest, FalseOrUnreadableExamplesAreCaught) {
    // The rows are raw strings, so quotes and backslashes stand as they would in a header. A wrong
    // value gives DoesNotHold; a wrong form, name, argument or kind of result gives
    // CannotBeChecked.
    struct Case {
        std::string_view line;
        Verdict verdict;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {R"(//   ParseValue("1+2+3") -> 3)", Verdict::Holds},
        {R"(//   ParseValue("1+2+3") -> 6)", Verdict::DoesNotHold},
        {R"(//   ParseValue("0/00") -> 0)", Verdict::DoesNotHold},
        {R"(//   ParseValue("7/0") -> -0)", Verdict::DoesNotHold},
        {R"(//   ReadNumber("1e400") -> 1e308)", Verdict::DoesNotHold},
        {R"(//   FormatResult(0.00001, kAutoFormat, 5) -> "1e-05")", Verdict::DoesNotHold},
        {R"(//   FormatResult(1, 5, 5) -> "1")", Verdict::DoesNotHold},
        {R"(//   FormatFraction(0.01, 16) -> "0")", Verdict::DoesNotHold},
        {R"(//   ConvertValue("Temperature", "Rankine", "Rankine", 0) -> 0)", Verdict::DoesNotHold},
        {R"(//   Find("rank") -> "Franklin", "Rankine")", Verdict::DoesNotHold},
        {R"(//   Find("zzz") -> "Rankine")", Verdict::DoesNotHold},
        {R"(//   ParseValue("1+2+3") = 3)", Verdict::CannotBeChecked},
        {R"(//   ParseValue("1+2+3) -> 3)", Verdict::CannotBeChecked},
        {R"(//   ParseValue(1+2+3) -> 3)", Verdict::CannotBeChecked},
        {R"(//   ParseValue("1+2+3") -> 3 because)", Verdict::CannotBeChecked},
        {R"(//   ParseValue("1+2+3") -> three)", Verdict::CannotBeChecked},
        {R"(//   ParseValue("\q") -> 0)", Verdict::CannotBeChecked},
        {R"(//   ParseValues("1+2+3") -> 3)", Verdict::CannotBeChecked},
        {R"(//   FormatResult(1, kFixd, 5) -> "1.00000")", Verdict::CannotBeChecked},
        {R"(//   FormatResult(1, kFixed, 5) -> 1)", Verdict::CannotBeChecked},
        {R"(//   FormatFraction(0.5) -> "1/2")", Verdict::CannotBeChecked},
        {R"(//   ConvertValue("Temperature", "Celsius", "Kelvins", 0) -> 273.15)", Verdict::CannotBeChecked},
        {R"(//   Find("rank") -> Rankine)", Verdict::CannotBeChecked},
        {R"(//   Find("rank"))", Verdict::CannotBeChecked},
    };
    // clang-format on
    for (const Case& c : kCases) {
        // Without this a row could be judged correctly although the same line in a header would be
        // passed over as prose.
        EXPECT_TRUE(IsExampleLine(c.line)) << c.line;
        EXPECT_EQ(Judge(c.line).verdict, c.verdict) << c.line;
    }
    // The same example after a single blank is prose and is not checked.
    EXPECT_FALSE(IsExampleLine("// ParseValue(\"1+2+3\") -> 3"));
}

} // namespace
} // namespace ambrel
