#!/usr/bin/env python3
"""Writes the README's table of the translations, between its two marker lines: each language
po/LINGUAS names, by its own name (the catalogue's "Language name" entry) and its English one
(the catalogue's Language-Team), its code, how much of the template it translates (msgfmt's
statistics) and its pictures in docs/languages/. With --check it writes nothing and fails when
the README's table differs from what the catalogues give."""

import argparse
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PO = ROOT / "po"
README = ROOT / "README.md"
BEGIN = "<!-- The table of translations: scripts/language_table.py writes it. -->"
END = "<!-- End of the table of translations. -->"


def codes():
    found = []
    for line in (PO / "LINGUAS").read_text(encoding="utf-8").splitlines():
        found.extend(line.split("#", 1)[0].split())
    return [code for code in found if (PO / f"{code}.po").exists()]


def template_size():
    text = (PO / "ambrel-unit-converter.pot").read_text(encoding="utf-8")
    return len(re.findall(r"^msgid ", text, re.M)) - 1  # the header is no text


def translated(code):
    statistics = subprocess.run(["msgfmt", "--statistics", "-o", "/dev/null", str(PO / f"{code}.po")],
                                capture_output=True, text=True, check=True).stderr
    return int(re.search(r"(\d+) translated message", statistics).group(1))


def names(code):
    text = (PO / f"{code}.po").read_text(encoding="utf-8")
    english = re.search(r'^"Language-Team: ([^<\\]*?)\s*(?:<[^>]*>)?\\n"$', text, re.M).group(1)
    own = re.search(r'^msgctxt "Language name"\nmsgid "English"\nmsgstr "(.*)"$', text, re.M).group(1)
    return own, english


def table():
    total = template_size()
    rows = ["| Language | | Code | Translated | Main window | Result Format page |",
            "|---|---|---|---|---|---|"]
    for code in sorted(codes(), key=lambda code: names(code)[1]):
        own, english = names(code)
        count = translated(code)
        pictures = []
        for page in ("main-window", "result-format"):
            linux, windows = f"docs/languages/{code}-{page}.png", f"docs/languages/{code}-{page}-windows.png"
            pictures.append(f"[Linux]({linux}), [Windows]({windows})")
        rows.append(f"| {english} | {own} | `{code}` | {count} of {total} ({100 * count // total} %) | "
                    f"{pictures[0]} | {pictures[1]} |")
    return "\n".join([BEGIN] + rows + [END])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="fail when the README's table is out of date")
    args = parser.parse_args()
    readme = README.read_text(encoding="utf-8")
    start, end = readme.index(BEGIN), readme.index(END) + len(END)
    updated = readme[:start] + table() + readme[end:]
    if args.check:
        if updated != readme:
            print("README.md's table of translations is out of date: run scripts/language_table.py", file=sys.stderr)
            return 1
        missing = [path for path in re.findall(r"\]\((docs/languages/[^)]+)\)", table()) if not (ROOT / path).exists()]
        if missing:
            print("the table names pictures that do not exist: " + ", ".join(missing), file=sys.stderr)
            return 1
        return 0
    README.write_text(updated, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
