// The symbols and singular forms of the built-in units. A symbol names one unit of its
// category; the same symbol may stand in several categories ("L" in Volume and Volume (Dry)),
// and the three-argument form of the command-line companion then asks for the category.
// Bytes: \xB2 superscript two, \xB3 superscript three, \xB5 micro sign, \xB0 degree sign,
// \xB7 middle dot, \xC5 A with ring, \xE9 e with acute. A literal is split after an escape
// that a hex digit follows.
#include "catalogue/unit_symbols.h"

#include <array>

#include "catalogue/builtin_unit_tables.h"
#include "catalogue/catalogue.h"

namespace ambrel {
namespace {

// An alias as the tables write it: the unit by its name in its category's table.
struct NamedAlias {
    // Must repeat the built-in table's spelling byte for byte, spaces included: "Centimeters/sec²
    // " ends in one, and without it SlotOf finds no match and the build stops.
    std::string_view unit;
    // Decides how MatchUnitName compares the text: a symbol byte for byte, a singular without
    // regard to letter case. It also decides whether UnitSearch looks inside the text or only at
    // its start.
    UnitAliasKind kind;
    // Must have no space at either end, because MatchUnitName trims the typed name but not this
    // text. It views a string literal, which lives as long as the program, so the finished tables
    // can keep the view.
    std::string_view text;
};

// Each accepted spelling needs its own entry, since letter case and superscripts count: "cm²" and
// "cm2" are two entries that lead to the same slot.
constexpr NamedAlias Symbol(std::string_view unit, std::string_view text) {
    return {unit, UnitAliasKind::Symbol, text};
}
// Written out rather than derived, because plurals are irregular ("Feet" and "foot", "Inches" and
// "inch") and may stand in front of a slash. A unit whose name is already singular needs none: the
// name comparison ignores letter case by itself.
constexpr NamedAlias Singular(std::string_view unit, std::string_view text) {
    return {unit, UnitAliasKind::Singular, text};
}

// The aliases of one category, their units turned into slots of its built-in table when the
// program compiles: a name the table does not hold stops the build here.
template <std::size_t N>
struct CategoryAliasTable {
    // Kept beside the aliases so that kRowUnits can show at compile time which category they were
    // resolved against.
    std::span<const BuiltInUnit> units;
    std::array<UnitAlias, N> aliases;
};

// Turns a name into the slot the catalogue uses. Being consteval, it runs only while compiling, so
// a misspelt name costs a build error and never a search at run time.
consteval int SlotOf(std::span<const BuiltInUnit> units, std::string_view name) {
    for (std::size_t index = 0; index < units.size(); ++index) {
        // Slot 0 holds the category's name, so the unit at index 0 of the built-in table is slot
        // 1.
        if (units[index].name == name) return static_cast<int>(index) + 1;
    }
    // A throw cannot be part of a constant expression, so reaching it makes the compiler reject
    // the table that asked.
    throw "an alias names a unit its category's table does not hold";
}

// Resolves a braced list of aliases against one category's units. N is deduced from the list, so
// adding or removing an alias needs no count to be updated; the order is kept, and a unit may
// appear as often as it has spellings.
template <std::size_t N>
consteval CategoryAliasTable<N> Aliases(std::span<const BuiltInUnit> units, const NamedAlias (&named)[N]) {
    CategoryAliasTable<N> table{units, {}};
    for (std::size_t k = 0; k < N; ++k) {
        table.aliases[k] = UnitAlias{SlotOf(units, named[k].unit), named[k].kind, named[k].text};
    }
    return table;
}

// The tables keep the symbols of one unit side by side.
// clang-format off
constexpr auto kAcceleration = Aliases(builtin::kAcceleration, {
    Symbol("Centimeters/sec\xB2 ", "cm/s\xB2"), Symbol("Centimeters/sec\xB2 ", "cm/s2"),
    Symbol("Feet/sec\xB2", "ft/s\xB2"),         Symbol("Feet/sec\xB2", "ft/s2"),
    Symbol("Free fall (g)", "g"),               Symbol("Free fall (g)", "gn"),
    Symbol("Galileo", "Gal"),
    Symbol("Inches/sec\xB2", "in/s\xB2"),       Symbol("Inches/sec\xB2", "in/s2"),
    Symbol("Kilometers/hour-sec", "km/h/s"),
    Symbol("Meters/sec\xB2", "m/s\xB2"),        Symbol("Meters/sec\xB2", "m/s2"),
    Symbol("Miles/hour-min", "mph/min"),
    Symbol("Miles/hour-sec", "mph/s"),
    Symbol("Yard/sec\xB2", "yd/s\xB2"),         Symbol("Yard/sec\xB2", "yd/s2"),
    Singular("Centimeters/sec\xB2 ", "centimeter/sec\xB2"),
    Singular("Feet/sec\xB2", "foot/sec\xB2"),
    Singular("Inches/sec\xB2", "inch/sec\xB2"),
    Singular("Kilometers/hour-sec", "kilometer/hour-sec"),
    Singular("Meters/sec\xB2", "meter/sec\xB2"),
    Singular("Miles/hour-min", "mile/hour-min"),
    Singular("Miles/hour-sec", "mile/hour-sec"),
});

// The quote marks and the degree sign have typed-out companions such as "arcmin" and "deg". The
// singulars "minute" and "second" stand in kTime as well; they do not clash, because MatchUnitName
// looks at one row.
constexpr auto kAngle = Aliases(builtin::kAngle, {
    Symbol("Degrees", "\xB0"),    Symbol("Degrees", "deg"),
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

// Only Square Degree has forms typed without the superscript. "arcmin2" is therefore no symbol for
// MatchUnitName, while the search finds it, as folding turns "arcmin²" into "arcmin2".
constexpr auto kAngleSolid = Aliases(builtin::kAngleSolid, {
    Symbol("Square Degree", "deg\xB2"), Symbol("Square Degree", "deg2"), Symbol("Square Degree", "sq deg"),
    Symbol("Square minute", "arcmin\xB2"),
    Symbol("Square second", "arcsec\xB2"),
    Symbol("Steradian", "sr"),
    Symbol("Sphere", "sp"),
    Singular("Spherical right angles", "spherical right angle"),
});

// The names are singular already, so symbols suffice. "rpm" and "rev/min" resolve to one slot, as
// do "rps" and "rev/s".
constexpr auto kAngularVelocity = Aliases(builtin::kAngularVelocity, {
    Symbol("Degree/day", "\xB0/d"),     Symbol("Degree/hour", "\xB0/h"),
    Symbol("Degree/min", "\xB0/min"),   Symbol("Degree/second", "\xB0/s"),
    Symbol("Degree/second", "deg/s"),
    Symbol("Radian/day", "rad/d"),      Symbol("Radian/hour", "rad/h"),
    Symbol("Radian/min", "rad/min"),    Symbol("Radian/second", "rad/s"),
    Symbol("Revolution/day", "rev/d"),  Symbol("Revolution/hour", "rev/h"),
    Symbol("Revolution/min", "rev/min"), Symbol("Revolution/min", "rpm"),
    Symbol("Revolution/second", "rev/s"), Symbol("Revolution/second", "rps"),
});

// Feet, inches, miles and yards get a third spelling with "sq", whose inner space counts: "sq ft"
// fits, "sqft" does not. Letter case counts too, so "D" is Darcy here while "d" is a day in kTime.
constexpr auto kArea = Aliases(builtin::kArea, {
    Symbol("Acres", "ac"),
    Symbol("Barn", "b"),
    Symbol("Centimeters\xB2", "cm\xB2"),  Symbol("Centimeters\xB2", "cm2"),
    Symbol("Darcy", "D"),
    Symbol("Feet\xB2", "ft\xB2"),         Symbol("Feet\xB2", "ft2"),  Symbol("Feet\xB2", "sq ft"),
    Symbol("Hectares", "ha"),
    Symbol("Inches\xB2", "in\xB2"),       Symbol("Inches\xB2", "in2"), Symbol("Inches\xB2", "sq in"),
    Symbol("Kilometers\xB2", "km\xB2"),   Symbol("Kilometers\xB2", "km2"),
    Symbol("Meters\xB2", "m\xB2"),        Symbol("Meters\xB2", "m2"),
    Symbol("Miles\xB2", "mi\xB2"),        Symbol("Miles\xB2", "mi2"),  Symbol("Miles\xB2", "sq mi"),
    Symbol("Millimeters\xB2", "mm\xB2"),  Symbol("Millimeters\xB2", "mm2"),
    Symbol("Yards\xB2", "yd\xB2"),        Symbol("Yards\xB2", "yd2"),  Symbol("Yards\xB2", "sq yd"),
    Singular("Acres", "acre"),
    Singular("Centimeters\xB2", "centimeter\xB2"),
    Singular("Feet\xB2", "foot\xB2"),
    Singular("Hectares", "hectare"),
    Singular("Inches\xB2", "inch\xB2"),
    Singular("Kilometers\xB2", "kilometer\xB2"),
    Singular("Meters\xB2", "meter\xB2"),
    Singular("Miles\xB2", "mile\xB2"),
    Singular("Millimeters\xB2", "millimeter\xB2"),
    Singular("Roods", "rood"),
    Singular("Square rods", "square rod"),
    Singular("Townships (US)", "township (US)"),
    Singular("Yards\xB2", "yard\xB2"),
});

// The micro sign and "F" are separate literals since F is a hex digit; written together they would
// form one escape too large for a char. "uF" serves text typed without the micro sign.
constexpr auto kCapacitance = Aliases(builtin::kCapacitance, {
    Symbol("Abfarad", "abF"),
    Symbol("Farad", "F"),
    Symbol("Microfarad", "\xB5" "F"), Symbol("Microfarad", "uF"),
    Symbol("Picofarad", "pF"),
    Symbol("Statfarad", "statF"),
});

// The middle dot is compared like any other byte, so "Ah" and "A·h" are both listed. "C" is
// Coulomb in this row and Celsius in kTemperature; the row decides.
constexpr auto kCharge = Aliases(builtin::kCharge, {
    Symbol("Abcoulomb", "abC"),
    Symbol("Ampere hour", "Ah"),    Symbol("Ampere hour", "A\xB7h"),
    Symbol("Ampere minute", "A\xB7min"),
    Symbol("Ampere second", "As"),  Symbol("Ampere second", "A\xB7s"),
    Symbol("Coulomb", "C"),
    Symbol("Franklin", "Fr"),
    Symbol("Statcoulomb", "statC"),
});

// "lb/ft³", "lb/gal" and "kg/L" also stand in kDensity. A search over both rows returns a hit for
// each, while a lookup by row sees one.
constexpr auto kConcentrationLiquid = Aliases(builtin::kConcentrationLiquid, {
    Symbol("Gram/liter", "g/L"),
    Symbol("Kilogram/liter", "kg/L"),
    Symbol("Milligram/liter", "mg/L"),
    Symbol("Part/million", "ppm"),
    Symbol("Pound/cubic foot", "lb/ft\xB3"), Symbol("Pound/cubic foot", "lb/ft3"),
    Symbol("Pound/gallon (US)", "lb/gal"),
});

// Typing "kmol" in the search finds the Kilomol units through these symbols alone: their names
// fold to "kilomol/...", which does not contain "kmol". "M" and "mM" are Mol/liter and
// Millimol/liter.
constexpr auto kConcentrationMolar = Aliases(builtin::kConcentrationMolar, {
    Symbol("Kilomol/centimeter\xB3", "kmol/cm\xB3"),
    Symbol("Kilomol/meter\xB3", "kmol/m\xB3"),
    Symbol("Kilomol/millimeter\xB3", "kmol/mm\xB3"),
    Symbol("Kilomol/liter", "kmol/L"),
    Symbol("Millimol/centimeter\xB3", "mmol/cm\xB3"),
    Symbol("Millimol/meter\xB3", "mmol/m\xB3"),
    Symbol("Millimol/millimeter\xB3", "mmol/mm\xB3"),
    Symbol("Millimol/liter", "mmol/L"), Symbol("Millimol/liter", "mM"),
    Symbol("Mol/centimeter\xB3", "mol/cm\xB3"),
    Symbol("Mol/meter\xB3", "mol/m\xB3"),
    Symbol("Mol/millimeter\xB3", "mol/mm\xB3"),
    Symbol("Mol/liter", "mol/L"),       Symbol("Mol/liter", "M"),
});

// Letter case carries the meaning here: "MS" is Megasiemens and "mS" Millisiemens. Compared
// without case, either text would fit both slots and found() would be false.
constexpr auto kConductance = Aliases(builtin::kConductance, {
    Symbol("Abmho", "abS"),
    Symbol("Kilosiemens", "kS"),
    Symbol("Megasiemens", "MS"),
    Symbol("Microsiemens", "\xB5" "S"), Symbol("Microsiemens", "uS"),
    Symbol("Millisiemens", "mS"),
    Symbol("Siemens", "S"),
    Symbol("Statmho", "statS"),
});

// In the search, "ma" reaches Milliampere, ranked as equal ignoring case; as a symbol
// MatchUnitName accepts "mA" only.
constexpr auto kCurrent = Aliases(builtin::kCurrent, {
    Symbol("Abampere", "abA"),
    Symbol("Ampere", "A"),
    Symbol("Gilbert", "Gi"),
    Symbol("Microampere", "\xB5" "A"), Symbol("Microampere", "uA"),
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

// Names that begin with a plural, such as Grams or Ounces, have a singular; those that begin with
// Pound or Slug need none. "gr/gal" is grains and "g/m³" grams, so the "gr" must not be shortened.
constexpr auto kDensity = Aliases(builtin::kDensity, {
    Symbol("Grains/gallon (US)", "gr/gal"),
    Symbol("Grams/centimeter\xB3", "g/cm\xB3"),  Symbol("Grams/centimeter\xB3", "g/cm3"),
    Symbol("Grams/meter\xB3", "g/m\xB3"),        Symbol("Grams/meter\xB3", "g/m3"),
    Symbol("Kilograms/meter\xB3", "kg/m\xB3"),   Symbol("Kilograms/meter\xB3", "kg/m3"),
    Symbol("Kilograms/liter", "kg/L"),
    Symbol("Milligrams/meter\xB3", "mg/m\xB3"),  Symbol("Milligrams/meter\xB3", "mg/m3"),
    Symbol("Ounces/gallon", "oz/gal"),
    Symbol("Pound/foot\xB3", "lb/ft\xB3"),       Symbol("Pound/foot\xB3", "lb/ft3"),
    Symbol("Pound/gallon (US)", "lb/gal"),
    Symbol("Pound/inch\xB3", "lb/in\xB3"),       Symbol("Pound/inch\xB3", "lb/in3"),
    Symbol("Pound/yard\xB3", "lb/yd\xB3"),       Symbol("Pound/yard\xB3", "lb/yd3"),
    Symbol("Slug/foot\xB3", "slug/ft\xB3"),
    Singular("Grains/gallon (US)", "grain/gallon (US)"),
    Singular("Grams/centimeter\xB3", "gram/centimeter\xB3"),
    Singular("Grams/meter\xB3", "gram/meter\xB3"),
    Singular("Kilograms/meter\xB3", "kilogram/meter\xB3"),
    Singular("Kilograms/liter", "kilogram/liter"),
    Singular("Milligrams/meter\xB3", "milligram/meter\xB3"),
    Singular("Ounces/gallon", "ounce/gallon"),
    Singular("Tons/yard\xB3", "ton/yard\xB3"),
});

// "Å" folds to "a", so the search gives it kWrittenAsTyped for "Å" and kEqualIgnoringCase for "å"
// or "a"; as a symbol in MatchUnitName it must be the capital. "m", "mi" and "mm" are kept apart
// there because the whole text has to fit.
constexpr auto kDistance = Aliases(builtin::kDistance, {
    Symbol("Angstrom", "\xC5"),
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
    Symbol("Micron", "\xB5m"),              Symbol("Micron", "um"),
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

// "BTU" and "Btu" are both listed because a symbol must fit in letter case. They name the unit
// marked (IT), as "cal" and "kcal" do. In "ft lbf" the inner space belongs to the symbol: trimming
// takes spaces from the ends only.
constexpr auto kEnergy = Aliases(builtin::kEnergy, {
    Symbol("BTU (IT)", "BTU"),             Symbol("BTU (IT)", "Btu"),
    Symbol("Calorie (IT)", "cal"),
    Symbol("Electron volt", "eV"),
    Symbol("Foot pound-force", "ft\xB7lbf"), Symbol("Foot pound-force", "ft lbf"),
    Symbol("Joules", "J"),
    Symbol("kilocalorie (IT)", "kcal"),
    Symbol("Kilojoule", "kJ"),
    Symbol("kilowatt hour", "kWh"),        Symbol("kilowatt hour", "kW\xB7h"),
    Symbol("Megajoule", "MJ"),
    Symbol("Therm (US)", "thm"),
    Symbol("Watt hour", "Wh"),             Symbol("Watt hour", "W\xB7h"),
    Symbol("Watt seconds", "Ws"),          Symbol("Watt seconds", "W\xB7s"),
    Singular("Joules", "joule"),
    Singular("Tons of TNT", "ton of TNT"),
    Singular("Watt seconds", "watt second"),
});

// "gpd", "gph", "gpm" and "gps" name the gallons without (UK); the UK units are reached by name or
// singular. A singular keeps the name's spacing, so "gallon/day(UK)" fits and "gallon/day (UK)"
// does not. Cubic symbols carry the superscript, and the search finds "m3/h" through folding.
constexpr auto kFlow = Aliases(builtin::kFlow, {
    Symbol("Centimeter\xB3/hour", "cm\xB3/h"), Symbol("Centimeter\xB3/min", "cm\xB3/min"),
    Symbol("Centimeter\xB3/sec", "cm\xB3/s"),
    Symbol("Feet\xB3/hour", "ft\xB3/h"),
    Symbol("Feet\xB3/min", "ft\xB3/min"),      Symbol("Feet\xB3/min", "cfm"),
    Symbol("Feet\xB3/sec", "ft\xB3/s"),        Symbol("Feet\xB3/sec", "cfs"),
    Symbol("Gallons/day", "gpd"),              Symbol("Gallons/hour", "gph"),
    Symbol("Gallons/min", "gpm"),              Symbol("Gallons/sec", "gps"),
    Symbol("Liters/day", "L/d"),               Symbol("Liters/hour", "L/h"),
    Symbol("Liters/min", "L/min"),             Symbol("Liters/sec", "L/s"),
    Symbol("Megaliter/day", "ML/d"),
    Symbol("Meter\xB3/day", "m\xB3/d"),        Symbol("Meter\xB3/hour", "m\xB3/h"),
    Symbol("Meter\xB3/min", "m\xB3/min"),      Symbol("Meter\xB3/sec", "m\xB3/s"),
    Symbol("Million US GPD", "MGD"),
    Symbol("ml/hour", "mL/h"),
    Symbol("ml/sec", "mL/s"),
    Symbol("Yards\xB3/hour", "yd\xB3/h"),      Symbol("Yards\xB3/min", "yd\xB3/min"),
    Symbol("Yards\xB3/sec", "yd\xB3/s"),
    Singular("Feet\xB3/hour", "foot\xB3/hour"), Singular("Feet\xB3/min", "foot\xB3/min"),
    Singular("Feet\xB3/sec", "foot\xB3/sec"),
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
    Singular("Yards\xB3/hour", "yard\xB3/hour"), Singular("Yards\xB3/min", "yard\xB3/min"),
    Singular("Yards\xB3/sec", "yard\xB3/sec"),
});

// "pdl" is listed although the name contains it, because MatchUnitName compares whole names:
// "Poundal (pdl)" does not equal "pdl". Kips has a singular and no symbol.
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

// "lm/ft²" and "fc" lead to one slot. "ph" in small letters is Phot; kInductance has "pH" for
// Picohenry and "PH" for Petahenry, so the row and the letter case both matter.
constexpr auto kIllumination = Aliases(builtin::kIllumination, {
    Symbol("Lumen/centimeter\xB2", "lm/cm\xB2"),
    Symbol("Lumen/foot\xB2", "lm/ft\xB2"), Symbol("Lumen/foot\xB2", "fc"),
    Symbol("Lumen/meter\xB2", "lm/m\xB2"),
    Symbol("Lux", "lx"),
    Symbol("Nox", "nx"),
    Symbol("Phot", "ph"),
});

// Only letter case separates "PH" from "pH" and "MH" from "mH". The search finds both henries for
// "pH" but ranks Picohenry as kWrittenAsTyped and Petahenry as kEqualIgnoringCase, so the exact
// one leads.
constexpr auto kInductance = Aliases(builtin::kInductance, {
    Symbol("Abhenry", "abH"),     Symbol("Attohenry", "aH"),   Symbol("Centihenry", "cH"),
    Symbol("Decihenry", "dH"),    Symbol("Dekahenry", "daH"),  Symbol("Exahenry", "EH"),
    Symbol("Femtohenry", "fH"),   Symbol("Gigahenry", "GH"),   Symbol("Hectohenry", "hH"),
    Symbol("Henry", "H"),         Symbol("Kilohenry", "kH"),   Symbol("Megahenry", "MH"),
    Symbol("Microhenry", "\xB5H"), Symbol("Microhenry", "uH"), Symbol("Millihenry", "mH"),
    Symbol("Nanohenry", "nH"),    Symbol("Petahenry", "PH"),   Symbol("Picohenry", "pH"),
    Symbol("Stathenry", "statH"), Symbol("Terahenry", "TH"),
});

// "t" is the metric ton; Tons and Tons(long) have singulars only. A singular must fit as a whole:
// "ton" leads to Tons alone, and the others need their bracket, as in "ton(long)".
constexpr auto kMass = Aliases(builtin::kMass, {
    Symbol("Carats", "ct"),
    Symbol("Grains", "gr"),
    Symbol("Grams", "g"),
    Symbol("Kilograms", "kg"),
    Symbol("Micrograms", "\xB5g"),   Symbol("Micrograms", "ug"), Symbol("Micrograms", "mcg"),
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

// Some unit names start with a capital and some with a small letter, such as "Kilojoule/minute"
// and "kilojoule/hour"; SlotOf needs them exactly so. "MW" and "mW", like "PW" and "pW", differ by
// letter case alone.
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
    Symbol("Microwatt", "\xB5W"),  Symbol("Microwatt", "uW"),
    Symbol("Milliwatt", "mW"),
    Symbol("Nanowatt", "nW"),
    Symbol("Petawatt", "PW"),
    Symbol("Pferdest\xE4rke (ps)", "PS"),
    Symbol("Picowatt", "pW"),
    Symbol("Terawatt", "TW"),
    Symbol("Ton (refrigeration)", "TR"),
    Symbol("Watt", "W"),
});

// Bars has "bar" as symbol and as singular, which is no duplicate: "bar" fits the symbol, while
// "BAR" misses it and is caught by the singular, which ignores letter case. "Torr" and "torr" work
// the same way.
constexpr auto kPressure = Aliases(builtin::kPressure, {
    Symbol("Atmospheres", "atm"),
    Symbol("Bars", "bar"),
    Symbol("Centimeters of Mercury", "cmHg"),
    Symbol("Dynes/centimeter\xB2", "dyn/cm\xB2"),
    Symbol("Hectopascal", "hPa"),
    Symbol("Inches of Mercury", "inHg"),
    Symbol("Kilograms/centimeter\xB2", "kgf/cm\xB2"), Symbol("Kilograms/centimeter\xB2", "kg/cm\xB2"),
    Symbol("Kilograms/meter\xB2", "kgf/m\xB2"),
    Symbol("Kilopascals", "kPa"),
    Symbol("Megapascals", "MPa"),
    Symbol("Microbars", "\xB5" "bar"),               Symbol("Microbars", "ubar"),
    Symbol("Millibars", "mbar"),
    Symbol("Millimeters of Mercury", "mmHg"),
    Symbol("Newton/meter\xB2", "N/m\xB2"),
    Symbol("Newton/mm\xB2", "N/mm\xB2"),
    Symbol("Pascals", "Pa"),
    Symbol("Pounds/foot\xB2", "psf"),               Symbol("Pounds/foot\xB2", "lb/ft\xB2"),
    Symbol("Pounds/inch\xB2", "lb/in\xB2"),
    Symbol("Torrs", "Torr"),
    Singular("Atmospheres", "atmosphere"),
    Singular("Bars", "bar"),
    Singular("Centimeters of Mercury", "centimeter of mercury"),
    Singular("Dynes/centimeter\xB2", "dyne/centimeter\xB2"),
    Singular("Inches of Mercury", "inch of mercury"),
    Singular("Kilograms/centimeter\xB2", "kilogram/centimeter\xB2"),
    Singular("Kilograms/meter\xB2", "kilogram/meter\xB2"),
    Singular("Kilopascals", "kilopascal"),
    Singular("Megapascals", "megapascal"),
    Singular("Microbars", "microbar"),
    Singular("Millibars", "millibar"),
    Singular("Millimeters of Mercury", "millimeter of mercury"),
    Singular("Pascals", "pascal"),
    Singular("Pounds/foot\xB2", "pound/foot\xB2"),
    Singular("Pounds/inch\xB2", "pound/inch\xB2"),
    Singular("Tons/foot\xB2", "ton/foot\xB2"),
    Singular("Tons/inch\xB2", "ton/inch\xB2"),
    Singular("Torrs", "torr"),
});

// "rd/s" is Rad/second; "rad/s" is a symbol of Radian/second in kAngularVelocity. "MGy/s" and
// "mGy/s", like "PGy/s" and "pGy/s", are told apart by the first letter's case.
constexpr auto kRadiation = Aliases(builtin::kRadiation, {
    Symbol("Attogray/second", "aGy/s"),  Symbol("Centigray/second", "cGy/s"),
    Symbol("Decigray/second", "dGy/s"),  Symbol("Dekagray/second", "daGy/s"),
    Symbol("Exagray/second", "EGy/s"),   Symbol("Femtogray/second", "fGy/s"),
    Symbol("Gigagray/second", "GGy/s"),  Symbol("Gray/second", "Gy/s"),
    Symbol("Hectogray/second", "hGy/s"), Symbol("Joule/kilogram/second", "J/kg/s"),
    Symbol("Kilogray/second", "kGy/s"),  Symbol("Megagray/second", "MGy/s"),
    Symbol("Microgray/second", "\xB5Gy/s"), Symbol("Microgray/second", "uGy/s"),
    Symbol("Milligray/second", "mGy/s"), Symbol("Nanogray/second", "nGy/s"),
    Symbol("Petagray/second", "PGy/s"),  Symbol("Picogray/second", "pGy/s"),
    Symbol("Rad/second", "rd/s"),        Symbol("Teragray/second", "TGy/s"),
});

// C is a hex digit, so the micro sign stands in a literal of its own. "R" is Roentgen in this row
// and Rankine in kTemperature.
constexpr auto kRadiationExposure = Aliases(builtin::kRadiationExposure, {
    Symbol("Coulomb/kilogram", "C/kg"),
    Symbol("Microcoulomb/kilogram", "\xB5" "C/kg"), Symbol("Microcoulomb/kilogram", "uC/kg"),
    Symbol("Millicoulomb/kilogram", "mC/kg"),
    Symbol("Millirem", "mrem"),
    Symbol("Roentgen", "R"),
    Symbol("Sievert", "Sv"),
});

// Letter case decides between "M" (Mega) and "m" (Milli), "P" (Peta) and "p" (Pico). Within this
// row, searching "m" puts Milli first as typed, then Mega as equal ignoring case, then Micro,
// whose name starts with it.
constexpr auto kSIPrefix = Aliases(builtin::kSIPrefix, {
    Symbol("Peta", "P"),  Symbol("Tera", "T"),  Symbol("Giga", "G"),  Symbol("Mega", "M"),
    Symbol("Kilo", "k"),  Symbol("Hecto", "h"), Symbol("Deca", "da"), Symbol("Deci", "d"),
    Symbol("Centi", "c"), Symbol("Milli", "m"), Symbol("Micro", "\xB5"), Symbol("Micro", "u"),
    Symbol("Nano", "n"),  Symbol("Pico", "p"),  Symbol("Femto", "f"),
});

// A force carries its f, as in "gf/cm" and "lbf/in", and a mass does not, as in "g/s²". Dynes,
// Ergs and Joules start with a plural and so have singulars.
constexpr auto kSurfaceTension = Aliases(builtin::kSurfaceTension, {
    Symbol("Dynes/centimeter", "dyn/cm"),
    Symbol("Ergs/centimeter\xB2", "erg/cm\xB2"),
    Symbol("Ergs/millimeter\xB2", "erg/mm\xB2"),
    Symbol("Gram force/centimeter", "gf/cm"),
    Symbol("Gram/second\xB2", "g/s\xB2"),
    Symbol("Joules/meter\xB2", "J/m\xB2"),
    Symbol("Kilogram/second\xB2", "kg/s\xB2"),
    Symbol("Pound force/feet", "lbf/ft"),
    Symbol("Pound force/inch", "lbf/in"),
    Symbol("Poundal/inch", "pdl/in"),
    Symbol("Newton/meter", "N/m"),
    Singular("Dynes/centimeter", "dyne/centimeter"),
    Singular("Ergs/centimeter\xB2", "erg/centimeter\xB2"),
    Singular("Ergs/millimeter\xB2", "erg/millimeter\xB2"),
    Singular("Joules/meter\xB2", "joule/meter\xB2"),
});

// Aliases only pick a slot, so they work here although this category converts by formula. "°Ré"
// and "°Re" both fold to "°re". Searching "°R" therefore lists Rankine as typed and Reaumur behind
// it, as a symbol that starts with the text.
constexpr auto kTemperature = Aliases(builtin::kTemperature, {
    Symbol("Celsius", "\xB0" "C"),    Symbol("Celsius", "C"),
    Symbol("Fahrenheit", "\xB0" "F"), Symbol("Fahrenheit", "F"),
    Symbol("Kelvin", "K"),
    Symbol("Rankine", "\xB0R"),       Symbol("Rankine", "R"),
    Symbol("Reaumur", "\xB0R\xE9"),   Symbol("Reaumur", "\xB0Re"),
});

// One alias is enough for a table, N being 1 here. The category needs its entry in kRows in any
// case, so that the rows after it keep their numbers.
constexpr auto kThermalConductance = Aliases(builtin::kThermalConductanceBuildings, {
    Symbol("R-value (metric)", "RSI"),
});

// A bare "m" is no symbol here; minutes, months and milliseconds are "min", "mo" and "ms". "month"
// alone does not fit the singular "month(30 days)" in MatchUnitName, but the search finds it as
// the start of the name.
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

// Folding leaves the middle dot as it is, so even the search tells "N·m" from "N m", and each has
// its own entry. The dot is split from "cm" and "ft", whose first letters are hex digits, but not
// from "m" or "in".
constexpr auto kTorque = Aliases(builtin::kTorque, {
    Symbol("Dyne centimeter", "dyn\xB7" "cm"),    Symbol("Dyne centimeter", "dyn cm"),
    Symbol("kilogram-force meter", "kgf\xB7m"),   Symbol("kilogram-force meter", "kgf m"),
    Symbol("Millinewton meter", "mN\xB7m"),       Symbol("Millinewton meter", "mN m"),
    Symbol("Newton meter", "N\xB7m"),             Symbol("Newton meter", "N m"),
    Symbol("Newton meter", "Nm"),
    Symbol("Ounce-force inch", "ozf\xB7in"),      Symbol("Ounce-force inch", "ozf in"),
    Symbol("Pound-force foot", "lbf\xB7" "ft"),   Symbol("Pound-force foot", "lbf ft"),
    Symbol("Pound-force inch", "lbf\xB7in"),      Symbol("Pound-force inch", "lbf in"),
});

// "m/h" is Meters/hour and "mph" Miles/hour, which also answers to "mi/h". The singulars of
// compound names change only the word before the slash, as in "foot/sec" for "Feet/sec".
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

// The brackets in "g/(cm·s)" are part of the symbol, so "g/cm·s" does not fit. The pascal units
// also have a form with a space instead of the dot. "P" is Poise and "Pl" Poiseuille;
// MatchUnitName compares the whole symbol, so "P" does not fit both.
constexpr auto kViscosityDynamic = Aliases(builtin::kViscosityDynamic, {
    Symbol("Centipoise", "cP"),
    Symbol("Decipoise", "dP"),
    Symbol("Dyne sec/cm\xB2", "dyn\xB7s/cm\xB2"),
    Symbol("Gram force sec/cm\xB2", "gf\xB7s/cm\xB2"),
    Symbol("Gram/cm sec", "g/(cm\xB7s)"),
    Symbol("Kilogram force sec/m\xB2", "kgf\xB7s/m\xB2"),
    Symbol("Kilogram/meter hour", "kg/(m\xB7h)"),
    Symbol("Kilogram/m sec", "kg/(m\xB7s)"),
    Symbol("Millipascal sec", "mPa\xB7s"),           Symbol("Millipascal sec", "mPa s"),
    Symbol("Millipoise", "mP"),
    Symbol("Newton sec/meter\xB2", "N\xB7s/m\xB2"),
    Symbol("Pascal second", "Pa\xB7s"),              Symbol("Pascal second", "Pa s"),
    Symbol("Poise", "P"),
    Symbol("Poiseuille", "Pl"),
    Symbol("Pound force sec/feet\xB2", "lbf\xB7s/ft\xB2"),
    Symbol("Pound force sec/inch\xB2", "lbf\xB7s/in\xB2"),
    Symbol("Pound/foot hour", "lb/(ft\xB7h)"),
    Symbol("Pound/foot sec", "lb/(ft\xB7s)"),
    Symbol("Poundal hour/feet\xB2", "pdl\xB7h/ft\xB2"),
    Symbol("Poundal sec/feet\xB2", "pdl\xB7s/ft\xB2"),
    Symbol("Slug/foot sec", "slug/(ft\xB7s)"),
});

// "St" is Stokes here and "st" is Stones in kMass. A search over both rows finds either from one
// text and ranks the one typed in its own letter case first.
constexpr auto kViscosityKinematic = Aliases(builtin::kViscosityKinematic, {
    Symbol("Centistokes", "cSt"),
    Symbol("Meter\xB2/second", "m\xB2/s"),
    Symbol("Foot\xB2/second", "ft\xB2/s"),
    Symbol("Stokes", "St"),
});

// "gal" and "fl oz" name the units without (UK); the UK ones take "imp" in front. Plain "oz" is
// not listed here and belongs to Ounces in kMass. "mL" and "ml" are separate entries because
// letter case counts.
constexpr auto kVolume = Aliases(builtin::kVolume, {
    Symbol("Barrel (oil)", "bbl"),
    Symbol("Centimeters\xB3", "cm\xB3"), Symbol("Centimeters\xB3", "cm3"), Symbol("Centimeters\xB3", "cc"),
    Symbol("Feet\xB3", "ft\xB3"),        Symbol("Feet\xB3", "ft3"),
    Symbol("Gallons", "gal"),
    Symbol("Gallons (UK)", "imp gal"),
    Symbol("Inches\xB3", "in\xB3"),      Symbol("Inches\xB3", "in3"),
    Symbol("Liters", "L"),               Symbol("Liters", "l"),
    Symbol("Meter\xB3", "m\xB3"),        Symbol("Meter\xB3", "m3"),
    Symbol("Milliliters", "mL"),         Symbol("Milliliters", "ml"),
    Symbol("Ounces", "fl oz"),
    Symbol("Ounces (UK)", "imp fl oz"),
    Symbol("Pints", "pt"),
    Symbol("Quarts", "qt"),
    Symbol("Tablespoons", "tbsp"),
    Symbol("Teaspoons", "tsp"),
    Symbol("Yard\xB3", "yd\xB3"),        Symbol("Yard\xB3", "yd3"),
    Singular("Centimeters\xB3", "centimeter\xB3"),
    Singular("Cups", "cup"),
    Singular("Feet\xB3", "foot\xB3"),
    Singular("Gallons", "gallon"),
    Singular("Gallons (UK)", "gallon (UK)"),
    Singular("Inches\xB3", "inch\xB3"),
    Singular("Liters", "liter"),
    Singular("Milliliters", "milliliter"),
    Singular("Ounces", "ounce"),
    Singular("Ounces (UK)", "ounce (UK)"),
    Singular("Pints", "pint"),
    Singular("Quarts", "quart"),
    Singular("Tablespoons", "tablespoon"),
    Singular("Teaspoons", "teaspoon"),
});

// Pints and Quarts share their names with kVolume but not their symbols: "dry pt" here, "pt"
// there. As the search matches a symbol only from its start, "pt" does not find "dry pt".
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
// Must list the tables in the same order as kRows: the check below compares these units, not the
// aliases, with the category table, so both lists have to change together.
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
// BuiltInUnitAliases indexes kRows up to kBuiltInCategories - 1, so a shorter list must not
// compile.
static_assert(std::size(kRows) == kBuiltInCategories && std::size(kRowUnits) == kBuiltInCategories);

// Compares where the tables lie, not what they contain. A row swapped in kRowUnits gives a
// different address and stops the build.
consteval bool EveryRowHasItsCategorysAliases() {
    for (std::size_t row = 0; row < std::size(kRowUnits); ++row) {
        if (kRowUnits[row].data() != builtin::kCategories[row].units.data()) return false;
    }
    return true;
}
static_assert(EveryRowHasItsCategorysAliases());

} // namespace

// The spans view tables that exist for the whole program, so a caller may keep one. Their slots
// stay right when custom units are present, since those are appended after the built-in ones.
std::span<const UnitAlias> BuiltInUnitAliases(int row) {
    // Custom rows 35..39 and numbers outside the table give an empty span, so callers can loop
    // without a check; row 34 is the last with aliases. RowOrFirst would instead lend row 0's
    // aliases to a row number outside the table.
    return row >= 0 && row < kBuiltInCategories ? kRows[row] : std::span<const UnitAlias>();
}

} // namespace ambrel
