// Values in several units at once: 5 ft 11 in, 11 st 4 lb, 1:30:00, 1 d 3:46:40, 12° 30′ 15″.
// The output unit decides the parts (MixedLayoutOf); the ratios between them are the exact whole
// numbers 3, 12, 14, 16, 24 and 60, never quotients of the catalogue's factors.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

struct MixedLayout;

// The layout of results in `unit` of `category` (English names), or nullptr where the unit has
// none (such results are written as AutoFormat writes them):
//   Distance: Feet (ft, in), Yards (yd, ft, in)   Mass: Pounds (lb, oz), Stones (st, lb)
//   Time: Hours (h:mm:ss), Days (d h:mm:ss), Minutes (m:ss)   Angle: Degrees (°, ′, ″)
const MixedLayout* MixedLayoutOf(std::string_view category, std::string_view unit);

// The text of `value` in the parts of `layout`: the last part of feet and inches, pounds and
// ounces, stones and pounds is the nearest multiple of 1/`denominator` (written as the Fraction
// format writes it, "10+7/8"), of time and arc the nearest whole second. A leading "~" when
// that is not the value itself, one leading minus for a negative value, a part that rounds up to
// its whole carried over. Parts that are zero are left out, but the last where all are zero;
// clock times keep their hours (and the minutes of m:ss), arcs all three parts. Nothing when
// no such text can stand for the value: not finite, so large that its steps would not be whole
// doubles, or not zero but nearer to 0 than to one step (as the Fraction format).
//   FormatMixed(5.916666666666667, Feet, 16)     -> "~5 ft 11 in"
//   FormatMixed(5.90625, Feet, 16)               -> "5 ft 10+7/8 in"
//   FormatMixed(-0.5, Feet, 16)                  -> "-6 in"
//   FormatMixed(1.5, Hours, 16)                  -> "1:30:00"
//   FormatMixed(12.5042, Degrees, 16)            -> "~12° 30′ 15″"
std::optional<std::string> FormatMixed(double value, const MixedLayout& layout, int denominator);

// A value typed in one of the mixed forms, in the category of the input unit: "5'11\"",
// "5' 11 3/8\"", "5 ft 11+3/8 in", "5ft11in", "11 st 4 lb", "2 lb 3 oz", "1:30:00", "1:30" (in
// Minutes and Seconds: m:ss; else h:mm), "1 d 3:46:40", "12°30'15\"" (in Angle ' and " are
// minutes and seconds of arc, in Distance feet and inches), with an optional leading "~" and
// minus. `value` is in `unit`: the input unit where that is one of the form's units (then a
// form that FormatMixed wrote reads back as exactly the value it shows), else the form's
// smallest unit ("Inches", "Ounces", "Seconds"), for the caller to convert.
struct MixedReading {
    double value;
    std::string_view unit;
};
// What kind of text a mixed reading found: none of the forms (read the text as a number), a
// form of this category, or a form whose parts belong to another category ("2 lb" with units of
// Distance).
enum class MixedForm { None, Read, OtherCategory };
struct MixedResult {
    MixedForm form;
    MixedReading reading; // when form is Read
};
MixedResult ReadMixed(std::string_view text, std::string_view category, std::string_view inputUnit);

// Whether a typed character may belong to a mixed form beyond what a number has: the letters of
// the parts' words, blanks and the marks ' " : ~ ° ′ ″.
bool IsMixedFormCharacter(char32_t typed);

} // namespace ambrel
