#!/usr/bin/env python3
"""Checks the country table before it ships.

    python3 data/countries/check.py [TABLE.csv [VOCABULARY.csv]]

    python3 data/countries/check.py [TABLE.csv [VOCABULARY.csv [SOURCES.html]]]

Defaults to the two files beside this script and the help's sources page.
Exits 0 when every check passes, 1 with one line per fault otherwise. Standard
library only.

What it guards: the table must load in the application and save back byte for
byte (the backup written at start-up must equal the shipped file), every name
must be typeable and found by the exact search, every value must come from
its column's vocabulary and fit its field, and every row must say where its
advice comes from: a real check date no later than the release, sources that
the help defines, and an "À confirmer" note for each value generate.py marks
as guessed.
"""

import datetime
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

ADVICE_FIELDS = ["PAYS", "FIEVREJ", "DTPOLIO", "HVA", "HVB", "TYPHIM", "RAGE", "MENINGOAC",
                 "ENCEPHALJ"]
FIELDS = ADVICE_FIELDS + ["MAJ", "SOURCES", "NOTE"]
VOCABULARY_HEADER = ["COLONNE", "VALEUR"]

# No row can have been checked after the day this table ships.
RELEASE_DAY = datetime.date(2026, 12, 16)
MAJ_RE = re.compile(r"^\d{4}-\d{2}-\d{2}$")
SOURCE_SEPARATOR = ", "
UNCONFIRMED = "À confirmer"
# A reference as the help's sources page defines it, once per reference.
SOURCE_DEFINITION_RE = re.compile(r'<td class="ref">([^<]+)</td>')

# The search field turns only a to z into capitals, and the search is exact:
# a name with an accent or another sign could not be typed reliably.
NAME_RE = re.compile(r"^[A-Z](?:[A-Z '-]*[A-Z])?$")
MAX_NAME_CHARS = 32
# The eight recommendation fields are 89 pixels wide (about 81 pixels of text
# at 11 pixels sans serif); 15 characters is what fits with a margin.
MAX_VALUE_CHARS = 15


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, message):
        self.lines.append(f"{where}: {message}")


def read_lines(path, faults):
    """Returns the lines of a CR LF text file in Windows-1252, or None."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        faults.add(path, f"cannot read: {e.strerror}")
        return None
    name = os.path.basename(path)
    if not data:
        faults.add(name, "empty file")
        return None
    if not data.endswith(b"\r\n"):
        faults.add(name, "last line does not end with CR LF")
    raw_lines = data.split(b"\r\n")
    if raw_lines[-1] == b"":
        raw_lines.pop()
    lines = []
    for number, raw in enumerate(raw_lines, 1):
        where = f"{name} line {number}"
        if b"\r" in raw or b"\n" in raw:
            faults.add(where, "CR or LF that is not part of a CR LF line end")
        if b"\x1a" in raw:
            faults.add(where, "Ctrl-Z byte (ends the file for the reader)")
        try:
            lines.append(raw.decode("cp1252"))
        except UnicodeDecodeError as e:
            faults.add(where, f"byte 0x{raw[e.start]:02X} is not a Windows-1252 character")
            lines.append(raw.decode("cp1252", errors="replace"))
    return data, raw_lines, lines


def reader_split(line, separator=";"):
    """Splits one line as the application's CSV reader does (backslash escapes)."""
    pieces, acc, i = [], [], 0
    while i < len(line):
        c = line[i]
        if c == "\\" and i + 1 < len(line):
            nxt = line[i + 1]
            acc.append("\r\n" if nxt in "nN" else nxt)
            i += 2
            continue
        if c == separator:
            pieces.append("".join(acc))
            acc = []
        else:
            acc.append(c)
        i += 1
    pieces.append("".join(acc))
    return pieces


def writer_encode(value, separator=";"):
    """Escapes one value as the application's CSV writer does."""
    out = []
    for c in value:
        if c == "\r":
            out.append("\\n")
        elif c == "\n":
            continue
        elif c == "\\":
            out.append("\\\\")
        elif c == separator:
            out.append("\\" + separator)
        else:
            out.append(c)
    return "".join(out)


def round_trip(raw_lines):
    """The bytes the application writes after loading these lines."""
    lines = [raw.decode("cp1252", errors="replace") for raw in raw_lines]
    header = [name for name in reader_split(lines[0]) if name.strip(" ")]
    fields = list(dict.fromkeys(header))
    out = ";".join(fields) + "\r\n"
    for line in lines[1:]:
        if not line.strip(" "):
            continue  # the reader skips blank lines
        pieces = reader_split(line)[: len(fields)]
        pieces += [""] * (len(fields) - len(pieces))
        out += ";".join(writer_encode(p) for p in pieces) + "\r\n"
    return out.encode("cp1252", errors="replace")


def check_vocabulary(path, faults):
    """Returns {column: set of values} from the vocabulary file."""
    result = read_lines(path, faults)
    vocabulary = {col: set() for col in ADVICE_FIELDS[1:]}
    if result is None:
        return vocabulary
    _, _, lines = result
    name = os.path.basename(path)
    if lines[0].split(";") != VOCABULARY_HEADER:
        faults.add(f"{name} line 1", f"header must be {';'.join(VOCABULARY_HEADER)}")
    for number, line in enumerate(lines[1:], 2):
        where = f"{name} line {number}"
        cells = line.split(";")
        if len(cells) != 2 or "\\" in line:
            faults.add(where, "expected COLUMN;VALUE without backslash")
            continue
        column, value = cells
        if column not in vocabulary:
            faults.add(where, f"unknown column {column!r}")
        elif value in vocabulary[column]:
            faults.add(where, f"{value!r} listed twice for {column}")
        else:
            vocabulary[column].add(value)
        if value != value.strip() or not value:
            faults.add(where, "value empty or with leading or trailing spaces")
        if len(value) > MAX_VALUE_CHARS:
            faults.add(where, f"{value!r} is longer than {MAX_VALUE_CHARS} characters")
    for column, values in vocabulary.items():
        if not values:
            faults.add(name, f"no value for column {column}")
    return vocabulary


def read_source_references(path, faults):
    """Returns the references the help's sources page defines, or None."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("cp1252")
    except (OSError, UnicodeDecodeError) as e:
        faults.add(path, f"cannot read the sources page: {e}")
        return None
    refs = SOURCE_DEFINITION_RE.findall(text)
    seen = set()
    for ref in refs:
        if ref in seen:
            faults.add(os.path.basename(path), f"reference {ref!r} is defined twice")
        seen.add(ref)
    return seen


def generated_guesses():
    """Returns {name: [columns]} that generate.py marks as guessed."""
    sys.path.insert(0, HERE)
    try:
        import generate
    finally:
        sys.path.pop(0)
    return generate.guessed_values()


def check_provenance(where, pays, maj, refs, note, sources, guessed, faults):
    if not MAJ_RE.match(maj):
        faults.add(where, f"{pays}: MAJ {maj!r} is not a date AAAA-MM-JJ")
    else:
        try:
            day = datetime.date.fromisoformat(maj)
        except ValueError:
            faults.add(where, f"{pays}: MAJ {maj!r} is not a real date")
        else:
            if day > RELEASE_DAY:
                faults.add(where, f"{pays}: MAJ {maj} is after the release day {RELEASE_DAY}")
    names = refs.split(SOURCE_SEPARATOR) if refs else []
    if not names:
        faults.add(where, f"{pays}: no SOURCES reference")
    for ref in names:
        if not ref or ref != ref.strip():
            faults.add(where, f"{pays}: SOURCES {refs!r} is not references separated by "
                              f"{SOURCE_SEPARATOR!r}")
        elif sources is not None and ref not in sources:
            faults.add(where, f"{pays}: source {ref!r} is not defined in the help's sources page")
    if len(names) != len(set(names)):
        faults.add(where, f"{pays}: a SOURCES reference appears twice")
    if note != note.strip():
        faults.add(where, f"{pays}: NOTE with leading or trailing spaces")
    if guessed and not note.startswith(UNCONFIRMED):
        faults.add(where, f"{pays}: guessed {', '.join(guessed)} but the NOTE does not start "
                          f"with {UNCONFIRMED!r}")
    for column in guessed:
        if f"{UNCONFIRMED} : {column} " not in note:
            faults.add(where, f"{pays}: guessed {column} has no '{UNCONFIRMED} : {column}' note")


def check_table(path, vocabulary, sources, guessed, faults):
    result = read_lines(path, faults)
    if result is None:
        return 0
    data, raw_lines, lines = result
    name = os.path.basename(path)
    if lines[0].split(";") != FIELDS:
        faults.add(f"{name} line 1", f"header must be {';'.join(FIELDS)}")
    previous = None
    seen = set()
    used = {col: set() for col in ADVICE_FIELDS[1:]}
    for number, line in enumerate(lines[1:], 2):
        where = f"{name} line {number}"
        if "\\" in line:
            faults.add(where, "backslash in the line (the reader takes it as an escape)")
        cells = line.split(";")
        if len(cells) != len(FIELDS):
            faults.add(where, f"{len(cells)} values instead of {len(FIELDS)}")
            continue
        pays = cells[0]
        if not NAME_RE.match(pays) or "  " in pays:
            faults.add(where, f"PAYS {pays!r} must be capitals A-Z, single spaces, "
                              "hyphens or apostrophes")
        if len(pays) > MAX_NAME_CHARS:
            faults.add(where, f"PAYS {pays!r} is longer than {MAX_NAME_CHARS} characters")
        if pays in seen:
            faults.add(where, f"PAYS {pays!r} appears twice")
        seen.add(pays)
        key = pays.encode("cp1252", errors="replace")
        if previous is not None and key < previous:
            faults.add(where, f"PAYS {pays!r} is out of alphabetical order")
        previous = key
        for column, value in zip(ADVICE_FIELDS[1:], cells[1:len(ADVICE_FIELDS)]):
            if value not in vocabulary[column]:
                faults.add(where, f"{pays}: {column} value {value!r} is not in the vocabulary")
            else:
                used[column].add(value)
        maj, refs, note = cells[len(ADVICE_FIELDS):]
        check_provenance(where, pays, maj, refs, note, sources, guessed.get(pays, ()), faults)
    if round_trip(raw_lines) != data:
        faults.add(name, "loading and saving the table would not give the same bytes")
    for column, values in vocabulary.items():
        for value in sorted(values - used[column]):
            print(f"note: {column} value {value!r} is used by no row")
    return len(lines) - 1


def main(argv):
    table = argv[1] if len(argv) > 1 else os.path.join(HERE, os.pardir, "Kelmorin.csv")
    vocabulary_path = argv[2] if len(argv) > 2 else os.path.join(HERE, "vocabulary.csv")
    sources_path = argv[3] if len(argv) > 3 else os.path.join(REPO, "help", "sources.html")
    faults = Faults()
    vocabulary = check_vocabulary(vocabulary_path, faults)
    sources = read_source_references(sources_path, faults)
    rows = check_table(table, vocabulary, sources, generated_guesses(), faults)
    if faults.lines:
        print("\n".join(faults.lines))
        print(f"FAILED: {len(faults.lines)} fault(s)")
        return 1
    print(f"OK: {rows} rows, {sum(len(v) for v in vocabulary.values())} vocabulary values")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
