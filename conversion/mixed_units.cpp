#include "conversion/mixed_units.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "conversion/fraction_format.h"
#include "catalogue/custom_letter_case.h"
#include "text/read_number.h"
#include "text/translation.h"
#include "text/utf8.h"

namespace ambrel {

// Products of a double's 53-bit significand and a step count, exact.
__extension__ typedef __int128 Wide;

enum class Shape { Parts, Clock, DaysAndClock, Arc };

struct MixedLayout {
    std::string_view category, unit;
    Shape shape;
    int parts;
    std::array<std::string_view, 4> symbols;
    std::array<std::int64_t, 4> sizes; // each part in whole last parts: ft 12, in 1
    bool fractional;                   // the last part in steps of 1/D, else whole
};

namespace {

constexpr std::int64_t kLargestExact = std::int64_t{1} << 53; // whole doubles up to here

constexpr MixedLayout kLayouts[] = {
    {"Distance", "Feet", Shape::Parts, 2, {"ft", "in"}, {12, 1}, true},
    {"Distance", "Yards", Shape::Parts, 3, {"yd", "ft", "in"}, {36, 12, 1}, true},
    {"Mass", "Pounds", Shape::Parts, 2, {"lb", "oz"}, {16, 1}, true},
    {"Mass", "Stones", Shape::Parts, 2, {"st", "lb"}, {14, 1}, true},
    {"Time", "Hours", Shape::Clock, 3, {"h", "min", "s"}, {3600, 60, 1}, false},
    {"Time", "Days", Shape::DaysAndClock, 4, {"d", "h", "min", "s"}, {86400, 3600, 60, 1}, false},
    {"Time", "Minutes", Shape::Clock, 2, {"min", "s"}, {60, 1}, false},
    {"Angle", "Degrees", Shape::Arc, 3, {"°", "′", "″"}, {3600, 60, 1}, false},
};

// The whole number of steps nearest to magnitude × stepsPerUnit (a half rounding up), and
// whether that is exactly the product; nothing when the steps would reach 2^53. Computed on the
// double's own bits, so no rounding of the C library or the hardware takes part.
struct Steps {
    std::int64_t count;
    bool exact;
};
std::optional<Steps> StepsOf(double magnitude, std::int64_t stepsPerUnit) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const Wide significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075; // magnitude = significand × 2^exponent
    const Wide product = significand * stepsPerUnit;
    if (exponent >= 0) {
        if (exponent > 60 || (product << exponent) >= kLargestExact) return std::nullopt;
        return Steps{static_cast<std::int64_t>(product << exponent), true};
    }
    const int shift = -exponent;
    if (shift >= 120) return Steps{0, product == 0}; // far below half a step
    const Wide whole = product >> shift;
    const Wide rest = product - (whole << shift);
    const Wide count = whole + (rest >= (Wide{1} << (shift - 1)) ? 1 : 0);
    if (count >= kLargestExact) return std::nullopt;
    return Steps{static_cast<std::int64_t>(count), rest == 0};
}

std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    if (value < 10) text.insert(text.begin(), '0');
    return text;
}

// The last part of feet and inches and the like: whole and sixteenths, as the Fraction format
// writes a mixed number ("10+7/8", "7/8", "10").
std::string WholeAndFraction(std::int64_t whole, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    if (numerator == 0) return std::to_string(whole);
    const std::string fraction = std::to_string(numerator) + '/' + std::to_string(denominator);
    return whole == 0 ? fraction : std::to_string(whole) + '+' + fraction;
}

std::string PartsText(const MixedLayout& layout, const std::array<std::int64_t, 4>& values, std::int64_t numerator,
                      std::int64_t denominator) {
    std::string text;
    const auto add = [&text](const std::string& number, std::string_view symbol) {
        if (!text.empty()) text += ' ';
        text += number;
        text += ' ';
        text += symbol;
    };
    const int last = layout.parts - 1;
    for (int part = 0; part < last; ++part) {
        if (values[part] != 0) add(std::to_string(values[part]), layout.symbols[part]);
    }
    if (values[last] != 0 || numerator != 0 || text.empty()) {
        add(WholeAndFraction(values[last], numerator, denominator), layout.symbols[last]);
    }
    return text;
}

std::string ClockText(const std::array<std::int64_t, 4>& values, int first, int parts) {
    std::string text = std::to_string(values[first]);
    for (int part = first + 1; part < parts; ++part) text += ':' + TwoDigits(values[part]);
    return text;
}

} // namespace

const MixedLayout* MixedLayoutOf(std::string_view category, std::string_view unit) {
    for (const MixedLayout& layout : kLayouts) {
        if (layout.category == category && layout.unit == unit) return &layout;
    }
    return nullptr;
}

std::optional<std::string> FormatMixed(double value, const MixedLayout& layout, int denominator) {
    if (!std::isfinite(value)) return std::nullopt;
    if (!IsOfferedDenominator(denominator)) denominator = kDefaultDenominator;
    const std::int64_t stepsOfLast = layout.fractional ? denominator : 1;
    const std::optional<Steps> steps = StepsOf(std::fabs(value), layout.sizes[0] * stepsOfLast);
    if (!steps || (steps->count == 0 && value != 0)) return std::nullopt;

    std::array<std::int64_t, 4> values{};
    std::int64_t rest = steps->count / stepsOfLast;
    for (int part = 0; part < layout.parts; ++part) {
        values[part] = rest / layout.sizes[part];
        rest %= layout.sizes[part];
    }
    const std::int64_t numerator = steps->count % stepsOfLast;

    std::string text = steps->exact ? "" : "~";
    if (value < 0 && steps->count != 0) text += '-';
    switch (layout.shape) {
    case Shape::Parts:
        text += PartsText(layout, values, numerator, stepsOfLast);
        break;
    case Shape::Clock:
        text += ClockText(values, 0, layout.parts);
        break;
    case Shape::DaysAndClock:
        if (values[0] != 0) text += std::to_string(values[0]) + " d ";
        text += ClockText(values, 1, layout.parts);
        break;
    case Shape::Arc:
        for (int part = 0; part < layout.parts; ++part) {
            if (part != 0) text += ' ';
            text += std::to_string(values[part]);
            text += layout.symbols[part];
        }
        break;
    }
    return text;
}

namespace {

// A unit a mixed form may name: its marks, its words (a TranslatableIn text of the context
// "Mixed units", so that a translation adds the words of its language), and its size in the
// smallest unit of its category's forms.
struct PartUnit {
    std::string_view category;
    std::string_view marks; // separated by |
    TextInContext words;    // separated by |
    std::string_view unit;  // the catalogue's English name
    std::int64_t size;
};
constexpr PartUnit kPartUnits[] = {
    // TRANSLATORS: the words a user may type after a number for the yards of a value in parts
    // (1 yd 2 ft), separated by |. Keep the English ones and add your language's own words (its
    // abbreviation, its singular and plural) where it has them; results keep the English symbol.
    {"Distance", "", TranslatableIn("Mixed units", "yd"), "Yards", 36},
    // TRANSLATORS: the same for the feet of 5 ft 11 in (5'11" is always read too).
    {"Distance", "'|′", TranslatableIn("Mixed units", "ft|feet"), "Feet", 12},
    // TRANSLATORS: the same for the inches of 5 ft 11 in.
    {"Distance", "\"|″", TranslatableIn("Mixed units", "in|inches"), "Inches", 1},
    // TRANSLATORS: the same for the stones of 11 st 4 lb.
    {"Mass", "", TranslatableIn("Mixed units", "st"), "Stones", 224},
    // TRANSLATORS: the same for the pounds of 11 st 4 lb and 2 lb 3 oz.
    {"Mass", "", TranslatableIn("Mixed units", "lb|lbs"), "Pounds", 16},
    // TRANSLATORS: the same for the ounces of 2 lb 3 oz.
    {"Mass", "", TranslatableIn("Mixed units", "oz"), "Ounces", 1},
    // TRANSLATORS: the same for the days of 1 d 3:46:40 and 1 d 3 h.
    {"Time", "", TranslatableIn("Mixed units", "d"), "Days", 86400},
    // TRANSLATORS: the same for the hours of 1 h 30 min.
    {"Time", "", TranslatableIn("Mixed units", "h"), "Hours", 3600},
    // TRANSLATORS: the same for the minutes of 1 h 30 min.
    {"Time", "", TranslatableIn("Mixed units", "min"), "Minutes", 60},
    // TRANSLATORS: the same for the seconds of 1 min 30 s.
    {"Time", "", TranslatableIn("Mixed units", "s"), "Seconds", 1},
    {"Angle", "°", {}, "Degrees", 3600},
    {"Angle", "'|′", {}, "Minutes", 60},
    {"Angle", "\"|″", {}, "Seconds", 1},
};
constexpr const PartUnit& kDays = kPartUnits[6];
constexpr std::string_view SmallestUnitOf(std::string_view category) {
    return category == "Distance" ? "Inches" : category == "Mass" ? "Ounces" : "Seconds";
}
constexpr std::string_view kMarks[] = {"'", "\"", "′", "″", "°"};

// Whether `typed` is one of the |-separated `choices`, letter case aside.
bool OneOf(std::string_view typed, std::string_view choices) {
    if (typed.empty()) return false;
    const std::string lower = LowerLetters(typed);
    while (!choices.empty()) {
        const std::size_t bar = choices.find('|');
        if (LowerLetters(choices.substr(0, bar)) == lower) return true;
        if (bar == std::string_view::npos) break;
        choices.remove_prefix(bar + 1);
    }
    return false;
}

// Whether a part's word may hold the character: a letter of the English words or of a
// translation's (any character beyond ASCII but the marks).
bool IsWordCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x80 && c != U'°' && c != U'′' && c != U'″');
}

// A part's number: whole, a fraction "3/8", a mixed number "11+3/8" or "11 3/8", or a decimal
// "5.5" (which reads as a double, not exactly).
struct PartNumber {
    Wide numerator = 0, denominator = 1;
    bool decimal = false;
    double decimalValue = 0;
};

// A cursor over the typed text.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    bool AtEnd() {
        SkipBlanks();
        return at_ == text_.size();
    }
    bool Take(std::string_view what) {
        if (text_.substr(at_, what.size()) != what) return false;
        at_ += what.size();
        return true;
    }
    bool AtDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }
    // Up to 15 digits: their value is exact, and sums of a few of them stay far below 2^53.
    std::optional<Wide> Whole() {
        const std::size_t start = at_;
        Wide value = 0;
        while (AtDigit()) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
        }
        if (at_ == start || at_ - start > 15) return std::nullopt;
        return value;
    }
    std::size_t At() const { return at_; }
    void MoveTo(std::size_t at) { at_ = at; }
    std::string_view Rest() const { return text_.substr(at_); }
    std::string_view Slice(std::size_t from, std::size_t to) const { return text_.substr(from, to - from); }
    // A unit's word: one mark, or a run of letters.
    std::string_view Word() {
        for (std::string_view mark : kMarks) {
            if (Take(mark)) return mark;
        }
        const std::size_t start = at_;
        std::size_t next = at_;
        while (next < text_.size()) {
            std::size_t after = next;
            const std::optional<char32_t> c = DecodeUtf8(text_, after);
            if (!c || !IsWordCharacter(*c)) break;
            next = after;
        }
        at_ = next;
        return text_.substr(start, at_ - start);
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<PartNumber> ReadPartNumber(Reader& reader) {
    const std::size_t start = reader.At();
    const std::optional<Wide> whole = reader.Whole();
    if (!whole) return std::nullopt;
    PartNumber number{*whole, 1};
    if (reader.Take(".")) {
        const std::size_t digits = reader.At();
        while (reader.AtDigit()) reader.MoveTo(reader.At() + 1);
        if (reader.At() == digits) return std::nullopt;
        number.decimal = true;
        number.decimalValue = ReadNumber(reader.Slice(start, reader.At()));
        return number;
    }
    const auto fraction = [&reader]() -> std::optional<std::pair<Wide, Wide>> {
        const std::optional<Wide> top = reader.Whole();
        if (!top || !reader.Take("/")) return std::nullopt;
        const std::optional<Wide> bottom = reader.Whole();
        if (!bottom || *bottom == 0) return std::nullopt;
        return std::pair{*top, *bottom};
    };
    if (reader.Take("/")) {
        const std::optional<Wide> bottom = reader.Whole();
        if (!bottom || *bottom == 0) return std::nullopt;
        return PartNumber{*whole, *bottom};
    }
    // "11+3/8", or "11 3/8": a whole number, then a fraction.
    const std::size_t afterWhole = reader.At();
    const bool plus = reader.Take("+");
    reader.SkipBlanks();
    if (plus || reader.AtDigit()) {
        if (const auto parts = fraction()) {
            return PartNumber{*whole * parts->second + parts->first, parts->second};
        }
        if (plus) return std::nullopt;
    }
    reader.MoveTo(afterWhole);
    return number;
}

struct Found {
    std::string_view category;
    Wide total = 0, denominator = 1; // in the category's smallest unit
    bool decimal = false;
    double decimalTotal = 0;
};

// The unit a word names in `category`, or nothing.
const PartUnit* UnitNamed(std::string_view word, std::string_view category) {
    for (const PartUnit& unit : kPartUnits) {
        if (unit.category != category) continue;
        if (OneOf(word, unit.marks) || OneOf(word, unit.words.english) ||
            (!unit.words.english.empty() && OneOf(word, TranslatedIn(unit.words.context, unit.words.english)))) {
            return &unit;
        }
    }
    return nullptr;
}

// "5 ft 11+3/8 in", "5'11\"", "11 st 4 lb", "1 h 30 min", "12°30'15\"": parts of falling size,
// each unit once, only the last with a fraction or decimals.
std::optional<Found> ReadParts(std::string_view text, std::string_view category) {
    Reader reader(text);
    Found found{category};
    std::int64_t lastSize = 0;
    bool last = false;
    while (!reader.AtEnd()) {
        if (last) return std::nullopt;
        const std::optional<PartNumber> number = ReadPartNumber(reader);
        if (!number) return std::nullopt;
        reader.SkipBlanks();
        const PartUnit* unit = UnitNamed(reader.Word(), category);
        if (unit == nullptr || (lastSize != 0 && unit->size >= lastSize)) return std::nullopt;
        lastSize = unit->size;
        if (number->decimal) {
            found.decimal = true;
            found.decimalTotal =
                static_cast<double>(found.total) + number->decimalValue * static_cast<double>(unit->size);
            last = true;
        } else {
            if (number->denominator != 1) last = true;
            found.total = found.total * number->denominator + number->numerator * unit->size * found.denominator;
            found.denominator *= number->denominator;
        }
    }
    if (lastSize == 0) return std::nullopt;
    return found;
}

// "1:30:00", "1:30" (m:ss in Minutes and Seconds, else h:mm), "1 d 3:46:40".
std::optional<Found> ReadClock(std::string_view text, std::string_view inputUnit) {
    Reader reader(text);
    reader.SkipBlanks();
    std::optional<Wide> first = reader.Whole();
    if (!first) return std::nullopt;
    Wide days = 0;
    reader.SkipBlanks();
    const std::size_t afterFirst = reader.At();
    if (UnitNamed(reader.Word(), "Time") == &kDays) {
        days = *first;
        reader.SkipBlanks();
        first = reader.Whole();
        if (!first) return std::nullopt;
    } else {
        reader.MoveTo(afterFirst);
    }
    std::vector<Wide> fields{*first};
    while (reader.Take(":")) {
        const std::size_t start = reader.At();
        const std::optional<Wide> field = reader.Whole();
        if (!field || reader.At() - start != 2 || *field >= 60) return std::nullopt;
        fields.push_back(*field);
    }
    if (fields.size() < 2 || fields.size() > 3 || !reader.AtEnd()) return std::nullopt;
    const bool minutesFirst = fields.size() == 2 && days == 0 && (inputUnit == "Minutes" || inputUnit == "Seconds");
    Wide seconds = days * 86400;
    if (fields.size() == 3) {
        seconds += fields[0] * 3600 + fields[1] * 60 + fields[2];
    } else if (minutesFirst) {
        seconds += fields[0] * 60 + fields[1];
    } else {
        seconds += fields[0] * 3600 + fields[1] * 60;
    }
    return Found{"Time", seconds, 1};
}

constexpr std::string_view kCategories[] = {"Distance", "Mass", "Time", "Angle"};

} // namespace

MixedResult ReadMixed(std::string_view text, std::string_view category, std::string_view inputUnit) {
    Reader reader(text);
    reader.SkipBlanks();
    reader.Take("~");
    const bool negative = reader.Take("-");
    const std::string_view body = reader.Rest();
    if (body.empty() || !(body[0] >= '0' && body[0] <= '9')) return {MixedForm::None, {}};

    std::optional<Found> found = ReadClock(body, inputUnit);
    if (!found) found = ReadParts(body, category);
    if (!found) {
        for (std::string_view other : kCategories) {
            if (other != category && (ReadParts(body, other) || (other == "Time" && ReadClock(body, inputUnit)))) {
                return {MixedForm::OtherCategory, {}};
            }
        }
        return {MixedForm::None, {}};
    }
    if (found->category != category) return {MixedForm::OtherCategory, {}};

    // In the input unit where it is one of the forms' units, as one division of two whole
    // numbers: the rational the text stands for, correctly rounded.
    std::string_view unit = SmallestUnitOf(category);
    Wide size = 1;
    for (const PartUnit& part : kPartUnits) {
        if (part.category == category && part.unit == inputUnit) {
            unit = part.unit;
            size = part.size;
            break;
        }
    }
    double value = 0;
    if (found->decimal) {
        value = found->decimalTotal / static_cast<double>(size);
    } else {
        value = static_cast<double>(found->total) / static_cast<double>(found->denominator * size);
    }
    return {MixedForm::Read, {negative ? -value : value, unit}};
}

bool IsMixedFormCharacter(char32_t typed) {
    if (IsWordCharacter(typed)) return true;
    for (char32_t mark : {U' ', U'\'', U'"', U':', U'~', U'°', U'′', U'″'}) {
        if (typed == mark) return true;
    }
    return false;
}

} // namespace ambrel
