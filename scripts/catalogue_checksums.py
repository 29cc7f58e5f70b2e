#!/usr/bin/env python3
"""Prints the two checksums tests/catalogue/catalogue_test.cpp pins, computed from the built-in
tables as written in catalogue/builtin_unit_tables.h: FNV-1a over the names in Windows-1252, as
the settings file holds them (each category's name, then its unit names, each followed by a zero
byte, row by row), and over the factors (the eight bytes of each double, least significant
first). Run it after a deliberate change of the built-in content and copy its lines into the
test.

usage: scripts/catalogue_checksums.py [catalogue/builtin_unit_tables.h]
"""
import codecs
import re
import struct
import sys

FNV_OFFSET = 0xCBF29CE484222325
FNV_PRIME = 0x100000001B3

# The names the table gives by constant rather than as a literal (catalogue/catalogue.h).
NAMED_CATEGORIES = {
    "kTemperatureCategory": b"Temperature",
    "kConductanceCategory": b"Thermal Conductance (buildings)",
}


def fnv1a(value, data):
    for byte in data:
        value ^= byte
        value = (value * FNV_PRIME) & 0xFFFFFFFFFFFFFFFF
    return value


def literal_bytes(text):
    """The Windows-1252 bytes (as the settings file holds them) of one or more adjacent C++ string
    literals written in UTF-8 (escapes of the tables only)."""
    utf8 = b"".join(codecs.escape_decode(part.encode("utf-8"))[0] for part in re.findall(r'"((?:[^"\\]|\\.)*)"', text))
    return utf8.decode("utf-8").encode("cp1252")


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "catalogue/builtin_unit_tables.h"
    source = open(path, encoding="utf-8").read()
    tables = {}
    for name, body in re.findall(r"inline constexpr BuiltInUnit (k\w+)\[\] = \{(.*?)\n\};", source, re.S):
        tables[name] = [(literal_bytes(entry), float(factor))
                        for entry, factor in re.findall(r'\{((?:"(?:[^"\\]|\\.)*"\s*)+),\s*([-0-9.eE+]+)\}', body)]
    categories = re.search(r"inline constexpr BuiltInCategory kCategories\[\] = \{(.*?)\n\};", source, re.S).group(1)
    names = FNV_OFFSET
    factors = FNV_OFFSET
    count = 0
    for first, table in re.findall(r'\{((?:"[^"]*")|k\w+), (?:true|false), (k\w+)\}', categories):
        category = NAMED_CATEGORIES[first] if first.startswith("k") else literal_bytes(first)
        names = fnv1a(fnv1a(names, category), b"\0")
        for unit, factor in tables[table]:
            names = fnv1a(fnv1a(names, unit), b"\0")
            factors = fnv1a(factors, struct.pack("<d", factor))
            count += 1
    print(f"units: {count}")
    print(f"names: 0x{names:016X}ULL")
    print(f"factors: 0x{factors:016X}ULL")


if __name__ == "__main__":
    main()
