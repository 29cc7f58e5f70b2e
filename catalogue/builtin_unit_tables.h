// The built-in content of the catalogue: the 35 categories in row order, each with
// its units in slot order and the factor of each unit (how many of the category's
// base units one of it is worth). Factors are written as the exact decimals the
// results are expected to agree with; never recompute them from unit definitions.
// Names are UTF-8, written as their characters; each of them is one Windows-1252 can
// hold, so the settings file stores it. The two formula categories carry factor 0.
#pragma once

#include <iterator>

#include "catalogue/builtin_units.h"
#include "catalogue/catalogue.h"

// The tables themselves: the catalogue fills its rows from them, and the unit symbols name
// their units through them.
namespace ambrel::builtin {

// One unit a line, as the tables are read and checked.
// clang-format off

inline constexpr BuiltInUnit kAcceleration[] = {
    {"Centimeters/sec² ", 1.0},
    {"Feet/sec²", 30.48},
    {"Free fall (g)", 980.665},
    {"Galileo", 1.0},
    {"Inches/sec²", 2.54},
    {"Kilometers/hour-sec", 27.77778},
    {"Meters/sec²", 100.0},
    {"Miles/hour-min", 0.7450666666666667},
    {"Miles/hour-sec", 44.704},
    {"Yard/sec²", 91.44},
};

// The base is one full turn, shared by Circles, Revolutions and Turns. Degrees is 1/360 of it, so
// 90 degrees are 90 × 0.002777777777777778 = 0.25, the factor of Quadrants and Right angle. The
// position of an entry fixes its slot, so Sign stays ahead of Sextants.
inline constexpr BuiltInUnit kAngle[] = {
    {"Circles", 1.0},
    {"Degrees", 0.002777777777777778},
    {"Gon", 0.0025},
    {"Grades", 0.0025},
    {"Mil", 0.00015625},
    {"Minutes", 4.6296296296296294e-5},
    {"Octants", 0.125},
    {"Point", 0.03125},
    {"Quadrants", 0.25},
    {"Radians", 0.1591549},
    {"Revolutions", 1.0},
    {"Right angle", 0.25},
    {"Seconds", 7.716049382716049e-7},
    {"Sign", 0.08333333333333333},
    {"Sextants", 0.16666666666666666},
    {"Turns", 1.0},
};

// The base is the second entry, Square Degree; a base unit need not come first. The larger units
// hang together: Sphere is two Hemispheres (2 × 20626.480625 = 41252.96125) or eight Spherical
// right angles. Square minute is 1/3600, since 60 minutes to the degree are squared.
inline constexpr BuiltInUnit kAngleSolid[] = {
    {"Hemisphere", 20626.480625},
    {"Square Degree", 1.0},
    {"Square minute", 0.0002777777777777778},
    {"Square second", 7.71604938271605e-8},
    {"Steradian", 3282.806},
    {"Sphere", 41252.96125},
    {"Spherical right angles", 5156.62015625},
};

// The base is Radian/day, so a shorter time gives a larger factor: 24 for an hour, 1440 for a
// minute, 86400 for a second. One Radian/second is therefore 86400 / 1440 = 60 Radian/min.
inline constexpr BuiltInUnit kAngularVelocity[] = {
    {"Degree/day", 0.0174532925391},
    {"Degree/hour", 0.41887902},
    {"Degree/min", 25.13274119999},
    {"Degree/second", 1507.964472},
    {"Radian/day", 1.0},
    {"Radian/hour", 24.0},
    {"Radian/min", 1440.0},
    {"Radian/second", 86400.0},
    {"Revolution/day", 6.283185314},
    {"Revolution/hour", 150.7964472},
    {"Revolution/min", 9047.786831999},
    {"Revolution/second", 542867.20992},
};

// The base is the acre. Square rods and Square perch are the same size, 1/160 acre, and must keep
// equal factors. Townships (US) is 36 Sections: 36 × 640 = 23040.
inline constexpr BuiltInUnit kArea[] = {
    {"Acres", 1.0},
    {"Barn", 2.4710538147e-32},
    {"Centimeters²", 2.47104393e-8},
    {"Darcy", 2.43874058525e-16},
    {"Feet²", 2.2956749e-5},
    {"Hectares", 2.4710439},
    {"Inches²", 1.594218702e-7},
    {"Kilometers²", 247.104393},
    {"Meters²", 0.000247104393},
    {"Miles²", 639.99744},
    {"Millimeters²", 2.47104393e-10},
    {"Roods", 0.25},
    {"Section", 640.0},
    {"Square rods", 0.00625},
    {"Square perch", 0.00625},
    {"Sulung", 200.0},
    {"Townships (US)", 23040.0},
    {"Yards²", 0.0002066107438},
};

// Farad is 1e-9 of the base, so the prefixed units multiply their prefix by it: Microfarad is 1e-6
// × 1e-9 = 1e-15. EMU of capacitance repeats Abfarad, and ESU of capacitance repeats Statfarad;
// change such a pair together.
inline constexpr BuiltInUnit kCapacitance[] = {
    {"Abfarad", 1.0},
    {"EMU of capacitance", 1.0},
    {"ESU of capacitance", 1.11265e-21},
    {"Farad", 1e-9},
    {"Microfarad", 1e-15},
    {"Picofarad", 1e-21},
    {"Statfarad", 1.11265e-21},
};

// The base is Abcoulomb, worth ten coulombs, hence 0.1 for Coulomb and Ampere second. The longer
// times scale from that: Ampere minute is 60 × 0.1 = 6, Ampere hour 3600 × 0.1 = 360.
inline constexpr BuiltInUnit kCharge[] = {
    {"Abcoulomb", 1.0},
    {"Ampere hour", 360.0},
    {"Ampere minute", 6.0},
    {"Ampere second", 0.1},
    {"Coulomb", 0.1},
    {"Faraday", 9648.7},
    {"Franklin", 3.33564e-11},
    {"Statcoulomb", 3.33564e-11},
};

// The base is one grain in a UK gallon. The pound holds 7000 grains, which is where the
// 6999.99982938 of Pound/gallon (UK) comes from, give or take rounding. The US gallon is smaller,
// so the same weight in it gives a larger factor.
inline constexpr BuiltInUnit kConcentrationLiquid[] = {
    {"Grain/gallon (UK)", 1.0},
    {"Grain/gallon (US)", 1.20094992521},
    {"Gram/liter", 70.15688929},
    {"Kilogram/liter", 70156.88929},
    {"Milligram/liter", 0.07015688929},
    {"Part/million", 0.0700768402793},
    {"Pound/cubic foot", 1123.80557189},
    {"Pound/gallon (UK)", 6999.99982938},
    {"Pound/gallon (US)", 8406.64985062},
    {"Pound/million UK gallon", 0.006999999998},
    {"Pound/million US gallon", 0.00840664947395},
};

// Each factor combines the step in amount with the step in volume. Mol/liter is a thousandth of a
// kilomol in 1000 cm³, so 0.001 / 1000 = 1e-6. For Mol/millimeter³ the two steps cancel, which is
// why it is 1.0 like the base.
inline constexpr BuiltInUnit kConcentrationMolar[] = {
    {"Kilomol/centimeter³", 1.0},
    {"Kilomol/meter³", 1e-6},
    {"Kilomol/millimeter³", 1000.0},
    {"Kilomol/liter", 0.001},
    {"Millimol/centimeter³", 1e-6},
    {"Millimol/meter³", 1e-12},
    {"Millimol/millimeter³", 0.001},
    {"Millimol/liter", 1e-9},
    {"Mol/centimeter³", 0.001},
    {"Mol/meter³", 1e-9},
    {"Mol/millimeter³", 1.0},
    {"Mol/liter", 1e-6},
};

// Mho and Siemens are two names for one unit and both carry 1e-9. Megasiemens is 1e6 × 1e-9 =
// 0.001, and Micromho, Gemmho and Microsiemens agree on 1e-15.
inline constexpr BuiltInUnit kConductance[] = {
    {"Abmho", 1.0},
    {"Gemmho", 1e-15},
    {"Kilosiemens", 1e-6},
    {"Megasiemens", 0.001},
    {"Mho", 1e-9},
    {"Micromho", 1e-15},
    {"Microsiemens", 1e-15},
    {"Millisiemens", 1e-12},
    {"Siemens", 1e-9},
    {"Statmho", 1.1123470522803115e-21},
};

// The base is Abampere, ten amperes. 2500 Milliampere are 2500 × 0.0001 = 0.25 of the base, and
// 0.25 / 0.1 gives 2.5 Ampere.
inline constexpr BuiltInUnit kCurrent[] = {
    {"Abampere", 1.0},
    {"Ampere", 0.1},
    {"EMU of current", 1.0},
    {"ESU of current", 3.3356e-11},
    {"Gilbert", 0.07957747},
    {"Microampere", 1e-7},
    {"Milliampere", 0.0001},
    {"Statampere", 3.33564e-11},
};

// The base is one bit and prefixes step by 1024, not 1000: Kilobytes is 8 × 1024 = 8192. All
// factors are powers of two, which a double holds exactly, up to 2^73 for Zettabyte. Keep the
// \".0\" on the large ones: without it the Zettabyte figure would be an integer literal too big
// for a 64-bit type.
inline constexpr BuiltInUnit kData[] = {
    {"bits", 1.0},
    {"bytes", 8.0},
    {"Kilobits", 1024.0},
    {"Kilobytes", 8192.0},
    {"Megabits", 1048576.0},
    {"Megabytes", 8388608.0},
    {"Gigabits", 1073741824.0},
    {"Gigabytes", 8589934592.0},
    {"Terabits", 1099511627776.0},
    {"Terabytes", 8796093022208.0},
    {"Petabits", 1125899906842624.0},
    {"Petabytes", 9007199254740992.0},
    {"exabits", 1152921504606846976.0},
    {"exabytes", 9223372036854775808.0},
    {"nibble", 4.0},
    {"Zettabyte", 9444732965739290427392.0},
};

// The base is Grams/centimeter³, equal to Kilograms/liter. Ounces/gallon names no country but
// follows the US gallon: 0.1198264 / 16 is about 0.00748915. Tons/yard³ is the ton of 2000 pounds:
// 2000 × 0.0005932764 is about 1.18655.
inline constexpr BuiltInUnit kDensity[] = {
    {"Grains/gallon (US)", 1.711806e-5},
    {"Grams/centimeter³", 1.0},
    {"Grams/meter³", 1e-6},
    {"Kilograms/meter³", 0.001},
    {"Kilograms/liter", 1.0},
    {"Milligrams/meter³", 1e-9},
    {"Ounces/gallon", 0.007489151707},
    {"Pound/foot³", 0.01601846337},
    {"Pound/gallon (UK)", 0.09977637},
    {"Pound/gallon (US)", 0.1198264},
    {"Pound/inch³", 27.67990471},
    {"Pound/yard³", 0.0005932764},
    {"Slug/foot³", 0.5153788},
    {"Tons/yard³", 1.186552843},
};

// The base is the centimeter. The imperial lengths build on the inch of 2.54: Feet is 12 × 2.54 =
// 30.48 and Miles 5280 × 30.48 = 160934.4. The factors run from 1.6e-33 to about 3e18, a span that
// needs a floating-point type.
inline constexpr BuiltInUnit kDistance[] = {
    {"Angstrom", 1e-8},
    {"Astronomical Unit (AU)", 14959790000000.0},
    {"Centimeters", 1.0},
    {"Decimeters", 10.0},
    {"Feet", 30.48},
    {"Fermi", 1e-13},
    {"Furlongs", 20116.8},
    {"Hectometers", 10000.0},
    {"Inches", 2.54},
    {"Kilometers", 100000.0},
    {"Light years", 9.460528405e17},
    {"Meters", 100.0},
    {"Micron", 0.0001},
    {"Miles", 160934.4},
    {"Millimeters", 0.1},
    {"Nautical miles", 185200.0},
    {"Parsecs", 3.085678186e18},
    {"Planck", 1.6e-33},
    {"Yards", 91.44},
};

// The base is the joule, which Watt seconds equals. The BTU and calorie entries differ only by
// their definition or reference temperature, so the bracket is part of the unit: 1 BTU (IT) is
// 1055.056 / 4.1868, about 251.996 Calorie (IT), and another calorie gives another result.
inline constexpr BuiltInUnit kEnergy[] = {
    {"BTU (IT)", 1055.056},
    {"BTU (th)", 1054.35},
    {"BTU (mean)", 1055.87},
    {"BTU (39 º F)", 1059.67},
    {"BTU (59 º F)", 1054.8},
    {"Calorie (IT)", 4.1868},
    {"Calorie (th)", 4.184},
    {"Calorie (mean)", 4.19002},
    {"Calorie (15 º C)", 4.1858},
    {"Calorie (20 º C)", 4.1819},
    {"Electron volt", 1.602177e-19},
    {"Erg", 1e-7},
    {"Foot poundal", 0.04214011},
    {"Foot pound-force", 1.355817},
    {"Joules", 1.0},
    {"kilocalorie (IT)", 4186.8},
    {"kilocalorie (th)", 4184.0},
    {"kilocalorie (mean)", 4190.02},
    {"Kilojoule", 1000.0},
    {"kilowatt hour", 3600000.0},
    {"Megajoule", 1000000.0},
    {"Quad", 1.055056e18},
    {"Therm (EC)", 105506000.0},
    {"Therm (US)", 105480400.0},
    {"Tons of TNT", 4184000000.0},
    {"Watt hour", 3600.0},
    {"Watt seconds", 1.0},
};

// The base is one cm³ an hour, the same as ml/hour. A rate per minute is 60 times the hourly one,
// per second 3600 times, per day 1/24: Liters/day is 1000 / 24 = 41.66666667. Gallons and Ounces
// without \"(UK)\" are the US measures. \"Gallons/day(UK)\" has no space before its bracket, and
// names are looked up byte for byte.
inline constexpr BuiltInUnit kFlow[] = {
    {"Centimeter³/hour", 1.0},
    {"Centimeter³/min", 60.0},
    {"Centimeter³/sec", 3600.0},
    {"Feet³/hour", 28316.84659},
    {"Feet³/min", 1699010.796},
    {"Feet³/sec", 101940647.7},
    {"Gallons/day(UK)", 189.4205},
    {"Gallons/hour (UK)", 4546.092},
    {"Gallons/min (UK)", 272765.52},
    {"Gallons/sec (UK)", 16365931.2},
    {"Gallons/day", 157.725491},
    {"Gallons/hour", 3785.411784},
    {"Gallons/min", 227124.707},
    {"Gallons/sec", 13627482.42},
    {"Liters/day", 41.66666667},
    {"Liters/hour", 1000.0},
    {"Liters/min", 60000.0},
    {"Liters/sec", 3600000.0},
    {"Megaliter/day", 41666666.67},
    {"Meter³/day", 41666.66667},
    {"Meter³/hour", 1000000.0},
    {"Meter³/min", 60000000.0},
    {"Meter³/sec", 3600000000.0},
    {"Million US GPD", 157725000.0},
    {"ml/hour", 1.0},
    {"ml/min", 60.0},
    {"ml/sec", 3600.0},
    {"Ounces/hour (UK)", 28.413075},
    {"Ounces/min (UK)", 1704.7845},
    {"Ounces/sec (UK)", 102287.07},
    {"Ounces/hour", 29.57352956},
    {"Ounces/min", 1774.411774},
    {"Ounces/sec", 106464.7064},
    {"Yards³/hour", 764554.858},
    {"Yards³/min", 45873291.48},
    {"Yards³/sec", 2752397489.0},
};

// The base is the dyne, 1/100000 newton. An energy over a length is a force, so Joules/meter
// equals Newtons, and Joules/centimeter is 100 times that. Kips is 1000 Pound Force: 1000 ×
// 444822.1615 = 444822161.5.
inline constexpr BuiltInUnit kForce[] = {
    {"Dynes", 1.0},
    {"Gram Force", 980.665},
    {"Joules/centimeter", 10000000.0},
    {"Joules/meter", 100000.0},
    {"Kilogram Force", 980665.0},
    {"Kilonewtons", 100000000.0},
    {"Kips", 444822161.5},
    {"Millinewtons", 100.0},
    {"Newtons", 100000.0},
    {"Ounce Force", 27801.3851},
    {"Pound Force", 444822.1615},
    {"Poundal (pdl)", 13825.495},
    {"Ton force (2000 lbf)", 889644300.0},
};

// The base is one lumen on a square centimeter, also named Phot and Centimeter candle. A square
// meter has 10000 of those, so Lux, Lumen/meter² and Meter candle share 0.0001. One Lumen/foot² is
// 0.00107639104 / 0.0001, about 10.764 Lux.
inline constexpr BuiltInUnit kIllumination[] = {
    {"Centimeter candle", 1.0},
    {"Flame", 0.004305564167},
    {"Lumen/centimeter²", 1.0},
    {"Lumen/foot²", 0.0010763910416709723},
    {"Lumen/meter²", 0.0001},
    {"Lux", 0.0001},
    {"Meter candle", 0.0001},
    {"Nox", 1e-7},
    {"Phot", 1.0},
};

// Henry is 1e9 of the base, so a prefixed henry is its prefix times 1e9: Attohenry is 1e-18 × 1e9
// = 1e-9. Nanohenry comes out at exactly 1.0 and equals Abhenry.
inline constexpr BuiltInUnit kInductance[] = {
    {"Abhenry", 1.0},
    {"Attohenry", 1e-9},
    {"Centihenry", 10000000.0},
    {"Decihenry", 100000000.0},
    {"Dekahenry", 10000000000.0},
    {"EMU Of Inductance", 1.0},
    {"ESU Of Inductance", 8.987552e20},
    {"Exahenry", 1e27},
    {"Femtohenry", 1e-6},
    {"Gigahenry", 1e18},
    {"Hectohenry", 100000000000.0},
    {"Henry", 1000000000.0},
    {"Kilohenry", 1000000000000.0},
    {"Megahenry", 1000000000000000.0},
    {"Microhenry", 1000.0},
    {"Millihenry", 1000000.0},
    {"Nanohenry", 1.0},
    {"Petahenry", 1e24},
    {"Picohenry", 0.001},
    {"Stathenry", 8.987552e20},
    {"Terahenry", 1e21},
};

// The base is the gram. Ounces and Pounds are the everyday ones, with 16 ounces to the pound; the
// troy units have factors of their own. The three tons differ: Tons is 2000 Pounds (907184.74),
// Tons(long) 2240 Pounds, Tons(metric) 1000 Kilograms.
inline constexpr BuiltInUnit kMass[] = {
    {"Carats", 0.2},
    {"Grains", 0.06479891},
    {"Grams", 1.0},
    {"Kilograms", 1000.0},
    {"Micrograms", 1e-6},
    {"Milligrams", 0.001},
    {"Ounces", 28.34952312},
    {"Ounces(troy)", 31.103475},
    {"Pennyweights", 1.55517384},
    {"Pounds", 453.59237},
    {"Pounds(troy)", 373.2417},
    {"Stones", 6350.29318},
    {"Tons", 907184.74},
    {"Tons(long)", 1016046.909},
    {"Tons(metric)", 1000000.0},
};

// The base is the international BTU an hour. A watt is a joule a second, so each prefix appears
// twice, as in Kilowatt and Kilojoule/second, and both entries must keep the same factor. In MBH
// and MBTU/hour the M counts a thousand, not a million. With 70 units this is the longest table,
// well inside the 109 unit slots of a row even with ten custom units added.
inline constexpr BuiltInUnit kPower[] = {
    {"Attojoule/second", 3.41e-18},
    {"Attowatt", 3.41e-18},
    {"BTU/hour (international)", 1.0},
    {"BTU/hour (thermochemical)", 0.999330981},
    {"BTU/minute (international)", 60.0},
    {"BTU/minute (thermochemical)", 59.95985885},
    {"BTU/second (international)", 3600.0},
    {"BTU/second (thermochemical)", 3597.591531},
    {"Calorie/hour (international)", 0.003968321},
    {"Calorie/hour (thermochemical)", 0.003965667},
    {"Calorie/minute (international)", 0.238099243},
    {"Calorie/minute (thermochemical)", 0.23794001},
    {"Calorie/second (international)", 14.28595459},
    {"Calorie/second (thermochemical)", 14.27640059},
    {"Centijoule/second", 0.034121416},
    {"Centiwatt", 0.034121416},
    {"Decijoule/second", 0.341214163},
    {"Deciwatt", 0.341214163},
    {"Dekajoule/second", 34.12141633},
    {"Dekawatt", 34.12141633},
    {"Erg/second", 3.41e-7},
    {"Exajoule/second", 3.41e18},
    {"Exawatt", 3.41e18},
    {"Femtojoule/second", 3.41e-15},
    {"Femtowatt", 3.41e-15},
    {"Gigajoule/second", 3412141633.0},
    {"Gigawatt", 3412141633.0},
    {"Hectojoule/second", 341.2141633},
    {"Hectowatt", 341.2141633},
    {"Horsepower", 2544.433578},
    {"Horsepower (boiler)", 33472.11987},
    {"Horsepower (electric)", 2545.457658},
    {"Horsepower (metric)", 2509.626077},
    {"Horsepower (UK)", 2544.434016},
    {"Horsepower (water)", 2545.60438},
    {"Joule/hour", 0.000947817},
    {"Joule/minute", 0.056869027},
    {"Joule/second", 3.412141633},
    {"Kilocalorie/hour (international)", 3.968320719},
    {"Kilocalorie/hour (thermochemical)", 3.965666831},
    {"Kilocalorie/minute (international)", 238.0992432},
    {"Kilocalorie/minute (thermochemical)", 237.9400099},
    {"kilocalorie/second (international)", 14285.95459},
    {"Kilocalorie/second (thermochemical)", 14276.40059},
    {"kilojoule/hour", 0.94781712},
    {"Kilojoule/minute", 56.86902722},
    {"Kilojoule/second", 3412.141633},
    {"Kilowatt", 3412.141633},
    {"MBH", 1000.0},
    {"MBTU/hour", 1000.0},
    {"Megajoule/second", 3412141.633},
    {"Megawatt", 3412141.633},
    {"Microjoule/second", 3.41e-6},
    {"Microwatt", 3.41e-6},
    {"Millijoule/second", 0.003412142},
    {"Milliwatt", 0.003412142},
    {"Nanojoule/second", 3.41e-9},
    {"Nanowatt", 3.41e-9},
    {"Petajoule/second", 3410000000000000.0},
    {"Petawatt", 3410000000000000.0},
    {"Pferdestärke (ps)", 2509.625906},
    {"Picojoule/second", 3.41e-12},
    {"Picowatt", 3.41e-12},
    {"Pound foot/hour", 0.001285067},
    {"Pound foot/minute", 0.077104048},
    {"Pound foot/second", 4.626242868},
    {"Terajoule/second", 3410000000000.0},
    {"Terawatt", 3410000000000.0},
    {"Ton (refrigeration)", 12000.0},
    {"Watt", 3.412141633},
};

inline constexpr BuiltInUnit kPressure[] = {
    {"Atmospheres", 1.0},
    {"Bars", 0.9869232667},
    {"Centimeters of Mercury", 0.01315789474},
    {"Dynes/centimeter²", 9.869232667e-7},
    {"Hectopascal", 0.0009869},
    {"Inches of Mercury", 0.03342105263},
    {"Kilograms/centimeter²", 0.9678411054},
    {"Kilograms/meter²", 9.678411054e-5},
    {"Kilopascals", 0.009869232667},
    {"Megapascals", 9.869232667},
    {"Microbars", 9.869232667e-7},
    {"Millibars", 0.0009869232667},
    {"Millimeters of Mercury", 0.001315789474},
    {"Newton/meter²", 9.9e-6},
    {"Newton/mm²", 9.8692317},
    {"Pascals", 9.869232667e-6},
    {"Pounds/foot²", 0.000472541416},
    {"Pounds/inch²", 0.06804596391},
    {"PSI", 0.06804596391},
    {"Tons/foot²", 0.9450828321},
    {"Tons/inch²", 136.0919278},
    {"Torrs", 0.001315789474},
};

// The smallest unit, Attogray/second, is the base, so no factor here is below 1. Gray/second is
// 1e18, and a prefix multiplies it: Nanogray/second is 1e-9 × 1e18 = 1e9. Rad/second equals
// Centigray/second.
inline constexpr BuiltInUnit kRadiation[] = {
    {"Attogray/second", 1.0},
    {"Centigray/second", 1e16},
    {"Decigray/second", 1e17},
    {"Dekagray/second", 1e19},
    {"Exagray/second", 1e36},
    {"Femtogray/second", 1000.0},
    {"Gigagray/second", 1e27},
    {"Gray/second", 1e18},
    {"Hectogray/second", 1e20},
    {"Joule/kilogram/second", 1e18},
    {"Kilogray/second", 1e21},
    {"Megagray/second", 1e24},
    {"Microgray/second", 1000000000000.0},
    {"Milligray/second", 1000000000000000.0},
    {"Nanogray/second", 1000000000.0},
    {"Petagray/second", 1e33},
    {"Picogray/second", 1000000.0},
    {"Rad/second", 1e16},
    {"Teragray/second", 1e30},
};

// Roentgen, Parker, Rep and Tissue roentgen share 0.000258 and convert one to one. Sievert is 100
// Rem and Rem is 1000 Millirem, so 0.00216204 / 2.16204e-8 gives 100000 Millirem to the Sievert.
inline constexpr BuiltInUnit kRadiationExposure[] = {
    {"Coulomb/kilogram", 1.0},
    {"Microcoulomb/kilogram", 1e-6},
    {"Millicoulomb/kilogram", 0.001},
    {"Millicurie of intensity hour", 0.00216204},
    {"Millirem", 2.16204e-8},
    {"Parker", 0.000258},
    {"Rem", 2.16204e-5},
    {"Rep", 0.000258},
    {"Roentgen", 0.000258},
    {"Sievert", 0.00216204},
    {"Tissue roentgen", 0.000258},
};

// These are bare multipliers with Unity as the base: 5 Mega are 5 × 1000000 / 1000 = 5000 Kilo.
// They run from the largest to the smallest, not by name.
inline constexpr BuiltInUnit kSIPrefix[] = {
    {"Peta", 1000000000000000.0},
    {"Tera", 1000000000000.0},
    {"Giga", 1000000000.0},
    {"Mega", 1000000.0},
    {"Kilo", 1000.0},
    {"Hecto", 100.0},
    {"Deca", 10.0},
    {"Unity", 1.0},
    {"Deci", 0.1},
    {"Centi", 0.01},
    {"Milli", 0.001},
    {"Micro", 1e-6},
    {"Nano", 1e-9},
    {"Pico", 1e-12},
    {"Femto", 1e-15},
};

// Force over length and energy over area are the same quantity, so Dynes/centimeter,
// Ergs/centimeter² and Gram/second² are all 1.0, and their SI counterparts all 1000. Pound
// force/inch is 12 times Pound force/feet, because the same force acts on a twelfth of the length.
inline constexpr BuiltInUnit kSurfaceTension[] = {
    {"Dynes/centimeter", 1.0},
    {"Ergs/centimeter²", 1.0},
    {"Ergs/millimeter²", 100.0},
    {"Gram force/centimeter", 980.665},
    {"Gram/second²", 1.0},
    {"Joules/meter²", 1000.0},
    {"Kilogram/second²", 1000.0},
    {"Pound force/feet", 14593.89764},
    {"Pound force/inch", 175126.7717},
    {"Poundal/inch", 5443.1084},
    {"Newton/meter", 1000.0},
};

// These scales have different zero points, so no single factor converts between them; the 0.0 is a
// placeholder that must never be divided by. RuleOfCategory picks the formula from the category's
// name. The order must match TemperatureUnit: kKelvin is 2, so Kelvin sits in slot 3.
inline constexpr BuiltInUnit kTemperature[] = {
    {"Celsius", 0.0},
    {"Fahrenheit", 0.0},
    {"Kelvin", 0.0},
    {"Rankine", 0.0},
    {"Reaumur", 0.0},
};

// An R-value is a resistance and a U-value its reciprocal, so doubling one halves the other and no
// factor can link them. The order must match ConductanceUnit, and a new unit needs an enumerator
// and a formula as well as a line here.
inline constexpr BuiltInUnit kThermalConductanceBuildings[] = {
    {"R-value (imperial)", 0.0},
    {"R-value (metric)", 0.0},
    {"U-value (imperial)", 0.0},
    {"U-value (metric)", 0.0},
};

// The base is a century of 36500 days, that is, years of 365 days. Days is 1 / 36500, Leap-years
// 366 / 36500 = 0.01002739726 and Months(30 days) 30 / 36500. So one of Years converts to 365
// Days, not 365.25.
inline constexpr BuiltInUnit kTime[] = {
    {"Centuries", 1.0},
    {"Days", 2.739726027e-5},
    {"Decades", 0.1},
    {"Fortnights", 0.0003835616438},
    {"Hours", 1.141552511e-6},
    {"Leap-years", 0.01002739726},
    {"Melliniums", 10.0},
    {"Milliseconds", 3.170979198e-13},
    {"Minutes", 1.902587519e-8},
    {"Months(30 days)", 0.0008219178082},
    {"Nano-seconds", 3.170979198e-19},
    {"Seconds", 3.1709791983764586e-10},
    {"Shake", 3.170979198e-18},
    {"Weeks", 0.0001917808219},
    {"Years", 0.01},
};

// The base is the newton meter. Dyne centimeter is 1e-5 newton times 0.01 meter, 1e-7. Pound-force
// foot is 12 times Pound-force inch, and Ounce-force inch a sixteenth of the latter, up to the
// rounding of the decimals.
inline constexpr BuiltInUnit kTorque[] = {
    {"Dyne centimeter", 1e-7},
    {"kilogram-force meter", 9.80665},
    {"Millinewton meter", 0.001},
    {"Newton meter", 1.0},
    {"Ounce-force inch", 0.007061552},
    {"Pound-force foot", 1.355818},
    {"Pound-force inch", 0.1129848},
};

// The base is a centimeter an hour, so an hourly speed has the factor its length has in kDistance:
// 160934.4 for Miles/hour, and 185200 for Knots as for Nautical miles. Per minute multiplies by
// 60, per second by 3600. Mach is one fixed speed, 119325600 / 360000 = 331.46 Meters/sec,
// whatever the air's temperature.
inline constexpr BuiltInUnit kVelocity[] = {
    {"C", 107925284900000.0},
    {"Centimeters/hour", 1.0},
    {"Centimeters/min", 60.0},
    {"Centimeters/sec", 3600.0},
    {"Feet/hour", 30.48},
    {"Feet/min", 1828.8},
    {"Feet/sec", 109728.0},
    {"Kilometers/hour", 100000.0},
    {"Kilometers/min", 6000000.0},
    {"Kilometers/sec", 360000000.0},
    {"Knots", 185200.0},
    {"Mach", 119325600.0},
    {"Meters/hour", 100.0},
    {"Meters/min", 6000.0},
    {"Meters/sec", 360000.0},
    {"Miles/hour", 160934.4},
    {"Miles/min", 9656064.0},
    {"Miles/sec", 579363840.0},
};

inline constexpr BuiltInUnit kViscosityDynamic[] = {
    {"Centipoise", 1.0},
    {"Decipoise", 10.0},
    {"Dyne sec/cm²", 100.0},
    {"Gram force sec/cm²", 98066.5},
    {"Gram/cm sec", 100.0},
    {"Hyl/meter sec", 9806.65},
    {"Kilogram force sec/m²", 9806.65},
    {"Kilogram/meter hour", 0.277778},
    {"Kilogram/m sec", 1000.0},
    {"Millipascal sec", 1.0},
    {"Millipoise", 0.1},
    {"Newton sec/meter²", 1000.0},
    {"Pascal second", 1000.0},
    {"Poise", 100.0},
    {"Poiseuille", 1000.0},
    {"Pound force sec/feet²", 47880.259},
    {"Pound force sec/inch²", 6894757.29},
    {"Pound/foot hour", 0.413379},
    {"Pound/foot sec", 1488.1639},
    {"Poundal hour/feet²", 5357390.04},
    {"Poundal sec/feet²", 1488.1639},
    {"Reyn", 6894757.29},
    {"Slug/foot sec", 47880.259},
};

// Kept apart from the dynamic table because the two quantities differ by the fluid's density,
// which no factor can supply. The base is Meter²/second; Foot²/second is 0.3048 squared,
// 0.09290304.
inline constexpr BuiltInUnit kViscosityKinematic[] = {
    {"Centistokes", 1e-6},
    {"Meter²/second", 1.0},
    {"Foot²/second", 0.09290304},
    {"Stokes", 0.0001},
};

// The base is the cubic centimeter, the same as Milliliters. Gallons, Quarts, Pints and Ounces
// without a mark are US liquid measures: 4 × 946.352946 = 3785.411784. The barrels differ too:
// Barrel (US liq.) is 31.5 of those gallons and Barrel (oil) 42.
inline constexpr BuiltInUnit kVolume[] = {
    {"Barrel (US liq.)", 119240.4712},
    {"Barrel (oil)", 158987.2949},
    {"Barrel (English)", 163659.24},
    {"Centimeters³", 1.0},
    {"Cups", 236.5882365},
    {"Feet³", 28316.84659},
    {"Gallons", 3785.411784},
    {"Gallons (UK)", 4546.092},
    {"Inches³", 16.387064},
    {"Liters", 1000.0},
    {"Meter³", 1000000.0},
    {"Milliliters", 1.0},
    {"Ounces", 29.57352956},
    {"Ounces (UK)", 28.413075},
    {"Pints", 473.176473},
    {"Quarts", 946.352946},
    {"Stere", 1000000.0},
    {"Tablespoons", 14.78676478},
    {"Teaspoons", 4.928921594},
    {"Yard³", 764554.858},
};

// The base is the US dry barrel. A bushel is 4 pecks, a peck 8 quarts and a quart 2 pints. Pints
// and Quarts here are larger than their namesakes in kVolume; the shared names do not clash,
// because FindUnitByName searches one row only.
inline constexpr BuiltInUnit kVolumeDry[] = {
    {"Barrel (US)", 1.0},
    {"Bushels", 0.3047647392},
    {"Liters", 0.008648489387},
    {"Pecks", 0.0761911848},
    {"Pints", 0.00476194905},
    {"Quarts", 0.0095238981},
};

// An entry's index is its row number, so inserting or moving one shifts the rows after it, and the
// custom rows start right behind the last. The flag is shownByDefault. Each span takes its length
// from its table, so a unit added there needs no count changed here. The two formula categories
// use the shared name constants, because RuleOfCategory compares names exactly and a differing
// spelling would fall back to factors.
inline constexpr BuiltInCategory kCategories[] = {
    {"Acceleration", true, kAcceleration},
    {"Angle", true, kAngle},
    {"Angle (Solid)", false, kAngleSolid},
    {"Angular velocity", false, kAngularVelocity},
    {"Area", true, kArea},
    {"Capacitance", true, kCapacitance},
    {"Charge", true, kCharge},
    {"Concentration (Liquid)", false, kConcentrationLiquid},
    {"Concentration (Molar)", false, kConcentrationMolar},
    {"Conductance", true, kConductance},
    {"Current", true, kCurrent},
    {"Data", false, kData},
    {"Density", true, kDensity},
    {"Distance", true, kDistance},
    {"Energy", true, kEnergy},
    {"Flow", false, kFlow},
    {"Force", true, kForce},
    {"Illumination", false, kIllumination},
    {"Inductance", false, kInductance},
    {"Mass", true, kMass},
    {"Power", true, kPower},
    {"Pressure", true, kPressure},
    {"Radiation", false, kRadiation},
    {"Radiation Exposure", false, kRadiationExposure},
    {"SI Prefix", true, kSIPrefix},
    {"Surface Tension", false, kSurfaceTension},
    {kTemperatureCategory, true, kTemperature},
    {kConductanceCategory, true, kThermalConductanceBuildings},
    {"Time", true, kTime},
    {"Torque", false, kTorque},
    {"Velocity", true, kVelocity},
    {"Viscosity (Dynamic)", false, kViscosityDynamic},
    {"Viscosity (Kinematic)", false, kViscosityKinematic},
    {"Volume", true, kVolume},
    {"Volume (Dry)", true, kVolumeDry},
};
// clang-format on
static_assert(std::size(kCategories) == kBuiltInCategories);

// The formulas' units and rows are where conversion/rules.cpp and catalogue.h say they are.
static_assert(kTemperature[kCelsius].name == "Celsius" && kTemperature[kFahrenheit].name == "Fahrenheit" &&
              kTemperature[kKelvin].name == "Kelvin" && kTemperature[kRankine].name == "Rankine" &&
              kTemperature[kReaumur].name == "Reaumur" && std::size(kTemperature) == kReaumur + 1);
// The names catch two swapped entries, which would otherwise compile and send a value through the
// wrong unit's formula. The size check catches what they miss, a unit added at the end:
// kUValueMetric is 3, so the table must hold exactly 4.
static_assert(kThermalConductanceBuildings[kRValueImperial].name == "R-value (imperial)" &&
              kThermalConductanceBuildings[kRValueMetric].name == "R-value (metric)" &&
              kThermalConductanceBuildings[kUValueImperial].name == "U-value (imperial)" &&
              kThermalConductanceBuildings[kUValueMetric].name == "U-value (metric)" &&
              std::size(kThermalConductanceBuildings) == kUValueMetric + 1);
// The count of 35 alone would not notice two categories changing places. This ties rows 26 and 27
// to the names that select the formulas, so the row constants and RuleOfCategory cannot disagree
// about which categories they mean.
static_assert(kCategories[kTemperatureRow].name == kTemperatureCategory &&
              kCategories[kThermalConductanceRow].name == kConductanceCategory);

} // namespace ambrel::builtin
