// The symbols and singular forms of the built-in units. A symbol names one unit of its
// category; the same symbol may stand in several categories ("L" in Volume and Volume (Dry)),
// and the three-argument form of the command-line companion then asks for the category.
// Texts are UTF-8, written as their characters (², ³, µ, °, ·, Å, é).
#include "catalogue/unit_symbols.h"

#include <array>

#include "catalogue/builtin_unit_tables.h"
#include "catalogue/catalogue.h"

namespace ambrel {
namespace {

// An alias as the tables write it: the unit by its name in its category's table.
struct NamedAlias {
    // The name must equal the table's entry byte for byte, including a space at its end as in
    // "Centimeters/sec² ", because SlotOf compares with == and trims nothing.
    std::string_view unit;
    UnitAliasKind kind;
    // A view of a string literal, which lives as long as the program, so the finished tables can
    // keep it without a copy.
    std::string_view text;
};

// MatchUnitName compares a symbol exactly, letter case included, which is why spellings such as
// "kB" and "KB" are separate entries. In UnitSearch a symbol counts only from its start: "lbf" is
// found by "lb" but not by "bf". Giving one symbol to two units of a category would make NameMatch
// hold two indices, and found() would then be false.
constexpr NamedAlias Symbol(std::string_view unit, std::string_view text) {
    return {unit, UnitAliasKind::Symbol, text};
}
// MatchUnitName tries singulars only after the symbols, and ignores letter case, so "FOOT" finds
// Feet. UnitSearch treats a singular as a name, so a later word of it or a text contained in it
// counts as well. Names that are already singular need no such entry.
constexpr NamedAlias Singular(std::string_view unit, std::string_view text) {
    return {unit, UnitAliasKind::Singular, text};
}

// The aliases of one category, their units turned into slots of its built-in table when the
// program compiles: a name the table does not hold stops the build here.
template <std::size_t N>
struct CategoryAliasTable {
    // Kept beside the aliases so that the checks at the end can tell which built-in table the
    // slots were taken from.
    std::span<const BuiltInUnit> units;
    // The spans in kRows point into this array, so each table has to be an object with static
    // storage, not a temporary.
    std::array<UnitAlias, N> aliases;
};

// Gives the place of a name in the built-in table as a slot counted from 1, because slot 0 of a
// catalogue row holds the category's name. A name at index 0 gives slot 1, one at index 4 gives
// slot 5. If a name stood twice, the first place would win. The lookup makes the aliases follow by
// themselves when units are reordered in the table.
consteval int SlotOf(std::span<const BuiltInUnit> units, std::string_view name) {
    for (std::size_t index = 0; index < units.size(); ++index) {
        if (units[index].name == name) return static_cast<int>(index) + 1;
    }
    // A throw cannot be part of a constant expression, so reaching this line is a compile error at
    // the table that holds the unknown name.
    throw "an alias names a unit its category's table does not hold";
}

// N is deduced from the braced list, so a table can gain or lose entries without a count to keep
// up. The list itself is a temporary that is gone after the initialisation; only slots, kinds and
// views of literals are carried over into the result.
template <std::size_t N>
consteval CategoryAliasTable<N> Aliases(std::span<const BuiltInUnit> units, const NamedAlias (&named)[N]) {
    // The array starts with value-initialised aliases, and the loop then overwrites all N of them.
    CategoryAliasTable<N> table{units, {}};
    for (std::size_t k = 0; k < N; ++k) {
        // Entry k stays entry k. The order matters little to the callers: MatchUnitName collects
        // slots in this order and drops a slot it already has, and UnitSearch keeps the best rank
        // of a unit whichever key gave it.
        table.aliases[k] = UnitAlias{SlotOf(units, named[k].unit), named[k].kind, named[k].text};
    }
    return table;
}

// The tables keep the symbols of one unit side by side.
// clang-format off
constexpr auto kAcceleration = Aliases(builtin::kAcceleration, {
    Symbol("Centimeters/sec² ", "cm/s²"), Symbol("Centimeters/sec² ", "cm/s2"),
    Symbol("Feet/sec²", "ft/s²"),         Symbol("Feet/sec²", "ft/s2"),
    Symbol("Free fall (g)", "g"),               Symbol("Free fall (g)", "gn"),
    Symbol("Galileo", "Gal"),
    Symbol("Inches/sec²", "in/s²"),       Symbol("Inches/sec²", "in/s2"),
    Symbol("Kilometers/hour-sec", "km/h/s"),
    Symbol("Meters/sec²", "m/s²"),        Symbol("Meters/sec²", "m/s2"),
    Symbol("Miles/hour-min", "mph/min"),
    Symbol("Miles/hour-sec", "mph/s"),
    Symbol("Yard/sec²", "yd/s²"),         Symbol("Yard/sec²", "yd/s2"),
    Singular("Centimeters/sec² ", "centimeter/sec²"),
    Singular("Feet/sec²", "foot/sec²"),
    Singular("Inches/sec²", "inch/sec²"),
    Singular("Kilometers/hour-sec", "kilometer/hour-sec"),
    Singular("Meters/sec²", "meter/sec²"),
    Singular("Miles/hour-min", "mile/hour-min"),
    Singular("Miles/hour-sec", "mile/hour-sec"),
});

// "deg" is an exact symbol, so MatchUnitName does not take "DEG" for it, while "DEGREE" matches
// through the singular, where letter case is ignored. "minute" and "second" are singulars in Time
// too; a lookup is made within one row, so the two categories do not disturb each other.
constexpr auto kAngle = Aliases(builtin::kAngle, {
    Symbol("Degrees", "°"),    Symbol("Degrees", "deg"),
    Symbol("Grades", "grad"),
    Symbol("Minutes", "'"),       Symbol("Minutes", "arcmin"),
    Symbol("Radians", "rad"),
    Symbol("Revolutions", "rev"),
    Symbol("Seconds", "\""),      Symbol("Seconds", "arcsec"),
    Singular("Circles", "circle"),
    Singular("Degrees", "degree"),
    Singular("Grades", "grade"),
    Singular("Minutes", "minute"),
    Singular("Octants", "octant"),
    Singular("Quadrants", "quadrant"),
    Singular("Radians", "radian"),
    Singular("Revolutions", "revolution"),
    Singular("Seconds", "second"),
    Singular("Sextants", "sextant"),
    Singular("Turns", "turn"),
});

// Only the square degree has spellings without the superscript. For the others the search still
// helps: it folds "arcmin²" to "arcmin2", so typing "arcmin2" there finds the square minute,
// whereas MatchUnitName wants the "²".
constexpr auto kAngleSolid = Aliases(builtin::kAngleSolid, {
    Symbol("Square Degree", "deg²"), Symbol("Square Degree", "deg2"), Symbol("Square Degree", "sq deg"),
    Symbol("Square minute", "arcmin²"),
    Symbol("Square second", "arcsec²"),
    Symbol("Steradian", "sr"),
    Symbol("Sphere", "sp"),
    Singular("Spherical right angles", "spherical right angle"),
});

// The names here are singular as they stand, so the table consists of symbols alone. Where a unit
// has two common symbols, as "rev/min" and "rpm", both lead to the same slot.
constexpr auto kAngularVelocity = Aliases(builtin::kAngularVelocity, {
    Symbol("Degree/day", "°/d"),     Symbol("Degree/hour", "°/h"),
    Symbol("Degree/min", "°/min"),   Symbol("Degree/second", "°/s"),
    Symbol("Degree/second", "deg/s"),
    Symbol("Radian/day", "rad/d"),      Symbol("Radian/hour", "rad/h"),
    Symbol("Radian/min", "rad/min"),    Symbol("Radian/second", "rad/s"),
    Symbol("Revolution/day", "rev/d"),  Symbol("Revolution/hour", "rev/h"),
    Symbol("Revolution/min", "rev/min"), Symbol("Revolution/min", "rpm"),
    Symbol("Revolution/second", "rev/s"), Symbol("Revolution/second", "rps"),
});

// The singular of a squared unit keeps its sign: "foot²" fits Feet². Ignoring letter case does not
// turn "²" into "2", so MatchUnitName accepts "ft2" only because it is listed as a symbol of its
// own. Letter case matters as well: "D" is the Darcy here, while "d" stands for Days in Time.
constexpr auto kArea = Aliases(builtin::kArea, {
    Symbol("Acres", "ac"),
    Symbol("Barn", "b"),
    Symbol("Centimeters²", "cm²"),  Symbol("Centimeters²", "cm2"),
    Symbol("Darcy", "D"),
    Symbol("Feet²", "ft²"),         Symbol("Feet²", "ft2"),  Symbol("Feet²", "sq ft"),
    Symbol("Hectares", "ha"),
    Symbol("Inches²", "in²"),       Symbol("Inches²", "in2"), Symbol("Inches²", "sq in"),
    Symbol("Kilometers²", "km²"),   Symbol("Kilometers²", "km2"),
    Symbol("Meters²", "m²"),        Symbol("Meters²", "m2"),
    Symbol("Miles²", "mi²"),        Symbol("Miles²", "mi2"),  Symbol("Miles²", "sq mi"),
    Symbol("Millimeters²", "mm²"),  Symbol("Millimeters²", "mm2"),
    Symbol("Yards²", "yd²"),        Symbol("Yards²", "yd2"),  Symbol("Yards²", "sq yd"),
    Singular("Acres", "acre"),
    Singular("Centimeters²", "centimeter²"),
    Singular("Feet²", "foot²"),
    Singular("Hectares", "hectare"),
    Singular("Inches²", "inch²"),
    Singular("Kilometers²", "kilometer²"),
    Singular("Meters²", "meter²"),
    Singular("Miles²", "mile²"),
    Singular("Millimeters²", "millimeter²"),
    Singular("Roods", "rood"),
    Singular("Square rods", "square rod"),
    Singular("Townships (US)", "township (US)"),
    Singular("Yards²", "yard²"),
});

// The micro sign needs a second entry with "u", since MatchUnitName compares symbols byte for
// byte. In the search both spellings fold to "uf"; the unit then has two equal keys and is still
// listed once, because Find keeps one rank for each unit.
constexpr auto kCapacitance = Aliases(builtin::kCapacitance, {
    Symbol("Abfarad", "abF"),
    Symbol("Farad", "F"),
    Symbol("Microfarad", "µF"), Symbol("Microfarad", "uF"),
    Symbol("Picofarad", "pF"),
    Symbol("Statfarad", "statF"),
});

// Folding leaves the middle dot in place, so "Ah" and "A·h" are different texts to the search as
// well as to MatchUnitName, and each needs its entry. "C" is the coulomb in this row and Celsius
// in Temperature; a search over both rows finds both.
constexpr auto kCharge = Aliases(builtin::kCharge, {
    Symbol("Abcoulomb", "abC"),
    Symbol("Ampere hour", "Ah"),    Symbol("Ampere hour", "A·h"),
    Symbol("Ampere minute", "A·min"),
    Symbol("Ampere second", "As"),  Symbol("Ampere second", "A·s"),
    Symbol("Coulomb", "C"),
    Symbol("Franklin", "Fr"),
    Symbol("Statcoulomb", "statC"),
});

// "lb/gal", "kg/L" and the two spellings of pounds per cubic foot stand in Density too. That is
// allowed because a symbol has to be unique only within its own category.
constexpr auto kConcentrationLiquid = Aliases(builtin::kConcentrationLiquid, {
    Symbol("Gram/liter", "g/L"),
    Symbol("Kilogram/liter", "kg/L"),
    Symbol("Milligram/liter", "mg/L"),
    Symbol("Part/million", "ppm"),
    Symbol("Pound/cubic foot", "lb/ft³"), Symbol("Pound/cubic foot", "lb/ft3"),
    Symbol("Pound/gallon (US)", "lb/gal"),
});

// "M" and "mM" differ by a factor, not by letter case alone: "M" is Mol/liter and "mM" is
// Millimol/liter. The cubic symbols have no spelling with a plain 3, but the search folds "³" to
// "3", so "mol/m3" finds Mol/meter³.
constexpr auto kConcentrationMolar = Aliases(builtin::kConcentrationMolar, {
    Symbol("Kilomol/centimeter³", "kmol/cm³"),
    Symbol("Kilomol/meter³", "kmol/m³"),
    Symbol("Kilomol/millimeter³", "kmol/mm³"),
    Symbol("Kilomol/liter", "kmol/L"),
    Symbol("Millimol/centimeter³", "mmol/cm³"),
    Symbol("Millimol/meter³", "mmol/m³"),
    Symbol("Millimol/millimeter³", "mmol/mm³"),
    Symbol("Millimol/liter", "mmol/L"), Symbol("Millimol/liter", "mM"),
    Symbol("Mol/centimeter³", "mol/cm³"),
    Symbol("Mol/meter³", "mol/m³"),
    Symbol("Mol/millimeter³", "mol/mm³"),
    Symbol("Mol/liter", "mol/L"),       Symbol("Mol/liter", "M"),
});

// "MS" and "mS" differ only in letter case, so these symbols must never be compared in lower case.
// A search for "mS" finds both: Millisiemens has the rank kWrittenAsTyped and comes first,
// Megasiemens has kEqualIgnoringCase and follows.
constexpr auto kConductance = Aliases(builtin::kConductance, {
    Symbol("Abmho", "abS"),
    Symbol("Kilosiemens", "kS"),
    Symbol("Megasiemens", "MS"),
    Symbol("Microsiemens", "µS"), Symbol("Microsiemens", "uS"),
    Symbol("Millisiemens", "mS"),
    Symbol("Siemens", "S"),
    Symbol("Statmho", "statS"),
});

// A lower-case "a" typed in the search equals the symbol "A" once folded, so Ampere gets
// kEqualIgnoringCase and stands before Abampere, whose name merely starts with the letter.
constexpr auto kCurrent = Aliases(builtin::kCurrent, {
    Symbol("Abampere", "abA"),
    Symbol("Ampere", "A"),
    Symbol("Gilbert", "Gi"),
    Symbol("Microampere", "µA"), Symbol("Microampere", "uA"),
    Symbol("Milliampere", "mA"),
    Symbol("Statampere", "statA"),
});

// The Data units count in powers of two, so the binary symbols (KiB) fit them exactly.
constexpr auto kData = Aliases(builtin::kData, {
    Symbol("bits", "b"),            Symbol("bytes", "B"),
    Symbol("Kilobits", "Kb"),       Symbol("Kilobits", "Kibit"),
    Symbol("Kilobytes", "KB"),      Symbol("Kilobytes", "kB"),  Symbol("Kilobytes", "KiB"),
    Symbol("Megabits", "Mb"),       Symbol("Megabits", "Mibit"),
    Symbol("Megabytes", "MB"),      Symbol("Megabytes", "MiB"),
    Symbol("Gigabits", "Gb"),       Symbol("Gigabits", "Gibit"),
    Symbol("Gigabytes", "GB"),      Symbol("Gigabytes", "GiB"),
    Symbol("Terabits", "Tb"),       Symbol("Terabits", "Tibit"),
    Symbol("Terabytes", "TB"),      Symbol("Terabytes", "TiB"),
    Symbol("Petabits", "Pb"),       Symbol("Petabits", "Pibit"),
    Symbol("Petabytes", "PB"),      Symbol("Petabytes", "PiB"),
    Symbol("exabits", "Eb"),        Symbol("exabits", "Eibit"),
    Symbol("exabytes", "EB"),       Symbol("exabytes", "EiB"),
    Symbol("Zettabyte", "ZB"),      Symbol("Zettabyte", "ZiB"),
    Singular("bits", "bit"),        Singular("bytes", "byte"),
    Singular("Kilobits", "kilobit"), Singular("Kilobytes", "kilobyte"),
    Singular("Megabits", "megabit"), Singular("Megabytes", "megabyte"),
    Singular("Gigabits", "gigabit"), Singular("Gigabytes", "gigabyte"),
    Singular("Terabits", "terabit"), Singular("Terabytes", "terabyte"),
    Singular("Petabits", "petabit"), Singular("Petabytes", "petabyte"),
    Singular("exabits", "exabit"),   Singular("exabytes", "exabyte"),
});

// Singular entries exist just for the names whose first word is a plural: "Grams/meter³" has one,
// "Pound/foot³" needs none. Tons/yard³ has a singular but no symbol, so MatchUnitName reaches it
// by name or by "ton/yard³".
constexpr auto kDensity = Aliases(builtin::kDensity, {
    Symbol("Grains/gallon (US)", "gr/gal"),
    Symbol("Grams/centimeter³", "g/cm³"),  Symbol("Grams/centimeter³", "g/cm3"),
    Symbol("Grams/meter³", "g/m³"),        Symbol("Grams/meter³", "g/m3"),
    Symbol("Kilograms/meter³", "kg/m³"),   Symbol("Kilograms/meter³", "kg/m3"),
    Symbol("Kilograms/liter", "kg/L"),
    Symbol("Milligrams/meter³", "mg/m³"),  Symbol("Milligrams/meter³", "mg/m3"),
    Symbol("Ounces/gallon", "oz/gal"),
    Symbol("Pound/foot³", "lb/ft³"),       Symbol("Pound/foot³", "lb/ft3"),
    Symbol("Pound/gallon (US)", "lb/gal"),
    Symbol("Pound/inch³", "lb/in³"),       Symbol("Pound/inch³", "lb/in3"),
    Symbol("Pound/yard³", "lb/yd³"),       Symbol("Pound/yard³", "lb/yd3"),
    Symbol("Slug/foot³", "slug/ft³"),
    Singular("Grains/gallon (US)", "grain/gallon (US)"),
    Singular("Grams/centimeter³", "gram/centimeter³"),
    Singular("Grams/meter³", "gram/meter³"),
    Singular("Kilograms/meter³", "kilogram/meter³"),
    Singular("Kilograms/liter", "kilogram/liter"),
    Singular("Milligrams/meter³", "milligram/meter³"),
    Singular("Ounces/gallon", "ounce/gallon"),
    Singular("Tons/yard³", "ton/yard³"),
});

// Singulars are written out because no simple rule gives them: "Feet" becomes "foot" and "Inches"
// becomes "inch". "Å" must be typed as it stands for MatchUnitName; the search folds it to "a", so
// a plain "a" finds the Angstrom too. Millimeters has "mm" only, and "Mm" is no symbol of this
// row.
constexpr auto kDistance = Aliases(builtin::kDistance, {
    Symbol("Angstrom", "Å"),
    Symbol("Astronomical Unit (AU)", "AU"), Symbol("Astronomical Unit (AU)", "au"),
    Symbol("Centimeters", "cm"),
    Symbol("Decimeters", "dm"),
    Symbol("Feet", "ft"),
    Symbol("Fermi", "fm"),
    Symbol("Furlongs", "fur"),
    Symbol("Hectometers", "hm"),
    Symbol("Inches", "in"),
    Symbol("Kilometers", "km"),
    Symbol("Light years", "ly"),
    Symbol("Meters", "m"),
    Symbol("Micron", "µm"),              Symbol("Micron", "um"),
    Symbol("Miles", "mi"),
    Symbol("Millimeters", "mm"),
    Symbol("Nautical miles", "nmi"),
    Symbol("Parsecs", "pc"),
    Symbol("Yards", "yd"),
    Singular("Centimeters", "centimeter"),
    Singular("Decimeters", "decimeter"),
    Singular("Feet", "foot"),
    Singular("Furlongs", "furlong"),
    Singular("Hectometers", "hectometer"),
    Singular("Inches", "inch"),
    Singular("Kilometers", "kilometer"),
    Singular("Light years", "light year"),
    Singular("Meters", "meter"),
    Singular("Miles", "mile"),
    Singular("Millimeters", "millimeter"),
    Singular("Nautical miles", "nautical mile"),
    Singular("Parsecs", "parsec"),
    Singular("Yards", "yard"),
});

// The inner space of "ft lbf" is part of the symbol. TrimTypedName takes spaces off the ends only,
// so "ftlbf" does not match. In "Tons of TNT" the plural ending is inside the name, which a rule
// that cuts a final "s" would miss.
constexpr auto kEnergy = Aliases(builtin::kEnergy, {
    Symbol("BTU (IT)", "BTU"),             Symbol("BTU (IT)", "Btu"),
    Symbol("Calorie (IT)", "cal"),
    Symbol("Electron volt", "eV"),
    Symbol("Foot pound-force", "ft·lbf"), Symbol("Foot pound-force", "ft lbf"),
    Symbol("Joules", "J"),
    Symbol("kilocalorie (IT)", "kcal"),
    Symbol("Kilojoule", "kJ"),
    Symbol("kilowatt hour", "kWh"),        Symbol("kilowatt hour", "kW·h"),
    Symbol("Megajoule", "MJ"),
    Symbol("Therm (US)", "thm"),
    Symbol("Watt hour", "Wh"),             Symbol("Watt hour", "W·h"),
    Symbol("Watt seconds", "Ws"),          Symbol("Watt seconds", "W·s"),
    Singular("Joules", "joule"),
    Singular("Tons of TNT", "ton of TNT"),
    Singular("Watt seconds", "watt second"),
});

// The unit strings copy the spacing of the table: "Gallons/day(UK)" has no space before the
// bracket, "Gallons/hour (UK)" has one. Symbols such as "gpd" and "gpm" belong to the gallons
// without "(UK)", and the UK ones are found by name or singular. Letter case separates "ML/d", the
// megaliter, from "mL/h", the milliliter.
constexpr auto kFlow = Aliases(builtin::kFlow, {
    Symbol("Centimeter³/hour", "cm³/h"), Symbol("Centimeter³/min", "cm³/min"),
    Symbol("Centimeter³/sec", "cm³/s"),
    Symbol("Feet³/hour", "ft³/h"),
    Symbol("Feet³/min", "ft³/min"),      Symbol("Feet³/min", "cfm"),
    Symbol("Feet³/sec", "ft³/s"),        Symbol("Feet³/sec", "cfs"),
    Symbol("Gallons/day", "gpd"),              Symbol("Gallons/hour", "gph"),
    Symbol("Gallons/min", "gpm"),              Symbol("Gallons/sec", "gps"),
    Symbol("Liters/day", "L/d"),               Symbol("Liters/hour", "L/h"),
    Symbol("Liters/min", "L/min"),             Symbol("Liters/sec", "L/s"),
    Symbol("Megaliter/day", "ML/d"),
    Symbol("Meter³/day", "m³/d"),        Symbol("Meter³/hour", "m³/h"),
    Symbol("Meter³/min", "m³/min"),      Symbol("Meter³/sec", "m³/s"),
    Symbol("Million US GPD", "MGD"),
    Symbol("ml/hour", "mL/h"),
    Symbol("ml/sec", "mL/s"),
    Symbol("Yards³/hour", "yd³/h"),      Symbol("Yards³/min", "yd³/min"),
    Symbol("Yards³/sec", "yd³/s"),
    Singular("Feet³/hour", "foot³/hour"), Singular("Feet³/min", "foot³/min"),
    Singular("Feet³/sec", "foot³/sec"),
    Singular("Gallons/day(UK)", "gallon/day(UK)"), Singular("Gallons/hour (UK)", "gallon/hour (UK)"),
    Singular("Gallons/min (UK)", "gallon/min (UK)"), Singular("Gallons/sec (UK)", "gallon/sec (UK)"),
    Singular("Gallons/day", "gallon/day"),     Singular("Gallons/hour", "gallon/hour"),
    Singular("Gallons/min", "gallon/min"),     Singular("Gallons/sec", "gallon/sec"),
    Singular("Liters/day", "liter/day"),       Singular("Liters/hour", "liter/hour"),
    Singular("Liters/min", "liter/min"),       Singular("Liters/sec", "liter/sec"),
    Singular("Ounces/hour (UK)", "ounce/hour (UK)"), Singular("Ounces/min (UK)", "ounce/min (UK)"),
    Singular("Ounces/sec (UK)", "ounce/sec (UK)"),
    Singular("Ounces/hour", "ounce/hour"),     Singular("Ounces/min", "ounce/min"),
    Singular("Ounces/sec", "ounce/sec"),
    Singular("Yards³/hour", "yard³/hour"), Singular("Yards³/min", "yard³/min"),
    Singular("Yards³/sec", "yard³/sec"),
});

// Searching "lbf" shows how symbols and names rank together: Pound Force comes first, since its
// symbol is written as typed, and "Ton force (2000 lbf)" follows as a name with a later word that
// starts with the text.
constexpr auto kForce = Aliases(builtin::kForce, {
    Symbol("Dynes", "dyn"),
    Symbol("Gram Force", "gf"),
    Symbol("Joules/centimeter", "J/cm"),
    Symbol("Joules/meter", "J/m"),
    Symbol("Kilogram Force", "kgf"),
    Symbol("Kilonewtons", "kN"),
    Symbol("Millinewtons", "mN"),
    Symbol("Newtons", "N"),
    Symbol("Ounce Force", "ozf"),
    Symbol("Pound Force", "lbf"),
    Symbol("Poundal (pdl)", "pdl"),
    Symbol("Ton force (2000 lbf)", "tnf"),
    Singular("Dynes", "dyne"),
    Singular("Joules/centimeter", "joule/centimeter"),
    Singular("Joules/meter", "joule/meter"),
    Singular("Kilonewtons", "kilonewton"),
    Singular("Kips", "kip"),
    Singular("Millinewtons", "millinewton"),
    Singular("Newtons", "newton"),
});

// "fc" shares no start with the name Lumen/foot², so without its entry neither MatchUnitName nor
// the search would find the unit by that text.
constexpr auto kIllumination = Aliases(builtin::kIllumination, {
    Symbol("Lumen/centimeter²", "lm/cm²"),
    Symbol("Lumen/foot²", "lm/ft²"), Symbol("Lumen/foot²", "fc"),
    Symbol("Lumen/meter²", "lm/m²"),
    Symbol("Lux", "lx"),
    Symbol("Nox", "nx"),
    Symbol("Phot", "ph"),
});

// The prefixes make pairs that letter case alone tells apart: "mH" and "MH", "pH" and "PH".
// MatchUnitName gives one slot for each of them. The search finds both units of a pair and puts
// the one written as typed first: "PH" gives Petahenry, then Picohenry.
constexpr auto kInductance = Aliases(builtin::kInductance, {
    Symbol("Abhenry", "abH"),     Symbol("Attohenry", "aH"),   Symbol("Centihenry", "cH"),
    Symbol("Decihenry", "dH"),    Symbol("Dekahenry", "daH"),  Symbol("Exahenry", "EH"),
    Symbol("Femtohenry", "fH"),   Symbol("Gigahenry", "GH"),   Symbol("Hectohenry", "hH"),
    Symbol("Henry", "H"),         Symbol("Kilohenry", "kH"),   Symbol("Megahenry", "MH"),
    Symbol("Microhenry", "µH"), Symbol("Microhenry", "uH"), Symbol("Millihenry", "mH"),
    Symbol("Nanohenry", "nH"),    Symbol("Petahenry", "PH"),   Symbol("Picohenry", "pH"),
    Symbol("Stathenry", "statH"), Symbol("Terahenry", "TH"),
});

// "t" belongs to Tons(metric); plain Tons has only its singular. Typing "ton" gives one match in
// MatchUnitName, because it compares whole texts and "ton(long)" and "ton(metric)" are not equal
// to it. The troy units repeat the symbol of the ordinary unit with a "t" added, so "oz" alone
// remains Ounces.
constexpr auto kMass = Aliases(builtin::kMass, {
    Symbol("Carats", "ct"),
    Symbol("Grains", "gr"),
    Symbol("Grams", "g"),
    Symbol("Kilograms", "kg"),
    Symbol("Micrograms", "µg"),   Symbol("Micrograms", "ug"), Symbol("Micrograms", "mcg"),
    Symbol("Milligrams", "mg"),
    Symbol("Ounces", "oz"),
    Symbol("Ounces(troy)", "oz t"),  Symbol("Ounces(troy)", "ozt"),
    Symbol("Pennyweights", "dwt"),
    Symbol("Pounds", "lb"),          Symbol("Pounds", "lbs"),
    Symbol("Pounds(troy)", "lb t"),
    Symbol("Stones", "st"),
    Symbol("Tons(metric)", "t"),
    Singular("Carats", "carat"),
    Singular("Grains", "grain"),
    Singular("Grams", "gram"),
    Singular("Kilograms", "kilogram"),
    Singular("Micrograms", "microgram"),
    Singular("Milligrams", "milligram"),
    Singular("Ounces", "ounce"),
    Singular("Ounces(troy)", "ounce(troy)"),
    Singular("Pennyweights", "pennyweight"),
    Singular("Pounds", "pound"),
    Singular("Pounds(troy)", "pound(troy)"),
    Singular("Stones", "stone"),
    Singular("Tons", "ton"),
    Singular("Tons(long)", "ton(long)"),
    Singular("Tons(metric)", "ton(metric)"),
});

// Some names in this table begin with a small letter, such as "kilojoule/hour" and
// "kilocalorie/second (international)", and the unit strings have to follow them or the build
// stops. "PS" must be typed in capitals for MatchUnitName; the search takes "ps" as equal ignoring
// case. Letter case also separates "MW" from "mW" and "PW" from "pW".
constexpr auto kPower = Aliases(builtin::kPower, {
    Symbol("Attowatt", "aW"),
    Symbol("BTU/hour (international)", "BTU/h"),   Symbol("BTU/hour (international)", "Btu/h"),
    Symbol("BTU/minute (international)", "BTU/min"),
    Symbol("BTU/second (international)", "BTU/s"),
    Symbol("Calorie/hour (international)", "cal/h"),
    Symbol("Calorie/minute (international)", "cal/min"),
    Symbol("Calorie/second (international)", "cal/s"),
    Symbol("Centiwatt", "cW"),
    Symbol("Deciwatt", "dW"),
    Symbol("Dekawatt", "daW"),
    Symbol("Erg/second", "erg/s"),
    Symbol("Exawatt", "EW"),
    Symbol("Femtowatt", "fW"),
    Symbol("Gigawatt", "GW"),
    Symbol("Hectowatt", "hW"),
    Symbol("Horsepower", "hp"),
    Symbol("Joule/hour", "J/h"),
    Symbol("Joule/minute", "J/min"),
    Symbol("Joule/second", "J/s"),
    Symbol("Kilocalorie/hour (international)", "kcal/h"),
    Symbol("Kilocalorie/minute (international)", "kcal/min"),
    Symbol("kilocalorie/second (international)", "kcal/s"),
    Symbol("kilojoule/hour", "kJ/h"),
    Symbol("Kilojoule/minute", "kJ/min"),
    Symbol("Kilojoule/second", "kJ/s"),
    Symbol("Kilowatt", "kW"),
    Symbol("Megajoule/second", "MJ/s"),
    Symbol("Megawatt", "MW"),
    Symbol("Microwatt", "µW"),  Symbol("Microwatt", "uW"),
    Symbol("Milliwatt", "mW"),
    Symbol("Nanowatt", "nW"),
    Symbol("Petawatt", "PW"),
    Symbol("Pferdestärke (ps)", "PS"),
    Symbol("Picowatt", "pW"),
    Symbol("Terawatt", "TW"),
    Symbol("Ton (refrigeration)", "TR"),
    Symbol("Watt", "W"),
});

// "bar" is listed both as symbol and as singular: the symbol matches "bar" exactly, and the
// singular lets "BAR" or "Bar" match as well. "Torr" and "torr" work the same way. In "Inches of
// Mercury" the first word changes, so the singular reads "inch of mercury".
constexpr auto kPressure = Aliases(builtin::kPressure, {
    Symbol("Atmospheres", "atm"),
    Symbol("Bars", "bar"),
    Symbol("Centimeters of Mercury", "cmHg"),
    Symbol("Dynes/centimeter²", "dyn/cm²"),
    Symbol("Hectopascal", "hPa"),
    Symbol("Inches of Mercury", "inHg"),
    Symbol("Kilograms/centimeter²", "kgf/cm²"), Symbol("Kilograms/centimeter²", "kg/cm²"),
    Symbol("Kilograms/meter²", "kgf/m²"),
    Symbol("Kilopascals", "kPa"),
    Symbol("Megapascals", "MPa"),
    Symbol("Microbars", "µbar"),               Symbol("Microbars", "ubar"),
    Symbol("Millibars", "mbar"),
    Symbol("Millimeters of Mercury", "mmHg"),
    Symbol("Newton/meter²", "N/m²"),
    Symbol("Newton/mm²", "N/mm²"),
    Symbol("Pascals", "Pa"),
    Symbol("Pounds/foot²", "psf"),               Symbol("Pounds/foot²", "lb/ft²"),
    Symbol("Pounds/inch²", "lb/in²"),
    Symbol("Torrs", "Torr"),
    Singular("Atmospheres", "atmosphere"),
    Singular("Bars", "bar"),
    Singular("Centimeters of Mercury", "centimeter of mercury"),
    Singular("Dynes/centimeter²", "dyne/centimeter²"),
    Singular("Inches of Mercury", "inch of mercury"),
    Singular("Kilograms/centimeter²", "kilogram/centimeter²"),
    Singular("Kilograms/meter²", "kilogram/meter²"),
    Singular("Kilopascals", "kilopascal"),
    Singular("Megapascals", "megapascal"),
    Singular("Microbars", "microbar"),
    Singular("Millibars", "millibar"),
    Singular("Millimeters of Mercury", "millimeter of mercury"),
    Singular("Pascals", "pascal"),
    Singular("Pounds/foot²", "pound/foot²"),
    Singular("Pounds/inch²", "pound/inch²"),
    Singular("Tons/foot²", "ton/foot²"),
    Singular("Tons/inch²", "ton/inch²"),
    Singular("Torrs", "torr"),
});

// "rd/s" is the symbol of Rad/second, while "rad/s" names Radian/second in the table of angular
// velocities, so a search over both rows keeps them apart. Typing "Gy/s" finds Gray/second by its
// symbol but not "kGy/s" or the other prefixed symbols, because a symbol counts only from its
// start.
constexpr auto kRadiation = Aliases(builtin::kRadiation, {
    Symbol("Attogray/second", "aGy/s"),  Symbol("Centigray/second", "cGy/s"),
    Symbol("Decigray/second", "dGy/s"),  Symbol("Dekagray/second", "daGy/s"),
    Symbol("Exagray/second", "EGy/s"),   Symbol("Femtogray/second", "fGy/s"),
    Symbol("Gigagray/second", "GGy/s"),  Symbol("Gray/second", "Gy/s"),
    Symbol("Hectogray/second", "hGy/s"), Symbol("Joule/kilogram/second", "J/kg/s"),
    Symbol("Kilogray/second", "kGy/s"),  Symbol("Megagray/second", "MGy/s"),
    Symbol("Microgray/second", "µGy/s"), Symbol("Microgray/second", "uGy/s"),
    Symbol("Milligray/second", "mGy/s"), Symbol("Nanogray/second", "nGy/s"),
    Symbol("Petagray/second", "PGy/s"),  Symbol("Picogray/second", "pGy/s"),
    Symbol("Rad/second", "rd/s"),        Symbol("Teragray/second", "TGy/s"),
});

// The prefixed symbols are told apart by their first character: "µC/kg" and "uC/kg" give the
// microcoulomb, "mC/kg" the millicoulomb. "R" is Roentgen in this row and Rankine in Temperature.
constexpr auto kRadiationExposure = Aliases(builtin::kRadiationExposure, {
    Symbol("Coulomb/kilogram", "C/kg"),
    Symbol("Microcoulomb/kilogram", "µC/kg"), Symbol("Microcoulomb/kilogram", "uC/kg"),
    Symbol("Millicoulomb/kilogram", "mC/kg"),
    Symbol("Millirem", "mrem"),
    Symbol("Roentgen", "R"),
    Symbol("Sievert", "Sv"),
});

// One-letter symbols make letter case decisive: "P" is Peta and "p" is Pico, "M" is Mega and "m"
// is Milli. Searching "m" lists Milli first as written, then Mega as equal ignoring case, then
// Micro, whose name starts with the letter.
constexpr auto kSIPrefix = Aliases(builtin::kSIPrefix, {
    Symbol("Peta", "P"),  Symbol("Tera", "T"),  Symbol("Giga", "G"),  Symbol("Mega", "M"),
    Symbol("Kilo", "k"),  Symbol("Hecto", "h"), Symbol("Deca", "da"), Symbol("Deci", "d"),
    Symbol("Centi", "c"), Symbol("Milli", "m"), Symbol("Micro", "µ"), Symbol("Micro", "u"),
    Symbol("Nano", "n"),  Symbol("Pico", "p"),  Symbol("Femto", "f"),
});

// A final "²" changes the category as well as the unit: "J/m²" belongs here and "J/m" to
// Joules/meter in Force, while "N/m" belongs here and "N/m²" to Newton/meter² in Pressure.
// MatchUnitName compares whole symbols, so one is never taken for the start of the other.
constexpr auto kSurfaceTension = Aliases(builtin::kSurfaceTension, {
    Symbol("Dynes/centimeter", "dyn/cm"),
    Symbol("Ergs/centimeter²", "erg/cm²"),
    Symbol("Ergs/millimeter²", "erg/mm²"),
    Symbol("Gram force/centimeter", "gf/cm"),
    Symbol("Gram/second²", "g/s²"),
    Symbol("Joules/meter²", "J/m²"),
    Symbol("Kilogram/second²", "kg/s²"),
    Symbol("Pound force/feet", "lbf/ft"),
    Symbol("Pound force/inch", "lbf/in"),
    Symbol("Poundal/inch", "pdl/in"),
    Symbol("Newton/meter", "N/m"),
    Singular("Dynes/centimeter", "dyne/centimeter"),
    Singular("Ergs/centimeter²", "erg/centimeter²"),
    Singular("Ergs/millimeter²", "erg/millimeter²"),
    Singular("Joules/meter²", "joule/meter²"),
});

// Most scales take their letter with and without the degree sign, Kelvin only without. Velocity
// has a unit whose whole name is "C"; in a search over both rows Celsius still comes first, since
// a symbol as typed ranks before a one-letter name. "°Re" is listed because MatchUnitName does not
// drop the accent of "°Ré", though the search does.
constexpr auto kTemperature = Aliases(builtin::kTemperature, {
    Symbol("Celsius", "°C"),    Symbol("Celsius", "C"),
    Symbol("Fahrenheit", "°F"), Symbol("Fahrenheit", "F"),
    Symbol("Kelvin", "K"),
    Symbol("Rankine", "°R"),       Symbol("Rankine", "R"),
    Symbol("Reaumur", "°Ré"),   Symbol("Reaumur", "°Re"),
});

// The one entry here is also the least a table can have: Aliases takes a reference to an array,
// and N cannot be deduced as 0 from an empty list.
constexpr auto kThermalConductance = Aliases(builtin::kThermalConductanceBuildings, {
    Symbol("R-value (metric)", "RSI"),
});

// "Centuries" and "Months(30 days)" show why singulars are spelt out: the first changes its ending
// and the second loses an "s" before the bracket. "min" is Minutes, "mo" is Months(30 days) and
// "ms" is Milliseconds; "m" alone is no symbol of this row, though the search offers every unit
// that starts with it.
constexpr auto kTime = Aliases(builtin::kTime, {
    Symbol("Days", "d"),
    Symbol("Hours", "h"),            Symbol("Hours", "hr"),
    Symbol("Milliseconds", "ms"),
    Symbol("Minutes", "min"),
    Symbol("Months(30 days)", "mo"),
    Symbol("Nano-seconds", "ns"),
    Symbol("Seconds", "s"),          Symbol("Seconds", "sec"),
    Symbol("Weeks", "wk"),
    Symbol("Years", "yr"),
    Singular("Centuries", "century"),
    Singular("Days", "day"),
    Singular("Decades", "decade"),
    Singular("Fortnights", "fortnight"),
    Singular("Hours", "hour"),
    Singular("Leap-years", "leap-year"),
    Singular("Melliniums", "mellinium"),
    Singular("Milliseconds", "millisecond"),
    Singular("Minutes", "minute"),
    Singular("Months(30 days)", "month(30 days)"),
    Singular("Nano-seconds", "nano-second"),
    Singular("Seconds", "second"),
    Singular("Weeks", "week"),
    Singular("Years", "year"),
});

// Products are written with a dot or a space, and the newton meter also closed up. Neither folding
// nor trimming removes a dot or an inner space, so each accepted spelling is an entry. As letter
// case counts in MatchUnitName, "nm" is not "Nm".
constexpr auto kTorque = Aliases(builtin::kTorque, {
    Symbol("Dyne centimeter", "dyn·cm"),    Symbol("Dyne centimeter", "dyn cm"),
    Symbol("kilogram-force meter", "kgf·m"),   Symbol("kilogram-force meter", "kgf m"),
    Symbol("Millinewton meter", "mN·m"),       Symbol("Millinewton meter", "mN m"),
    Symbol("Newton meter", "N·m"),             Symbol("Newton meter", "N m"),
    Symbol("Newton meter", "Nm"),
    Symbol("Ounce-force inch", "ozf·in"),      Symbol("Ounce-force inch", "ozf in"),
    Symbol("Pound-force foot", "lbf·ft"),   Symbol("Pound-force foot", "lbf ft"),
    Symbol("Pound-force inch", "lbf·in"),      Symbol("Pound-force inch", "lbf in"),
});

// "m/h" is Meters/hour; miles per hour are "mph" or "mi/h". The singular changes only the first
// word, so "foot/sec" fits Feet/sec. Where two symbols share a unit, as "kn" and "kt" do for
// Knots, both carry the same slot.
constexpr auto kVelocity = Aliases(builtin::kVelocity, {
    Symbol("Centimeters/hour", "cm/h"),  Symbol("Centimeters/min", "cm/min"),
    Symbol("Centimeters/sec", "cm/s"),
    Symbol("Feet/hour", "ft/h"),         Symbol("Feet/min", "ft/min"),
    Symbol("Feet/sec", "ft/s"),          Symbol("Feet/sec", "fps"),
    Symbol("Kilometers/hour", "km/h"),   Symbol("Kilometers/hour", "kph"),
    Symbol("Kilometers/min", "km/min"),  Symbol("Kilometers/sec", "km/s"),
    Symbol("Knots", "kn"),               Symbol("Knots", "kt"),
    Symbol("Meters/hour", "m/h"),        Symbol("Meters/min", "m/min"),
    Symbol("Meters/sec", "m/s"),
    Symbol("Miles/hour", "mph"),         Symbol("Miles/hour", "mi/h"),
    Symbol("Miles/min", "mi/min"),       Symbol("Miles/sec", "mi/s"),
    Singular("Centimeters/hour", "centimeter/hour"), Singular("Centimeters/min", "centimeter/min"),
    Singular("Centimeters/sec", "centimeter/sec"),
    Singular("Feet/hour", "foot/hour"),  Singular("Feet/min", "foot/min"),
    Singular("Feet/sec", "foot/sec"),
    Singular("Kilometers/hour", "kilometer/hour"), Singular("Kilometers/min", "kilometer/min"),
    Singular("Kilometers/sec", "kilometer/sec"),
    Singular("Knots", "knot"),
    Singular("Meters/hour", "meter/hour"), Singular("Meters/min", "meter/min"),
    Singular("Meters/sec", "meter/sec"),
    Singular("Miles/hour", "mile/hour"), Singular("Miles/min", "mile/min"),
    Singular("Miles/sec", "mile/sec"),
});

// Brackets hold a divisor of two units together, as in "kg/(m·s)", and are part of the text to
// match: "kg/m·s" is no symbol here. The spelling with a space instead of the dot is listed for
// the two pascal units only. "P" is Poise, "Pl" is Poiseuille, and "mP" is Millipoise.
constexpr auto kViscosityDynamic = Aliases(builtin::kViscosityDynamic, {
    Symbol("Centipoise", "cP"),
    Symbol("Decipoise", "dP"),
    Symbol("Dyne sec/cm²", "dyn·s/cm²"),
    Symbol("Gram force sec/cm²", "gf·s/cm²"),
    Symbol("Gram/cm sec", "g/(cm·s)"),
    Symbol("Kilogram force sec/m²", "kgf·s/m²"),
    Symbol("Kilogram/meter hour", "kg/(m·h)"),
    Symbol("Kilogram/m sec", "kg/(m·s)"),
    Symbol("Millipascal sec", "mPa·s"),           Symbol("Millipascal sec", "mPa s"),
    Symbol("Millipoise", "mP"),
    Symbol("Newton sec/meter²", "N·s/m²"),
    Symbol("Pascal second", "Pa·s"),              Symbol("Pascal second", "Pa s"),
    Symbol("Poise", "P"),
    Symbol("Poiseuille", "Pl"),
    Symbol("Pound force sec/feet²", "lbf·s/ft²"),
    Symbol("Pound force sec/inch²", "lbf·s/in²"),
    Symbol("Pound/foot hour", "lb/(ft·h)"),
    Symbol("Pound/foot sec", "lb/(ft·s)"),
    Symbol("Poundal hour/feet²", "pdl·h/ft²"),
    Symbol("Poundal sec/feet²", "pdl·s/ft²"),
    Symbol("Slug/foot sec", "slug/(ft·s)"),
});

// "St" is Stokes, while "st" is Stones in Mass; a search for either over both rows finds both and
// puts the one written as typed first. "Stokes" ends in "s" but is no plural, so it has no
// singular entry.
constexpr auto kViscosityKinematic = Aliases(builtin::kViscosityKinematic, {
    Symbol("Centistokes", "cSt"),
    Symbol("Meter²/second", "m²/s"),
    Symbol("Foot²/second", "ft²/s"),
    Symbol("Stokes", "St"),
});

// Ounces has the symbol "fl oz" here and "oz" in Mass; the units share a name but come from
// different built-in tables. Both "L" and "l" are listed, since MatchUnitName would otherwise
// refuse one of them. Typing "gal" gives Gallons alone there, because the UK unit has "imp gal";
// the search finds the UK one too, by its name.
constexpr auto kVolume = Aliases(builtin::kVolume, {
    Symbol("Barrel (oil)", "bbl"),
    Symbol("Centimeters³", "cm³"), Symbol("Centimeters³", "cm3"), Symbol("Centimeters³", "cc"),
    Symbol("Feet³", "ft³"),        Symbol("Feet³", "ft3"),
    Symbol("Gallons", "gal"),
    Symbol("Gallons (UK)", "imp gal"),
    Symbol("Inches³", "in³"),      Symbol("Inches³", "in3"),
    Symbol("Liters", "L"),               Symbol("Liters", "l"),
    Symbol("Meter³", "m³"),        Symbol("Meter³", "m3"),
    Symbol("Milliliters", "mL"),         Symbol("Milliliters", "ml"),
    Symbol("Ounces", "fl oz"),
    Symbol("Ounces (UK)", "imp fl oz"),
    Symbol("Pints", "pt"),
    Symbol("Quarts", "qt"),
    Symbol("Tablespoons", "tbsp"),
    Symbol("Teaspoons", "tsp"),
    Symbol("Yard³", "yd³"),        Symbol("Yard³", "yd3"),
    Singular("Centimeters³", "centimeter³"),
    Singular("Cups", "cup"),
    Singular("Feet³", "foot³"),
    Singular("Gallons", "gallon"),
    Singular("Gallons (UK)", "gallon (UK)"),
    Singular("Inches³", "inch³"),
    Singular("Liters", "liter"),
    Singular("Milliliters", "milliliter"),
    Singular("Ounces", "ounce"),
    Singular("Ounces (UK)", "ounce (UK)"),
    Singular("Pints", "pint"),
    Singular("Quarts", "quart"),
    Singular("Tablespoons", "tablespoon"),
    Singular("Teaspoons", "teaspoon"),
});

// Liters, Pints and Quarts occur in Volume as well, but their slots are looked up in the dry
// table, so the entries cannot be shared between the two. "pt" is no symbol of this row: the dry
// pint is "dry pt", and "pint" matches through the singular.
constexpr auto kVolumeDry = Aliases(builtin::kVolumeDry, {
    Symbol("Bushels", "bu"),
    Symbol("Liters", "L"),   Symbol("Liters", "l"),
    Symbol("Pecks", "pk"),
    Symbol("Pints", "dry pt"),
    Symbol("Quarts", "dry qt"),
    Singular("Bushels", "bushel"),
    Singular("Liters", "liter"),
    Singular("Pecks", "peck"),
    Singular("Pints", "pint"),
    Singular("Quarts", "quart"),
});
// clang-format on

// Row by row, as the catalogue holds the categories; checked against its table below.
constexpr std::span<const UnitAlias> kRows[] = {
    kAcceleration.aliases,
    kAngle.aliases,
    kAngleSolid.aliases,
    kAngularVelocity.aliases,
    kArea.aliases,
    kCapacitance.aliases,
    kCharge.aliases,
    kConcentrationLiquid.aliases,
    kConcentrationMolar.aliases,
    kConductance.aliases,
    kCurrent.aliases,
    kData.aliases,
    kDensity.aliases,
    kDistance.aliases,
    kEnergy.aliases,
    kFlow.aliases,
    kForce.aliases,
    kIllumination.aliases,
    kInductance.aliases,
    kMass.aliases,
    kPower.aliases,
    kPressure.aliases,
    kRadiation.aliases,
    kRadiationExposure.aliases,
    kSIPrefix.aliases,
    kSurfaceTension.aliases,
    kTemperature.aliases,
    kThermalConductance.aliases,
    kTime.aliases,
    kTorque.aliases,
    kVelocity.aliases,
    kViscosityDynamic.aliases,
    kViscosityKinematic.aliases,
    kVolume.aliases,
    kVolumeDry.aliases,
};
// The built-in table behind each row, in the same order as kRows. A category that is added or
// moved must be changed in both lists at the same place, since the order check below reads this
// one. The spans serve those checks only and take no part in a lookup.
constexpr std::span<const BuiltInUnit> kRowUnits[] = {
    kAcceleration.units,
    kAngle.units,
    kAngleSolid.units,
    kAngularVelocity.units,
    kArea.units,
    kCapacitance.units,
    kCharge.units,
    kConcentrationLiquid.units,
    kConcentrationMolar.units,
    kConductance.units,
    kCurrent.units,
    kData.units,
    kDensity.units,
    kDistance.units,
    kEnergy.units,
    kFlow.units,
    kForce.units,
    kIllumination.units,
    kInductance.units,
    kMass.units,
    kPower.units,
    kPressure.units,
    kRadiation.units,
    kRadiationExposure.units,
    kSIPrefix.units,
    kSurfaceTension.units,
    kTemperature.units,
    kThermalConductance.units,
    kTime.units,
    kTorque.units,
    kVelocity.units,
    kViscosityDynamic.units,
    kViscosityKinematic.units,
    kVolume.units,
    kVolumeDry.units,
};
// Both lists need one entry for each built-in category. BuiltInUnitAliases relies on this: its
// range test uses kBuiltInCategories, so a shorter kRows would be read past its end.
static_assert(std::size(kRows) == kBuiltInCategories && std::size(kRowUnits) == kBuiltInCategories);

// Compares the rows with the catalogue's own table while the program compiles. If the entries for
// Angle and Area changed places in kRowUnits, the first of the two rows would give false and the
// build would stop.
consteval bool EveryRowHasItsCategorysAliases() {
    for (std::size_t row = 0; row < std::size(kRowUnits); ++row) {
        // The address of the first unit identifies a table. Comparing unit names would be weaker,
        // because different categories share some, such as Liters in Volume and Volume (Dry).
        if (kRowUnits[row].data() != builtin::kCategories[row].units.data()) return false;
    }
    return true;
}
static_assert(EveryRowHasItsCategorysAliases());

} // namespace

// Rows outside the built-in ones, the user's own categories among them, have no aliases and get an
// empty span, so callers can loop over the result without a test. With the 35 rows above, row 34
// gives the dry volumes and row 35 gives nothing. The span points to static tables and stays valid
// while the program runs.
std::span<const UnitAlias> BuiltInUnitAliases(int row) {
    return row >= 0 && row < kBuiltInCategories ? kRows[row] : std::span<const UnitAlias>();
}

} // namespace ambrel
