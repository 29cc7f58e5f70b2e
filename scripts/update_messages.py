#!/usr/bin/env python3
"""Writes po/ambrel-unit-converter.pot, the template of every text a translation gives: the
names of the built-in catalogue (each unit in the context of its category, each category in
the context "Category"). With --check it writes nothing and fails when the committed template
differs from what the sources give."""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATE = ROOT / "po" / "ambrel-unit-converter.pot"
TABLES = ROOT / "catalogue" / "builtin_unit_tables.h"
CATALOGUE_HEADER = ROOT / "catalogue" / "catalogue.h"

LITERAL = r'"(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*'


def literal_text(source):
    """The text of a C++ string literal (adjacent pieces joined), escapes resolved. The bytes
    are read as UTF-8, or as Windows-1252 where they are not UTF-8."""
    data = bytearray()
    for piece in re.findall(r'"((?:[^"\\]|\\.)*)"', source):
        at = 0
        while at < len(piece):
            if piece[at] == "\\":
                kind = piece[at + 1]
                if kind == "x":
                    digits = re.match(r"[0-9A-Fa-f]+", piece[at + 2 :]).group(0)
                    data.append(int(digits, 16))
                    at += 2 + len(digits)
                    continue
                data.extend({"n": b"\n", "r": b"\r", "t": b"\t", "\\": b"\\", '"': b'"'}[kind])
                at += 2
                continue
            data.extend(piece[at].encode("utf-8"))
            at += 1
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252")


def catalogue_messages():
    named = dict(re.findall(r"constexpr std::string_view (k\w+Category) = (" + LITERAL + ");",
                            CATALOGUE_HEADER.read_text(encoding="utf-8")))
    tables = TABLES.read_text(encoding="utf-8")
    units = {}
    for table, body in re.findall(r"BuiltInUnit (k\w+)\[\] = \{(.*?)\n\};", tables, re.S):
        units[table] = [literal_text(m) for m in re.findall(r"\{(" + LITERAL + r"),", body)]
    messages = []
    categories = re.search(r"BuiltInCategory kCategories\[\] = \{(.*?)\n\};", tables, re.S).group(1)
    for name, table in re.findall(r"\{(" + LITERAL + r"|k\w+Category), (?:true|false), (k\w+)\}", categories):
        category = literal_text(named.get(name, name))
        messages.append(("Category", category, "catalogue/builtin_unit_tables.h"))
        messages.extend((category, unit, "catalogue/builtin_unit_tables.h") for unit in units[table])
    return messages


def quoted(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\r", "\\r")
    lines = escaped.split("\n")
    pieces = [line + "\\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    if len(pieces) <= 1:
        return '"' + (pieces[0] if pieces else "") + '"'
    return '""\n' + "\n".join('"' + piece + '"' for piece in pieces)


def template_text(messages):
    out = [
        "# Translatable texts of Ambrel Unit Converter.",
        "# Made by scripts/update_messages.py from the sources; do not edit by hand.",
        'msgid ""',
        'msgstr ""',
        '"Project-Id-Version: ambrel-unit-converter\\n"',
        '"MIME-Version: 1.0\\n"',
        '"Content-Type: text/plain; charset=UTF-8\\n"',
        '"Content-Transfer-Encoding: 8bit\\n"',
        "",
    ]
    seen = {}
    for context, text, where in messages:
        seen.setdefault((context, text), []).append(where)
    for (context, text), places in seen.items():
        out.append("#: " + " ".join(dict.fromkeys(places)))
        if context:
            out.append("msgctxt " + quoted(context))
        out.append("msgid " + quoted(text))
        out.append('msgstr ""')
        out.append("")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="fail when the template is out of date")
    args = parser.parse_args()
    text = template_text(catalogue_messages())
    if args.check:
        if not TEMPLATE.exists() or TEMPLATE.read_text(encoding="utf-8") != text:
            print(f"{TEMPLATE.relative_to(ROOT)} is out of date: run scripts/update_messages.py", file=sys.stderr)
            return 1
        return 0
    TEMPLATE.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
