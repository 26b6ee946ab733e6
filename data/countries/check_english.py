#!/usr/bin/env python3
"""Checks the English of the table's free texts before it ships (docs/formats/english.md).

    python3 data/countries/check_english.py [TABLE.csv [ENGLISH.csv]]

Defaults to data/Kelmorin.csv and data/Kelmorin-anglais.csv. Every malaria areas text
(PALU_ZONES) and note (NOTE) the table ships, both of which the English sheet prints, has
exactly one English line, written for the very French text the table holds, with an
English that is not empty; no line names a destination or field the sheet does not print
from. A self-test first runs small broken files, each of which must give exactly its fault.
Exits 0 when all passes, 1 with one line per fault. Standard library only.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

HEADER = "PAYS;CHAMP;FR;EN"
FIELDS = ["PALU_ZONES", "NOTE"]
VERSION_RE = re.compile(r"^#VERSION;\d{4}-\d{2}-\d{2}$")


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, what):
        self.lines.append(f"{where}: {what}")


def read_table(data):
    """Returns {PAYS: {field: text}} for the fields the English file translates."""
    lines = [line for line in data.decode("cp1252").split("\r\n") if line]
    header = lines[0].split(";")
    table = {}
    for line in lines[1:]:
        values = dict(zip(header, line.split(";")))
        table[values["PAYS"]] = {field: values.get(field, "").strip() for field in FIELDS}
    return table


def check_english(data, name, table, faults):
    """Checks the English file's bytes against table ({PAYS: {field: text}}); returns how
    many English texts it has."""
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError:
        faults.add(name, "not Windows-1252")
        return 0
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0] != HEADER:
        faults.add(name, f"the first line must be {HEADER}")
        return 0
    if not any(VERSION_RE.match(line) for line in lines[1:]):
        faults.add(name, "no #VERSION;AAAA-MM-JJ line")
    found = {}
    for number, line in enumerate(lines[1:], 2):
        where = f"{name}:{number}"
        if "\n" in line or "\r" in line:
            faults.add(where, "line ends must be CR LF")
            continue
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split(";")
        if len(fields) != 4:
            faults.add(where, f"{len(fields)} fields, not 4")
            continue
        pays, field, french, english = fields
        if pays not in table:
            faults.add(where, f"{pays!r} is no destination of the table")
            continue
        if field not in FIELDS:
            faults.add(where, f"field {field!r} is none of {FIELDS}")
            continue
        if (pays, field) in found:
            faults.add(where, f"{pays} {field} has English on line {found[(pays, field)]} already")
            continue
        found[(pays, field)] = number
        if not english.strip():
            faults.add(where, f"{pays} {field}: no English")
        if french != table[pays][field]:
            faults.add(where, f"{pays} {field}: written for a French text the table no longer "
                              f"has (run english.py)")
    for pays, texts in table.items():
        for field in FIELDS:
            if texts[field] and (pays, field) not in found:
                faults.add(name, f"{pays} {field}: the table's text has no English "
                                 f"(run english.py)")
    return len(found)


# A table of two destinations, one with malaria areas; every case breaks one rule on one
# line and must give that fault alone.
_TABLE = {"KENYA": {"PALU_ZONES": "Sous 2 500 m", "NOTE": "Note K."},
          "MALI": {"PALU_ZONES": "", "NOTE": "Note M."}}
_ZONES = "KENYA;PALU_ZONES;Sous 2 500 m;Below 2,500 m"
_NOTE_K = "KENYA;NOTE;Note K.;Note K in English."
_NOTE_M = "MALI;NOTE;Note M.;Note M in English."
ENGLISH_SELF_TEST = [
    ("a good file", [_ZONES, _NOTE_K, _NOTE_M], None),
    ("a comment and a blank line", ["# comment", "", _ZONES, _NOTE_K, _NOTE_M], None),
    ("empty English", [_ZONES, "KENYA;NOTE;Note K.; ", _NOTE_M], "no English"),
    ("a corrected French", [_ZONES, "KENYA;NOTE;Note K corrigée.;Corrected", _NOTE_M],
     "no longer has"),
    ("a text without English", [_ZONES, _NOTE_K], "MALI NOTE: the table's text has no English"),
    ("a field the sheet prints no English for", [_ZONES, _NOTE_K, _NOTE_M,
                                                 "KENYA;SOURCES;x;y"], "none of"),
    ("an unknown destination", [_ZONES, _NOTE_K, _NOTE_M, "ATLANTIDE;NOTE;x;y"],
     "no destination"),
    ("a second English", [_ZONES, _NOTE_K, _NOTE_M, "KENYA;NOTE;Note K.;Again"],
     "already"),
    ("a field too many", [_ZONES, _NOTE_K, _NOTE_M, "KENYA;NOTE;a;b;c"], "not 4"),
    ("no version", None, "#VERSION"),
]


def check_english_self_test(faults):
    for what, lines, expected in ENGLISH_SELF_TEST:
        if lines is None:
            text = HEADER + "\r\n" + "\r\n".join([_ZONES, _NOTE_K, _NOTE_M]) + "\r\n"
        else:
            text = HEADER + "\r\n#VERSION;2026-12-18\r\n" + "".join(l + "\r\n" for l in lines)
        found = Faults()
        check_english(text.encode("cp1252"), "t", _TABLE, found)
        if expected is None and found.lines:
            faults.add("English texts self-test", f"{what}: unexpected {found.lines}")
        elif expected is not None and (len(found.lines) != 1 or expected not in found.lines[0]):
            faults.add("English texts self-test", f"{what}: expected one fault with "
                                                  f"{expected!r}, got {found.lines}")


def main(argv):
    table_path = argv[1] if len(argv) > 1 else os.path.join(DATA, "Kelmorin.csv")
    english_path = argv[2] if len(argv) > 2 else os.path.join(DATA, "Kelmorin-anglais.csv")
    faults = Faults()
    check_english_self_test(faults)
    count = 0
    try:
        with open(table_path, "rb") as f:
            table = read_table(f.read())
        with open(english_path, "rb") as f:
            count = check_english(f.read(), os.path.basename(english_path), table, faults)
    except OSError as e:
        faults.add(e.filename, f"cannot read: {e.strerror}")
    if faults.lines:
        print("\n".join(faults.lines))
        print(f"FAILED: {len(faults.lines)} fault(s)")
        return 1
    print(f"OK: {count} English texts")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
