#!/usr/bin/env python3
"""What Windows shows of the programs, in every language the catalogues speak
(dist/windows/descriptions.txt names the texts; po/ holds their translations):

  windows-languages.py version PO-DIR DESCRIPTIONS KEY NAME FILE VERSION OUT.rc
      the StringFileInfo and VarFileInfo blocks of a program's version resource: one block in
      English, then one in each translated language Windows has a language number for.
  windows-languages.py installer PO-DIR DESCRIPTIONS LANGUAGES.nsh VERSION OUT.nsh
      for each language the installer declares (the MUI_LANGUAGE lines of LANGUAGES.nsh): the
      Start-menu shortcut's comment and the installer's version information, translated where a
      catalogue speaks that language, else in English.

A language of po/LINGUAS that neither table below knows keeps English there; its catalogue works
in the programs all the same."""

import pathlib
import re
import sys

# Windows' language numbers (LANGID) of the translations.
LANGUAGE_IDS = {
    "ar": 0x0401, "cs": 0x0405, "da": 0x0406, "de": 0x0407, "el": 0x0408, "es": 0x0C0A, "fi": 0x040B,
    "fr": 0x040C, "he": 0x040D, "hu": 0x040E, "id": 0x0421, "it": 0x0410, "ja": 0x0411, "ko": 0x0412,
    "nb": 0x0414, "nl": 0x0413, "pl": 0x0415, "pt": 0x0816, "pt_BR": 0x0416, "ro": 0x0418, "ru": 0x0419,
    "sv": 0x041D, "tr": 0x041F, "uk": 0x0422, "vi": 0x042A, "zh_CN": 0x0804, "zh_TW": 0x0404,
}
ENGLISH_ID = 0x0409
UNICODE_CODE_PAGE = 1200
# The installer system's names of its languages, by catalogue code.
INSTALLER_LANGUAGES = {
    "Arabic": "ar", "Catalan": "ca", "Czech": "cs", "Danish": "da", "Dutch": "nl", "Finnish": "fi",
    "French": "fr", "German": "de", "Greek": "el", "Hebrew": "he", "Hungarian": "hu", "Indonesian": "id",
    "Italian": "it", "Japanese": "ja", "Korean": "ko", "Norwegian": "nb", "Polish": "pl", "Portuguese": "pt",
    "PortugueseBR": "pt_BR", "Romanian": "ro", "Russian": "ru", "SimpChinese": "zh_CN", "Slovak": "sk",
    "Spanish": "es", "Swedish": "sv", "TradChinese": "zh_TW", "Turkish": "tr", "Ukrainian": "uk",
    "Vietnamese": "vi",
}
PRODUCT = "Ambrel Unit Converter"
MAKER = "Ambrel"
COPYRIGHT = "Copyright 2026 Ambrel"

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\"}


def unquoted(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), literal)


def translations(po):
    """The translated texts without context of a catalogue, by their English text; fuzzy ones
    are left out, as msgfmt leaves them."""
    found = {}
    for entry in po.read_text(encoding="utf-8").split("\n\n"):
        if re.search(r"^#,.*\bfuzzy\b", entry, re.M) or re.search(r"^msgctxt ", entry, re.M):
            continue
        fields = {}
        field = None
        for line in entry.splitlines():
            start = re.match(r'^(msgid|msgstr) "(.*)"$', line)
            more = re.match(r'^"(.*)"$', line)
            if start:
                field = start.group(1)
                fields[field] = unquoted(start.group(2))
            elif more and field:
                fields[field] += unquoted(more.group(1))
        if fields.get("msgid") and fields.get("msgstr"):
            found[fields["msgid"]] = fields["msgstr"]
    return found


def catalogues(po_dir):
    """Each translation po/LINGUAS names and po/ holds, by its code, in the order LINGUAS gives."""
    codes = []
    for line in (po_dir / "LINGUAS").read_text(encoding="utf-8").splitlines():
        codes.extend(line.split("#", 1)[0].split())
    return {code: translations(po_dir / f"{code}.po") for code in codes if (po_dir / f"{code}.po").exists()}


def descriptions(path):
    texts = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            key, text = line.split("\t", 1)
            texts[key] = text
    return texts


def rc_string(text):
    return '"' + text.replace('"', '""') + '"'


def version_blocks(po_dir, texts, key, name, file, version):
    english = texts[key]
    languages = [(ENGLISH_ID, english)]
    for code, translated in catalogues(po_dir).items():
        if code in LANGUAGE_IDS:
            languages.append((LANGUAGE_IDS[code], translated.get(english, english)))
    out = ["// Written by cmake/windows-languages.py from po/ and dist/windows/descriptions.txt.",
           'BLOCK "StringFileInfo"', "BEGIN"]
    for language, description in languages:
        out += [f'  BLOCK "{language:04X}{UNICODE_CODE_PAGE:04X}"', "  BEGIN"]
        values = [("CompanyName", MAKER), ("FileDescription", description), ("FileVersion", version),
                  ("InternalName", name), ("LegalCopyright", COPYRIGHT), ("OriginalFilename", file),
                  ("ProductName", PRODUCT), ("ProductVersion", version)]
        out += [f'    VALUE "{field}", {rc_string(value)}' for field, value in values]
        out.append("  END")
    out += ["END", 'BLOCK "VarFileInfo"', "BEGIN",
            '  VALUE "Translation", ' + ", ".join(f"0x{language:04X}, {UNICODE_CODE_PAGE}" for language, _ in languages),
            "END", ""]
    return "\n".join(out)


def nsis_string(text):
    return '"' + text.replace("$", "$$").replace('"', '$\\"') + '"'


def installer_texts(po_dir, texts, languages_nsh, version):
    spoken = catalogues(po_dir)
    declared = re.findall(r'^!insertmacro MUI_LANGUAGE "(\w+)"', pathlib.Path(languages_nsh).read_text(encoding="utf-8-sig"),
                          re.M)
    out = ["; Written by cmake/windows-languages.py from po/ and dist/windows/descriptions.txt."]
    for language in declared:
        translated = spoken.get(INSTALLER_LANGUAGES.get(language, ""), {})
        shown = {key: translated.get(text, text) for key, text in texts.items()}
        ident = "${LANG_" + language.upper() + "}"
        out.append(f"LangString ShortcutComment {ident} {nsis_string(shown['shortcut'])}")
        values = [("ProductName", PRODUCT), ("CompanyName", MAKER), ("FileDescription", shown["setup"]),
                  ("FileVersion", version), ("ProductVersion", version), ("LegalCopyright", COPYRIGHT)]
        out += [f'VIAddVersionKey /LANG={ident} "{field}" {nsis_string(value)}' for field, value in values]
    return "\n".join(out) + "\n"


def main(args):
    if len(args) == 8 and args[0] == "version":
        _, po_dir, texts, key, name, file, version, out = args
        result = version_blocks(pathlib.Path(po_dir), descriptions(texts), key, name, file, version)
    elif len(args) == 6 and args[0] == "installer":
        _, po_dir, texts, languages_nsh, version, out = args
        result = installer_texts(pathlib.Path(po_dir), descriptions(texts), languages_nsh, version)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    # The installer system reads an included file as UTF-8 when it starts with the byte order mark.
    pathlib.Path(out).write_text(result, encoding="utf-8-sig" if args[0] == "installer" else "utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
