"""Batch lines at the values where writing a result is easiest to get wrong, for comparing the
Linux and the Windows companion: the half-steps between the multiples of 1/D of every offered
denominator and the doubles either side of them, the ends of the double range, the values
where AutoFormat turns to the exponent form, and ties of the decimals of Scientific and Fixed.
Each value is written as the shortest decimal that reads back as exactly that double, and is
converted from Centimeters to Centimeters (the base unit, so the value arrives unchanged), some
also through Inches.

usage: edge_batch_lines.py styled        lines with a FORMAT and PRECISION each
       edge_batch_lines.py fraction D    lines without them, for a run whose default is
                                         fractions of 1/D
"""

import math
import sys

DENOMINATORS = [2, 4, 8, 16, 32, 64, 128]
TWO_TO_53 = 2.0**53
LARGEST = sys.float_info.max
SMALLEST_NORMAL = sys.float_info.min
SMALLEST_DENORMAL = math.ulp(0.0)


def with_neighbours(value):
    """The value and the doubles one unit in the last place towards and away from zero."""
    return [value, math.nextafter(value, 0.0), math.nextafter(value, math.copysign(math.inf, value))]


def both_signs(values):
    return [v for value in values for v in (value, -value)]


def half_steps(d):
    """k/(2D) for odd k: half-way between two multiples of 1/D, from the first one on to the
    last whose numerator a double still holds; and the largest multiple shown as a fraction."""
    values = []
    for steps in (0, 1, 2, 3, 5, d - 1, d, 2 * d + 3, 1000, 123456, 2**40, 2**52 - 1):
        values += with_neighbours((steps + 0.5) / d)
    values += with_neighbours(TWO_TO_53 / d)
    return both_signs(values)


def range_ends():
    largest_denormal = math.nextafter(SMALLEST_NORMAL, 0.0)
    return [0.0, -0.0] + both_signs(
        with_neighbours(LARGEST)[:2]
        + with_neighbours(SMALLEST_NORMAL)
        + [SMALLEST_DENORMAL, 2 * SMALLEST_DENORMAL, largest_denormal, 1e308, 1e-308, 1e300, 1e-300]
    )


def auto_switch_points():
    """AutoFormat writes the exponent form below 1e-4 and from 1e14 on, of the value rounded to
    14 significant digits: the powers themselves and the values that round up to them."""
    points = [1e-4, 9.99999999999995e-5, 9.9999999999999e-5, 1e14, 99999999999999.5, 99999999999999.4, 1e-5, 1e13]
    return both_signs([v for point in points for v in with_neighbours(point)])


def decimal_ties():
    """Halves of the last written decimal at each precision, and carries that add a digit."""
    ties = [0.5, 1.5, 2.5, 0.25, 0.125, 0.375, 0.0625, 2.675, 1.005, 1.0005, 0.15, 9.5, 99.5, 999.95]
    ties += [(10**p - 0.5) / 10**p for p in range(1, 10)]  # 0.95, 0.995, ...: carry into the units
    ties += [1 + 5 / 10 ** (p + 1) for p in range(1, 10)]  # 1.05, 1.005, ...
    ties += [9.999995, 9.9999999995, 123456.5, 2.0 / 3.0]
    return both_signs([v for tie in ties for v in with_neighbours(tie)])


def text_of(value):
    """The shortest decimal that reads back as the value, in the form the input box reads."""
    return repr(value)


def line(value, unit="Centimeters", style=None):
    fields = ["Distance", unit, "Centimeters", text_of(value)]
    if style:
        fields += [str(style[0]), str(style[1])]
    return "\t".join(fields)


def unique(values):
    seen = set()
    kept = []
    for value in values:
        key = (value, math.copysign(1.0, value))
        if key not in seen:
            seen.add(key)
            kept.append(value)
    return kept


def main():
    extremes = unique(range_ends() + auto_switch_points())
    ties = unique(decimal_ties())
    lines = []
    if sys.argv[1:] == ["styled"]:
        for value in extremes + ties:
            lines.append(line(value, style=(0, 5)))
            lines.append(line(value, unit="Inches", style=(0, 5)))
            for precision in range(1, 10) if value in ties else (1, 5, 9):
                lines.append(line(value, style=(1, precision)))
                lines.append(line(value, style=(2, precision)))
        lines += [line(value, style=(0, 1)) for d in DENOMINATORS for value in unique(half_steps(d))]
    elif len(sys.argv) == 3 and sys.argv[1] == "fraction" and int(sys.argv[2]) in DENOMINATORS:
        halves = unique(half_steps(int(sys.argv[2])))
        lines += [line(value) for value in halves + extremes + ties]
        lines += [line(value, unit="Inches") for value in halves]
    else:
        sys.exit(__doc__)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
