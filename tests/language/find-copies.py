#!/usr/bin/env python3
"""Prints each text of a catalogue whose translation only copies the English, one a line:
  find-copies.py CATALOGUE.po
A copy counts unless a translator comment says the text is the same in the language ("# same in
German" above the entry) or the text has no letter at all (", ")."""

import re
import sys

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\"}


def entries(path):
    for entry in open(path, encoding="utf-8").read().split("\n\n"):
        fields, field, comments = {}, None, []
        for line in entry.splitlines():
            start = re.match(r'^(msgctxt|msgid|msgstr) "(.*)"$', line)
            more = re.match(r'^"(.*)"$', line)
            if line.startswith("# "):
                comments.append(line[2:])
            elif start:
                field = start.group(1)
                fields[field] = start.group(2)
            elif more and field:
                fields[field] += more.group(1)
        if fields.get("msgid"):
            yield comments, {name: re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text)
                             for name, text in fields.items()}


def copies(path):
    for comments, fields in entries(path):
        marked = any(comment.startswith("same in ") for comment in comments)
        if fields.get("msgstr") == fields["msgid"] and not marked and any(c.isalpha() for c in fields["msgid"]):
            yield (fields["msgctxt"] + " | " if "msgctxt" in fields else "") + fields["msgid"]


if __name__ == "__main__":
    for text in copies(sys.argv[1]):
        print(text.replace("\n", "\\n"))
