#!/usr/bin/env python3
"""The version texts Windows shows of a program (Properties > Details) in every language:
  check-version-texts.py LOCALE-DIR PROGRAM.EXE ENGLISH-DESCRIPTION CODE...
reads the version resource out of PROGRAM.EXE and fails unless its English block (0409) describes
it as ENGLISH-DESCRIPTION and, for each translation CODE whose compiled catalogue
(LOCALE-DIR/CODE/LC_MESSAGES/ambrel-unit-converter.mo) translates that text, one block describes it
in that translation; and unless the list of translations names exactly the blocks there are."""

import gettext
import pathlib
import struct
import sys

RT_VERSION = 16


def resource_data(image):
    """The bytes of the RT_VERSION resource of a PE image, in each language it is given in (an
    installer gives one resource a language, a program one for all)."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resources_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    table = optional + optional_size
    for index in range(sections):
        _, virtual_size, rva, raw_size, raw = struct.unpack_from("<8sIIII", image, table + 40 * index)
        if rva <= resources_rva < rva + max(virtual_size, raw_size):
            base = raw + resources_rva - rva
            break
    else:
        raise ValueError("no resource section")

    def entries(offset):
        named, numbered = struct.unpack_from("<12xHH", image, base + offset)
        return [struct.unpack_from("<II", image, base + offset + 16 + 8 * i) for i in range(named + numbered)]

    def below(offset):
        return [target for _, target in entries(offset & 0x7FFFFFFF)]

    found = []
    for ident, target in entries(0):
        if ident == RT_VERSION:
            for leaf in below(below(target)[0]):
                data_rva, size = struct.unpack_from("<II", image, base + leaf)
                found.append(image[raw + data_rva - rva:raw + data_rva - rva + size])
    if not found:
        raise ValueError("no version resource")
    return found


def blocks(data, offset=0, end=None):
    """The children of a VS_VERSIONINFO node as (key, value bytes, children offset, end)."""
    end = len(data) if end is None else end
    while offset + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        value_bytes = value_length * 2 if kind == 1 else value_length
        yield key, data[value:value + value_bytes], (value + value_bytes + 3) & ~3, offset + length
        offset = (offset + length + 3) & ~3


def version_texts(path):
    """{language block: {field: text}} and the set of (language, code page) of the translations
    listed, both as eight upper-case hexadecimal digits."""
    languages, listed = {}, set()
    for data in resource_data(pathlib.Path(path).read_bytes()):
        _, _, children, end = next(blocks(data))
        for key, _, inner, inner_end in blocks(data, children, end):
            if key == "StringFileInfo":
                for language, _, fields, fields_end in blocks(data, inner, inner_end):
                    languages[language.upper()] = {field: value.decode("utf-16-le").rstrip("\0")
                                                   for field, value, _, _ in blocks(data, fields, fields_end)}
            elif key == "VarFileInfo":
                for _, value, _, _ in blocks(data, inner, inner_end):
                    pairs = struct.unpack(f"<{len(value) // 2}H", value)
                    listed |= {f"{pairs[i]:04X}{pairs[i + 1]:04X}" for i in range(0, len(pairs), 2)}
    return languages, listed


def main(locale_dir, program, english, *codes):
    languages, listed = version_texts(program)
    failures = []
    descriptions = {block: fields.get("FileDescription") for block, fields in languages.items()}
    english_blocks = [text for block, text in descriptions.items() if block.startswith("0409")]
    if english_blocks != [english]:
        failures.append(f"the English block describes it as {english_blocks!r}")
    for code in codes:
        mo = pathlib.Path(locale_dir) / code / "LC_MESSAGES" / "ambrel-unit-converter.mo"
        with mo.open("rb") as file:
            translated = gettext.GNUTranslations(file).gettext(english)
        if translated != english and translated not in descriptions.values():
            failures.append(f"no block in {code}: {translated!r} (add the language's number to "
                            "cmake/windows-languages.py)")
    if listed != set(languages):
        failures.append(f"the translations listed {listed} are not the blocks {sorted(languages)}")
    for failure in failures:
        print(f"FAIL: {pathlib.Path(program).name}: {failure}")
    if not failures:
        print(f"{pathlib.Path(program).name}: {len(languages)} languages")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
