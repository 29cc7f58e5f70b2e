#!/usr/bin/env python3
"""Writes po/ambrel-unit-converter.pot, the template of every text a translation gives: the
names of the built-in catalogue (each unit in the context of its category, each category in
the context "Category"), the texts the sources mark (xgettext with the keywords Translated,
TranslatedIn and Translatable), the desktop entry's and the AppStream metainfo's texts, and what
Windows shows of the programs (dist/windows/descriptions.txt).
With --check it writes nothing and fails when the committed template differs from what the
sources give."""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATE = ROOT / "po" / "ambrel-unit-converter.pot"
TABLES = ROOT / "catalogue" / "builtin_unit_tables.h"
CATALOGUE_HEADER = ROOT / "catalogue" / "catalogue.h"
# The folders whose sources hold shown texts; tests and benchmarks show none.
SOURCE_FOLDERS = ["app", "catalogue", "cli", "conversion", "info", "platform", "preferences", "res", "settings",
                  "shared", "text"]
DESKTOP_ENTRY = "dist/unit-converter.desktop.in"
METAINFO = "dist/unit-converter.metainfo.xml.in"
WINDOWS_DESCRIPTIONS = "dist/windows/descriptions.txt"
# Locations name the file only: line numbers would change the template at every edit.
XGETTEXT = ["xgettext", "--from-code=UTF-8", "--add-location=file", "--omit-header", "--no-wrap", "--output=-"]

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


def windows_descriptions():
    """The English texts of dist/windows/descriptions.txt, as a part of the template."""
    texts = [line.split("\t", 1)[1] for line in (ROOT / WINDOWS_DESCRIPTIONS).read_text(encoding="utf-8").splitlines()
             if line and not line.startswith("#")]
    return "".join(f"#: {WINDOWS_DESCRIPTIONS}\nmsgid {quoted(text)}\nmsgstr \"\"\n\n" for text in texts)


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


# What stands for a character beyond ASCII while xgettext reads the sources: it drops those
# characters when the machine's C library cannot convert them (no UTF-8 locale), so the
# characters are handed to it as this mark and put back in what it writes.
CHARACTER_MARK = "@@U+{:04X}@@"
MARKED_CHARACTER = re.compile(r"@@U\+([0-9A-F]{4,6})@@")


def ascii_literals(source):
    """The source with every character beyond ASCII in its string literals written as a mark:
    UTF-8 text, written as it is or in escapes ("\\xC2\\xBE"), and Windows-1252 bytes written as
    escapes ("\\xBE") give the same character, so that the texts are read alike whichever the
    sources use."""
    def character_marks(data):
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError:
            text = data.decode("cp1252")
        return "".join(CHARACTER_MARK.format(ord(c)) for c in text)

    def rewritten(match):
        out, pending = [], bytearray()
        for part in re.finditer(r"\\x([0-9A-Fa-f]+)|\\.|[^\\]", match.group(0), re.S):
            token = part.group(0)
            if part.group(1) and int(part.group(1), 16) >= 0x80:
                pending.append(int(part.group(1), 16) & 0xFF)
                continue
            if ord(token[0]) >= 0x80:
                pending.extend(token.encode("utf-8", errors="surrogateescape"))
                continue
            if pending:
                out.append(character_marks(bytes(pending)))
                pending.clear()
            out.append(token)
        return "".join(out)
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', rewritten, source)


def extracted(arguments, cwd):
    text = subprocess.run(XGETTEXT + arguments, cwd=cwd, check=True, capture_output=True, text=True,
                          encoding="utf-8").stdout
    return MARKED_CHARACTER.sub(lambda m: chr(int(m.group(1), 16)), text)


def marked_messages(folder):
    """The marked texts of the sources, the desktop entry and the metainfo, as xgettext writes
    them (without header), in files below `folder`."""
    sources = sorted(path.relative_to(ROOT).as_posix() for name in SOURCE_FOLDERS
                     for path in (ROOT / name).rglob("*") if path.suffix in (".cpp", ".h"))
    for name in sources:
        copy = folder / name
        copy.parent.mkdir(parents=True, exist_ok=True)
        copy.write_text(ascii_literals((ROOT / name).read_text(encoding="utf-8", errors="surrogateescape")),
                        encoding="utf-8", errors="surrogateescape")
    parts = {
        "sources.pot": extracted(["--language=C++", "--keyword", "--keyword=Translated", "--keyword=TranslatedIn:1c,2",
                                  "--keyword=Translatable", "--keyword=TranslatableIn:1c,2", "--add-comments=TRANSLATORS:"]
                                 + sources, folder),
        "desktop.pot": extracted(["--language=Desktop", "--keyword", "--keyword=Name", "--keyword=GenericName",
                                  "--keyword=Comment", "--keyword=Keywords", DESKTOP_ENTRY], ROOT),
        "metainfo.pot": extracted([METAINFO], ROOT),
        "windows.pot": windows_descriptions(),
    }
    # A header naming the characters' encoding, so that msgcat reads the parts alike.
    header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
    for name, text in parts.items():
        (folder / name).write_text(header + text, encoding="utf-8")
    return [folder / name for name in parts]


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


def merged(catalogue_part, marked_parts, folder):
    """One template: the catalogue's names and the marked texts, sorted by text and context, each
    text once with every place that uses it."""
    first = folder / "catalogue.pot"
    first.write_text(catalogue_part, encoding="utf-8")
    result = subprocess.run(["msgcat", "--use-first", "--sort-output", "--add-location=file", "--no-wrap",
                             "--to-code=UTF-8", "--output-file=-", str(first)] + [str(p) for p in marked_parts],
                            check=True, capture_output=True, text=True, encoding="utf-8").stdout
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="fail when the template is out of date")
    parser.add_argument("--template", type=pathlib.Path, default=TEMPLATE, help="the template to write or check")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        text = merged(template_text(catalogue_messages()), marked_messages(folder), folder)
    if args.check:
        if not args.template.exists() or args.template.read_text(encoding="utf-8") != text:
            print(f"{args.template} is out of date: run scripts/update_messages.py", file=sys.stderr)
            return 1
        return 0
    args.template.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
