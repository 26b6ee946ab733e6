#!/usr/bin/env python3
"""Checks the country table and the other names of its destinations before they ship.

    python3 data/countries/check.py [TABLE.csv [VOCABULARY.csv [NOMS.csv [SOURCES.html]]]]

Defaults to the files beside this script, for NOMS.csv Kelmorin-noms.csv
beside the table, and the help's sources page. Exits 0 when every check passes,
1 with one line per fault otherwise; warnings go to standard error and do not
fail. Standard library only.

What it guards: the table must load in the application and save back byte for
byte (the backup written at start-up must equal the shipped file), every name
must be typeable and found by the exact search, every value must come from
its column's vocabulary and fit its field, every value must have a rank of
strictness of its own in its column (the traveller's sheet merges an itinerary
by these ranks), and every row must say where its
advice comes from: a real check date no later than the release, for each advice
value at least one FIELD=REF (date) entry whose source the help and generate.py
define with that date and whose coverage (fields and destinations) includes the
row, no defined source left uncited, and an "À confirmer" note for each value
generate.py marks as guessed, and for each value whose only sources are
secondary reports (press, tourism office, forum, blog: the register's kinds). Malaria: a chemoprophylaxis names its medicines, each
a code the help's legend explains, and zones and medicines have their own sources
(zones that no source gave say so in words, and need none). Every title, value,
meaning and medicine of the vocabulary has its English beside the French in
generate.py, for the English sheet. The other names (format in docs/formats/aliases.md) must read
without a damaged line, never take another destination's name nor lead to
two, and every PAYS must be reached from its English names as listed in
aliases.py. The fold that compares names and this checker test themselves on
every run.
"""

import datetime
import os
import re
import sys

sys.dont_write_bytecode = True  # it imports aliases.py; keep the source folder clean

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

ADVICE_FIELDS = ["PAYS", "FIEVREJ", "DTPOLIO", "HVA", "HVB", "TYPHIM", "RAGE", "MENINGOAC",
                 "ENCEPHALJ"]
PROVENANCE_FIELDS = ["MAJ", "SOURCES", "NOTE"]
# Advice added after the table first shipped comes after NOTE, so that the
# columns of older tables keep their places.
LATER_FIELDS = ["ENCEPHTIQ", "CHOLERA", "PALU"]
# Free text right after the advice field it details, each value with its own sources.
DETAIL_FIELDS = ["PALU_ZONES", "PALU_MEDIC"]
FIELDS = ADVICE_FIELDS + PROVENANCE_FIELDS + LATER_FIELDS + DETAIL_FIELDS
# Every column whose values come from the vocabulary.
VOCABULARY_FIELDS = ADVICE_FIELDS[1:] + LATER_FIELDS
# Malaria: the values that ask for a chemoprophylaxis, which then names its medicines
# in PALU_MEDIC, codes the help's legend explains; zones no source gave say so, and
# that text needs no source.
MALARIA_CHEMOPROPHYLAXIS = ["Chimioprophylaxie recommandée", "Selon le séjour"]
MEDICINE_SEPARATOR = ", "
ZONES_UNKNOWN = "Non précisées par les sources lues"
MEDICINE_DEFINITION_RE = re.compile(r'<td class="code">([^<]+)</td>')
VOCABULARY_HEADER = ["COLONNE", "VALEUR", "RANG"]
RANK_RE = re.compile(r"^[1-9][0-9]*$")
# The itinerary rule of the traveller's sheet: a destination with this yellow
# fever value requires the certificate after one with a risk value. Its line is
# only meaningful beside the merged risk value, so it must rank below them all.
YELLOW_FEVER_IF_COMING_FROM = "Si provenance"
YELLOW_FEVER_RISK = ["Obligatoire", "Recommandée", "Zones à risque", "Au cas par cas"]

# No row can have been checked after the day this table ships.
RELEASE_DAY = datetime.date(2026, 12, 16)
MAJ_RE = re.compile(r"^\d{4}-\d{2}-\d{2}$")
SOURCE_SEPARATOR = ", "
# One entry of SOURCES per source of a value (docs/formats/sources.md); the
# shipped table has no entry without its field and date.
SOURCE_ENTRY_RE = re.compile(r"^([A-Z]+(?:_[A-Z]+)*)=([A-Z0-9]+(?:-[A-Z0-9]+)*) "
                             r"\((\d{4}(?:-\d{2}(?:-\d{2})?)?|non datée)\)$")
UNCONFIRMED = "À confirmer"
# "À confirmer : FIELD « value », why." or "À confirmer : FIELD, FIELD (why).": the
# fields a guess is about come first.
UNCONFIRMED_FIELDS_RE = re.compile(rf"{UNCONFIRMED} : ([A-Z]+(?:_[A-Z]+)*(?:, [A-Z]+(?:_[A-Z]+)*)*)")
# A reference as the help's sources page defines it, once per reference.
SOURCE_DEFINITION_RE = re.compile(r'<td class="ref">([^<]+)</td>')

# The search field turns only a to z into capitals, and the search is exact:
# a name with an accent or another sign could not be typed reliably.
NAME_RE = re.compile(r"^[A-Z](?:[A-Z '-]*[A-Z])?$")
MAX_NAME_CHARS = 32
# The eight recommendation fields are 89 pixels wide (about 81 pixels of text
# at 11 pixels sans serif); 15 characters is what fits with a margin.
MAX_VALUE_CHARS = 15
# A field with details takes the panel's whole width (277 pixels).
WIDE_FIELDS = ["PALU"]
MAX_WIDE_VALUE_CHARS = 40


# Folding is how names are compared: the search folds what was typed and every
# name it knows the same way, so that "côte-d'ivoire" finds COTE D'IVOIRE. It
# works on Windows-1252 bytes, one table entry per byte; any byte this table
# does not turn into A-Z or 0-9 becomes a blank.
FOLD_LETTERS = {
    "A": "ÀÁÂÃÄÅàáâãäå", "C": "Çç", "D": "Ðð", "E": "ÈÉÊËèéêë", "I": "ÌÍÎÏìíîï",
    "N": "Ññ", "O": "ÒÓÔÕÖØòóôõöø", "S": "Šš", "U": "ÙÚÛÜùúûü", "Y": "ÝŸýÿ", "Z": "Žž",
    "AE": "Ææ", "OE": "Œœ", "SS": "ß",
}


def _fold_table():
    table = [" "] * 256
    for byte in range(256):
        c = chr(byte)
        if "A" <= c <= "Z" or "0" <= c <= "9":
            table[byte] = c
        elif "a" <= c <= "z":
            table[byte] = c.upper()
    for base, letters in FOLD_LETTERS.items():
        for letter in letters:
            table[letter.encode("cp1252")[0]] = base
    return table


FOLD_TABLE = _fold_table()


def fold(name):
    """Returns the folded form of a name: capitals A-Z, digits and single blanks.

    name is Windows-1252 bytes; a str is taken as its Windows-1252 encoding.
    """
    if isinstance(name, str):
        name = name.encode("cp1252")
    return " ".join("".join(FOLD_TABLE[byte] for byte in name).split())


FOLD_CASES = [
    (b"P\xe9rou", "PEROU"),
    (b"C\xf4te d\x92Ivoire", "COTE D IVOIRE"),  # 0x92: the curly apostrophe
    (b"  cap--vert. ", "CAP VERT"),
    (b"\x8cuf", "OEUF"),
    (b"\xff", "Y"),
    (b"Stra\xdfe", "STRASSE"),
    (b"\xc6gypte \x8a\x9e\xd0\xf0\xd8\xf1", "AEGYPTE SZDDON"),
    (b"\xcele\xa0n\xb0\xa07 (\xe9t\xe9)", "ILE N 7 ETE"),  # NBSP, degree sign
    (b"\xde\xfe\x81\t\xaa-", ""),  # thorn, undefined byte, tab, ordinal: blanks
]


def check_fold(faults):
    for raw, expected in FOLD_CASES:
        got = fold(raw)
        if got != expected:
            faults.add("fold self-test", f"fold({raw!r}) gives {got!r}, expected {expected!r}")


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
    vocabulary = {col: set() for col in VOCABULARY_FIELDS}
    if result is None:
        return vocabulary
    _, _, lines = result
    name = os.path.basename(path)
    if lines[0].split(";") != VOCABULARY_HEADER:
        faults.add(f"{name} line 1", f"header must be {';'.join(VOCABULARY_HEADER)}")
    ranks = {col: {} for col in VOCABULARY_FIELDS}  # column: {value: rank}
    for number, line in enumerate(lines[1:], 2):
        where = f"{name} line {number}"
        cells = line.split(";")
        if len(cells) != 3 or "\\" in line:
            faults.add(where, "expected COLUMN;VALUE;RANK without backslash")
            continue
        column, value, rank = cells
        if not RANK_RE.match(rank):
            faults.add(where, f"rank {rank!r} is not a whole number from 1")
        if column not in vocabulary:
            faults.add(where, f"unknown column {column!r}")
        elif value in vocabulary[column]:
            faults.add(where, f"{value!r} listed twice for {column}")
        else:
            vocabulary[column].add(value)
            if RANK_RE.match(rank):
                ranks[column][value] = int(rank)
        if value != value.strip() or not value:
            faults.add(where, "value empty or with leading or trailing spaces")
        longest = MAX_WIDE_VALUE_CHARS if column in WIDE_FIELDS else MAX_VALUE_CHARS
        if len(value) > longest:
            faults.add(where, f"{value!r} is longer than {longest} characters")
    for column, values in vocabulary.items():
        if not values:
            faults.add(name, f"no value for column {column}")
    check_ranks(name, ranks, faults)
    return vocabulary


def check_ranks(name, ranks, faults):
    """The merge needs one order per column: ranks 1 to n, each once."""
    for column, by_value in ranks.items():
        got = sorted(by_value.values())
        if got and got != list(range(1, len(got) + 1)):
            faults.add(name, f"ranks of {column} are {got}, not 1 to {len(got)} each once")
    yellow = ranks["FIEVREJ"]
    if YELLOW_FEVER_IF_COMING_FROM not in yellow:
        faults.add(name, f"FIEVREJ has no {YELLOW_FEVER_IF_COMING_FROM!r} for the itinerary rule")
        return
    for value in YELLOW_FEVER_RISK:
        if value not in yellow:
            faults.add(name, f"FIEVREJ has no risk value {value!r} for the itinerary rule")
        elif yellow[value] <= yellow[YELLOW_FEVER_IF_COMING_FROM]:
            faults.add(name, f"FIEVREJ {value!r} must rank above "
                             f"{YELLOW_FEVER_IF_COMING_FROM!r}")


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


sys.path.insert(0, HERE)
import generate  # noqa: E402  the one source of truth: guesses, sources and what they cover
import aliases  # noqa: E402  the English names, with the list that makes the other-names file
sys.path.pop(0)


def check_provenance(where, pays, maj, refs, note, sources, guessed, faults, details=None):
    """details is {detail field: value}: a detail that says something needs a source."""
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
    entries = refs.split(SOURCE_SEPARATOR) if refs else []
    if not entries:
        faults.add(where, f"{pays}: no SOURCES entry")
    backed, cited = set(), []
    for entry in entries:
        match = SOURCE_ENTRY_RE.match(entry)
        if not match:
            faults.add(where, f"{pays}: SOURCES entry {entry!r} is not FIELD=REF (date)")
            continue
        column, ref, date = match.groups()
        cited.append((column, ref, date))
        if column not in VOCABULARY_FIELDS + DETAIL_FIELDS:
            faults.add(where, f"{pays}: SOURCES entry {entry!r} names no advice field")
        backed.add(column)
        if sources is not None and ref not in sources:
            faults.add(where, f"{pays}: source {ref!r} is not defined in the help's sources page")
    if len(entries) != len(set(entries)):
        faults.add(where, f"{pays}: a SOURCES entry appears twice")
    for column in VOCABULARY_FIELDS:
        if entries and column not in backed:
            faults.add(where, f"{pays}: {column} has no source in SOURCES")
    for column, value in (details or {}).items():
        if value not in ("", ZONES_UNKNOWN) and column not in backed:
            faults.add(where, f"{pays}: {column} has no source in SOURCES")
    if note != note.strip():
        faults.add(where, f"{pays}: NOTE with leading or trailing spaces")
    if guessed and not note.startswith(UNCONFIRMED):
        faults.add(where, f"{pays}: guessed {', '.join(guessed)} but the NOTE does not start "
                          f"with {UNCONFIRMED!r}")
    named = {column for match in UNCONFIRMED_FIELDS_RE.finditer(note)
             for column in match.group(1).split(", ")}
    for column in guessed:
        if column not in named:
            faults.add(where, f"{pays}: guessed {column} has no '{UNCONFIRMED} : {column}' note")
    return cited


def check_values(where, pays, values, vocabulary, medicines, faults):
    """A row's values by field: each from its vocabulary, and the malaria details agreeing
    with PALU. medicines is the set of codes the help's legend explains."""
    for column in VOCABULARY_FIELDS:
        if values[column] not in vocabulary[column]:
            faults.add(where, f"{pays}: {column} value {values[column]!r} is not in the vocabulary")
    codes = values["PALU_MEDIC"].split(MEDICINE_SEPARATOR) if values["PALU_MEDIC"] else []
    if values["PALU"] in MALARIA_CHEMOPROPHYLAXIS and not codes:
        faults.add(where, f"{pays}: PALU {values['PALU']!r} without medicine in PALU_MEDIC")
    for code in codes:
        if code not in medicines:
            faults.add(where, f"{pays}: medicine {code!r} is not explained in the help's legend")


def read_medicines(path, faults):
    """Returns the medicine codes the help's legend explains."""
    try:
        with open(path, "rb") as f:
            return set(MEDICINE_DEFINITION_RE.findall(f.read().decode("cp1252")))
    except (OSError, UnicodeDecodeError) as e:
        faults.add(path, f"cannot read the legend: {e}")
        return set()


# Malaria rows, each breaking one rule once: a row's values and its SOURCES.
_MALARIA_OK = {"PALU": "Selon le séjour", "PALU_ZONES": "Nord du pays", "PALU_MEDIC": "AP, DOXY"}
_MALARIA_REFS = {"PALU": "PALU=CDC-T (non datée)", "PALU_ZONES": "PALU_ZONES=CDC-T (non datée)",
                 "PALU_MEDIC": "PALU_MEDIC=CDC-T (non datée)"}
MALARIA_SELF_TEST = [
    # (what is wrong, its values, its SOURCES entries, words of the one fault)
    ("nothing", {}, {}, None),
    ("a value outside the vocabulary", {"PALU": "Oui"}, {}, "PALU value 'Oui'"),
    ("chemoprophylaxis without medicine", {"PALU": "Chimioprophylaxie recommandée",
                                           "PALU_MEDIC": ""}, {"PALU_MEDIC": ""},
     "without medicine"),
    ("a medicine the legend does not explain", {"PALU_MEDIC": "AP, XX"}, {}, "medicine 'XX'"),
    ("a level without source", {}, {"PALU": ""}, "PALU has no source"),
    ("zones without source", {}, {"PALU_ZONES": ""}, "PALU_ZONES has no source"),
    ("zones no source gave, said so", {"PALU_ZONES": ZONES_UNKNOWN}, {"PALU_ZONES": ""}, None),
    ("medicines without source", {}, {"PALU_MEDIC": ""}, "PALU_MEDIC has no source"),
]


def check_malaria_self_test(faults):
    vocabulary = {col: {"Non"} for col in VOCABULARY_FIELDS}
    vocabulary["PALU"] = {"Chimioprophylaxie recommandée", "Selon le séjour", "Non"}
    for what, changes, ref_changes, expected in MALARIA_SELF_TEST:
        values = {col: "Non" for col in VOCABULARY_FIELDS}
        values.update(_MALARIA_OK)
        values.update(changes)
        refs = {col: f"{col}=CDC-T (non datée)" for col in VOCABULARY_FIELDS}
        refs.update(_MALARIA_REFS)
        refs.update(ref_changes)
        found = Faults()
        check_values("t", "BENIN", values, vocabulary, {"AP", "DOXY"}, found)
        check_provenance("t", "BENIN", "2026-12-16",
                         SOURCE_SEPARATOR.join(entry for entry in refs.values() if entry), "",
                         set(_CITATION_DEFINITIONS), (), found,
                         {col: values[col] for col in DETAIL_FIELDS})
        if (expected is None and found.lines) or (
                expected is not None and (len(found.lines) != 1 or expected not in found.lines[0])):
            faults.add("malaria self-test", f"{what}: {found.lines}, expected "
                                            f"{'no fault' if expected is None else expected!r}")


def check_citations(rows, definitions, english, faults):
    """Each entry as its source defines it: same date, a disease and a destination it
    speaks of; and no source defined that no row cites.

    rows is [(where, PAYS, [(field, ref, date)])], definitions {ref: generate.Source}.
    """
    used = set()
    for where, pays, cited in rows:
        for column, ref, date in cited:
            source = definitions.get(ref)
            if source is None:
                continue  # said by check_provenance against the help's page
            used.add(ref)
            if date != source.date:
                faults.add(where, f"{pays}: {column}={ref} dated {date!r}, the source is "
                                  f"dated {source.date!r}")
            if column not in source.fields:
                faults.add(where, f"{pays}: {ref} does not speak of {column}")
            if not source.covers.includes(pays, english):
                faults.add(where, f"{pays}: {ref} does not cover {pays} "
                                  f"({source.covers.text()})")
    for ref in definitions:
        if ref not in used:
            faults.add("SOURCES", f"{ref} is defined but cited by no row")


def check_kinds(definitions, faults):
    """Each source says what it is; a copy, and only a copy, names the host its address holds."""
    for ref, source in definitions.items():
        if source.kind not in generate.KINDS:
            faults.add("SOURCES", f"{ref}: kind {source.kind!r} is none of "
                                  f"{', '.join(generate.KINDS)}")
        elif (source.kind == generate.COPY) != bool(source.host):
            faults.add("SOURCES", f"{ref}: a copy, and only a copy, names its host")
        elif source.host not in source.url:
            faults.add("SOURCES", f"{ref}: host {source.host!r} is not in its address")


# The French abbreviations of bodies an English label names in English (WHO, PHAC, PAHO).
FRENCH_ABBREVIATIONS_RE = re.compile(r"\b(OMS|ASPC|OPS)\b")


def check_labels(definitions, faults):
    """Each source has its label in both languages: the English sheet names no source in
    French, nor a body by its French abbreviation."""
    for ref, source in definitions.items():
        if not source.label.strip():
            faults.add("SOURCES", f"{ref}: no label (LIBELLE)")
        if not source.label_en.strip():
            faults.add("SOURCES", f"{ref}: no English label (LIBELLE_EN) for {source.label!r}")
        elif match := FRENCH_ABBREVIATIONS_RE.search(source.label_en):
            faults.add("SOURCES", f"{ref}: English label {source.label_en!r} says "
                                  f"{match.group(1)!r}, a French abbreviation")


def check_secondary(where, pays, cited, note, definitions, faults):
    """A value whose only sources are secondary reports is to confirm: the note begins
    with "À confirmer" and names its field. cited is [(field, ref, date)]."""
    refs = {}
    for column, ref, _ in cited:
        refs.setdefault(column, []).append(ref)
    named = {column for match in UNCONFIRMED_FIELDS_RE.finditer(note)
             for column in match.group(1).split(", ")} if note.startswith(UNCONFIRMED) else set()
    for column, column_refs in refs.items():
        kinds = {definitions[ref].kind for ref in column_refs if ref in definitions}
        if kinds == {generate.SECONDARY} and len(kinds) and column not in named:
            faults.add(where, f"{pays}: {column} rests on secondary reports only "
                              f"({', '.join(column_refs)}) but is not to confirm")


def check_table(path, vocabulary, sources, guessed, faults, definitions, english, medicines):
    """Returns the PAYS names of the table, in its order."""
    result = read_lines(path, faults)
    if result is None:
        return []
    data, raw_lines, lines = result
    name = os.path.basename(path)
    if lines[0].split(";") != FIELDS:
        faults.add(f"{name} line 1", f"header must be {';'.join(FIELDS)}")
    previous = None
    names = []
    used = {col: set() for col in VOCABULARY_FIELDS}
    citations = []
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
        if pays in names:
            faults.add(where, f"PAYS {pays!r} appears twice")
        names.append(pays)
        key = pays.encode("cp1252", errors="replace")
        if previous is not None and key < previous:
            faults.add(where, f"PAYS {pays!r} is out of alphabetical order")
        previous = key
        provenance = len(ADVICE_FIELDS) + len(PROVENANCE_FIELDS)
        by_field = dict(zip(FIELDS, cells))
        check_values(where, pays, by_field, vocabulary, medicines, faults)
        for column in VOCABULARY_FIELDS:
            used[column].add(by_field[column])
        maj, refs, note = cells[len(ADVICE_FIELDS):provenance]
        cited = check_provenance(where, pays, maj, refs, note, sources, guessed.get(pays, ()),
                                 faults, {col: by_field[col] for col in DETAIL_FIELDS})
        citations.append((where, pays, cited))
        check_secondary(where, pays, cited, note, definitions, faults)
    check_citations(citations, definitions, english, faults)
    if sources is not None and sources != set(definitions):
        faults.add(name, f"the help's sources page and generate.py define other references: "
                         f"{sorted(sources ^ set(definitions))}")
    if round_trip(raw_lines) != data:
        faults.add(name, "loading and saving the table would not give the same bytes")
    for column, values in vocabulary.items():
        for value in sorted(values - used[column] - {""}):
            print(f"note: {column} value {value!r} is used by no row")
    return names


ALIASES_FILE = "Kelmorin-noms.csv"
ALIASES_HEADER = [b"NOM", b"PAYS"]
# "#ANGLAIS;name;PAYS": the name the English sheet uses for PAYS, exactly one per PAYS.
ENGLISH_MARK = b"#ANGLAIS"
BLANKS = b" \t"


def alias_lines(data):
    """Yields (line number, bytes) as the program splits the file.

    LF ends a line and a CR right before it is dropped, so CR LF and LF alone
    both work; a last line without a line end still counts.
    """
    lines = data.split(b"\n")
    if lines[-1] == b"":
        lines.pop()
    for number, raw in enumerate(lines, 1):
        yield number, raw[:-1] if raw.endswith(b"\r") else raw


def looks_like_utf8(raw):
    # An editor that saved the file as UTF-8 turns "é" into two bytes that fold
    # as "A" and a blank: the name would silently stop matching.
    if all(byte < 0x80 for byte in raw):
        return False
    try:
        raw.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return True


def check_aliases(data, name, table, english, faults):
    """Checks the bytes of an aliases file against the table's PAYS names.

    english is {PAYS: [English names]}: each must lead to its PAYS, by an alias
    or by folding like the PAYS itself; one of them, and only one, is marked as
    the English sheet's name by an ENGLISH_MARK line. Returns (number of aliases
    read, warnings, notes); faults go to faults.
    """
    warnings, notes = [], []
    lines = list(alias_lines(data))
    if not lines or [f.strip(BLANKS) for f in lines[0][1].split(b";")] != ALIASES_HEADER:
        faults.add(f"{name} line 1", "header must be NOM;PAYS (no alias is read without it)")
        return 0, warnings, notes
    entries = []  # (where, alias as written, folded alias, PAYS)
    marks = {}  # PAYS: [(where, English name)]
    for number, raw in lines[1:]:
        where = f"{name} line {number}"
        stripped = raw.strip(BLANKS)
        cells = [cell.strip(BLANKS) for cell in raw.split(b";")]
        if cells[0] == ENGLISH_MARK:
            if looks_like_utf8(raw):
                faults.add(where, "looks like UTF-8; the file must be in Windows-1252")
            elif len(cells) != 3 or not cells[2] or not fold(cells[1]):
                faults.add(where, "damaged: expected #ANGLAIS;NAME;PAYS, a name with a letter "
                                  "or digit and a PAYS")
            else:
                marks.setdefault(cells[2].decode("cp1252", errors="replace"), []).append(
                    (where, cells[1].decode("cp1252", errors="replace")))
            continue
        if not stripped or stripped.startswith(b"#"):
            continue
        if looks_like_utf8(raw):
            faults.add(where, "looks like UTF-8; the file must be in Windows-1252")
            continue
        cells = [cell.strip(BLANKS) for cell in raw.split(b";")]
        if len(cells) != 2 or not all(cells):
            faults.add(where, "damaged: expected NAME;PAYS, two non-empty fields")
            continue
        alias = cells[0].decode("cp1252", errors="replace")
        key = fold(cells[0])
        if not key:
            faults.add(where, f"damaged: alias {alias!r} has no letter or digit")
            continue
        entries.append((where, alias, key, cells[1].decode("cp1252", errors="replace")))

    table_keys = {}
    for pays in table:
        other = table_keys.setdefault(fold(pays), pays)
        if other != pays:
            faults.add(name, f"PAYS {other!r} and {pays!r} fold alike: no name can tell them apart")
    # A target the table lacks is still a destination's name: an alias may not
    # take it, or adding the row would break the file.
    known = dict(table_keys)
    misspelt = set()
    for where, _, _, pays in entries:
        if pays in table or pays in misspelt:
            continue
        in_table = table_keys.get(fold(pays))
        if in_table is not None:
            faults.add(where, f"PAYS {pays!r} is written {in_table!r} in the table")
            misspelt.add(pays)
        elif known.setdefault(fold(pays), pays) == pays and pays not in warnings:
            warnings.append(pays)
    warnings = [f"{name}: PAYS {pays!r} is not in the table; its names lead nowhere"
                for pays in warnings]

    targets = {}  # folded alias: {PAYS: first line}
    for where, alias, key, pays in entries:
        if pays in misspelt:
            continue
        other = known.get(key)
        if other is not None and other != pays:
            faults.add(where, f"alias {alias!r} folds like PAYS {other!r}, not a name of {pays!r}")
            continue
        if other == pays:
            notes.append(f"{where}: alias {alias!r} folds like its own PAYS; it adds nothing")
        seen = targets.setdefault(key, {})
        if pays not in seen and seen:
            first = ", ".join(f"{p!r} ({w})" for p, w in seen.items())
            faults.add(where, f"alias {alias!r} leads to {pays!r} but also to {first}")
        seen.setdefault(pays, where)

    for pays in table:
        if pays not in english:
            faults.add(f"PAYS {pays}", "no English name known; add its line to aliases.py")
            continue
        for english_name in english[pays]:
            key = fold(english_name)
            if key != fold(pays) and pays not in targets.get(key, {}):
                faults.add(f"PAYS {pays}", f"English name {english_name!r} leads nowhere "
                                           f"(no alias {english_name};{pays})")
    for pays in table:
        if pays not in marks:
            faults.add(f"PAYS {pays}", "no English name for the sheet (no line "
                                       f"#ANGLAIS;NAME;{pays})")
    for pays, marked in marks.items():
        for where, _ in marked[1:]:
            faults.add(where, f"a second English name for {pays!r}, after {marked[0][0]}")
        where, english_name = marked[0]
        names = english.get(pays)
        if names is not None and fold(english_name) not in {fold(n) for n in names}:
            faults.add(where, f"{english_name!r} is none of the English names of {pays!r} "
                              "in aliases.py")
        if pays not in table and fold(pays) in table_keys:
            faults.add(where, f"PAYS {pays!r} is written {table_keys[fold(pays)]!r} in the table")
    return len(entries), warnings, notes


ALIASES_SELF_TEST = (
    b"NOM;PAYS\r\n"
    b"# comment\r\n"
    b"\r\n"
    b" \t Ivory Coast ; COTE D'IVOIRE \r\n"
    b"Republic of the Congo;CONGO\n"
    b"Peru\r\n"
    b"Peru;PEROU;PEROU\r\n"
    b" ;PEROU\r\n"
    b"Congo;REPUBLIQUE DEMOCRATIQUE DU CONGO\r\n"
    b"P\xe9rou;PEROU\r\n"
    b"Kongo;CONGO\r\n"
    b"kongo ;REPUBLIQUE DEMOCRATIQUE DU CONGO\r\n"
    b"--;PEROU\r\n"
    b"P\xc3\xa9rou;PEROU\r\n"
    b"Per\xfa;Perou\r\n"
    b"Zanzibar Archipelago;ZANZIBAR\r\n"
    b"Zanzibar;CONGO\r\n"
    b"#ANGLAIS;Ivory Coast;COTE D'IVOIRE\r\n"
    b"#ANGLAIS;P\xe9rou;PEROU\r\n"
    b" #ANGLAIS ; Republic of the Congo ; CONGO\r\n"
    b"#ANGLAIS;Congo;CONGO\r\n"
    b"#ANGLAIS;;PEROU\r\n"
    b"# ANGLAIS;Congo;CONGO\r\n"
    b"#ANGLAIS;Zanzibar;ZANZIBAR"
)
ALIASES_SELF_TEST_TABLE = ["CONGO", "COTE D'IVOIRE", "PEROU", "REPUBLIQUE DEMOCRATIQUE DU CONGO"]
ALIASES_SELF_TEST_ENGLISH = {"CONGO": ["Republic of the Congo", "Congo"],
                             "COTE D'IVOIRE": ["Ivory Coast", "C\u00f4te d\u2019Ivoire"],
                             "PEROU": ["Peru"]}
# Where each fault must be found, and nowhere else.
ALIASES_SELF_TEST_FAULTS = [
    "t line 6", "t line 7", "t line 8",  # one field, three fields, an empty one
    "t line 9",  # folds like another PAYS
    "t line 12",  # a second PAYS for "KONGO"
    "t line 13",  # no letter or digit
    "t line 14",  # UTF-8
    "t line 15",  # PAYS not written as in the table
    "t line 17",  # takes the name of a PAYS the table lacks
    "PAYS PEROU",  # "Peru" is on damaged lines only
    "PAYS REPUBLIQUE DEMOCRATIQUE DU CONGO",  # no English name known
    "t line 19",  # the English sheet's name is not an English name
    "t line 21",  # a second English sheet's name
    "t line 22",  # damaged
    "PAYS REPUBLIQUE DEMOCRATIQUE DU CONGO",  # no English sheet's name
]


def check_aliases_self_test(faults):
    found = Faults()
    count, warnings, notes = check_aliases(ALIASES_SELF_TEST, "t", ALIASES_SELF_TEST_TABLE,
                                           ALIASES_SELF_TEST_ENGLISH, found)
    where = sorted(line.split(": ", 1)[0] for line in found.lines)
    problems = []
    if where != sorted(ALIASES_SELF_TEST_FAULTS):
        problems.append(f"faults at {where}")
    if count != 9 or len(warnings) != 1 or "ZANZIBAR" not in warnings[0]:
        problems.append(f"{count} aliases, warnings {warnings}")
    if [note.split(": ", 1)[0] for note in notes] != ["t line 10"]:
        problems.append(f"notes {notes}")
    for problem in problems:
        faults.add("aliases self-test", problem)


RANKS_SELF_TEST = [
    ({"FIEVREJ": {"Obligatoire": 3, "Recommandée": 4, "Zones à risque": 5, "Au cas par cas": 6,
                  "Si provenance": 2, "Non": 1}, "DTPOLIO": {"À jour": 1, "Rappel polio": 2}}, 0),
    ({"FIEVREJ": {"Obligatoire": 6, "Recommandée": 5, "Zones à risque": 4, "Au cas par cas": 2,
                  "Si provenance": 3, "Non": 1}}, 1),  # a risk value below "Si provenance"
    ({"FIEVREJ": {"Si provenance": 1}, "HVA": {"Recommandée": 2, "Non": 2}}, 5),  # a tie, 4 missing
    ({"FIEVREJ": {"Si provenance": 1}, "HVA": {"Recommandée": 3, "Non": 1}}, 5),  # a gap
]


def check_english(vocabulary, medicines, faults):
    """Every title, value, meaning and medicine of generate.py has its English beside it:
    the English sheet says nothing in French that the data could have said in English.
    vocabulary is {column: (title, title_en, [(code, value, value_en, meaning, meaning_en)])},
    medicines [(code, name, name_en, remark, remark_en)]: a remark may be empty in both."""
    for col, (title, title_en, entries) in vocabulary.items():
        if not title_en.strip():
            faults.add("generate.py", f"{col}: no English title for {title!r}")
        for code, value, value_en, meaning, meaning_en in entries:
            if not value_en.strip():
                faults.add("generate.py", f"{col}: no English value for {value!r}")
            if not meaning_en.strip():
                faults.add("generate.py", f"{col}: no English meaning for {value!r}")
    for code, name, name_en, remark, remark_en in medicines:
        if not name_en.strip():
            faults.add("generate.py", f"medicine {code}: no English name for {name!r}")
        if remark.strip() and not remark_en.strip():
            faults.add("generate.py", f"medicine {code}: no English remark")


# Each case blanks one English text of a small vocabulary and must give exactly one fault.
_ENGLISH_OK = ({"HVA": ("Hépatite A", "Hepatitis A",
                        [("R", "Recommandée", "Recommended", "Sens.", "Meaning."),
                         ("N", "Non", "No", "Sens.", "Meaning.")])},
               [("MQ", "méfloquine", "mefloquine", "Remarque.", "Remark."),
                ("AP", "atovaquone-proguanil", "atovaquone-proguanil", "", "")])
ENGLISH_SELF_TEST = [
    ("a good vocabulary", lambda v, m: None, None),
    ("no English title", lambda v, m: v.update(HVA=("Hépatite A", " ", v["HVA"][2])),
     "no English title"),
    ("no English value", lambda v, m: v["HVA"][2].__setitem__(
        1, ("N", "Non", "", "Sens.", "Meaning.")), "no English value"),
    ("no English meaning", lambda v, m: v["HVA"][2].__setitem__(
        0, ("R", "Recommandée", "Recommended", "Sens.", "")), "no English meaning"),
    ("no English medicine", lambda v, m: m.__setitem__(
        0, ("MQ", "méfloquine", "", "Remarque.", "Remark.")), "no English name"),
    ("no English remark", lambda v, m: m.__setitem__(
        0, ("MQ", "méfloquine", "mefloquine", "Remarque.", "")), "no English remark"),
]


def check_english_self_test(faults):
    for what, breaks, expected in ENGLISH_SELF_TEST:
        vocabulary = {col: (title, title_en, list(entries))
                      for col, (title, title_en, entries) in _ENGLISH_OK[0].items()}
        medicines = list(_ENGLISH_OK[1])
        breaks(vocabulary, medicines)
        found = Faults()
        check_english(vocabulary, medicines, found)
        if expected is None and found.lines:
            faults.add("English self-test", f"{what}: unexpected {found.lines}")
        elif expected is not None and (len(found.lines) != 1 or expected not in found.lines[0]):
            faults.add("English self-test", f"{what}: expected one fault with {expected!r}, "
                                            f"got {found.lines}")


def check_ranks_self_test(faults):
    for case, (ranks, expected) in enumerate(RANKS_SELF_TEST, 1):
        found = Faults()
        check_ranks("t", {col: ranks.get(col, {}) for col in VOCABULARY_FIELDS}, found)
        if len(found.lines) != expected:
            faults.add("ranks self-test", f"case {case}: {found.lines}, expected {expected} fault(s)")


# A small table for the rules on SOURCES: three sources, two rows that cite each
# as it allows; every case breaks one rule on one row and must give one fault.
_CITATION_DEFINITIONS = {
    "OMS-T-2024": generate.Source(("FIEVREJ",), "t", "t", "2024-07-01", "", "t",
                                  generate.Cover(names=("BENIN",))),
    "CDC-T": generate.Source(tuple(VOCABULARY_FIELDS), "t", "t", "non datée", "", "t",
                             generate.ALL),
    "UK-T-2025": generate.Source(("RAGE",), "t", "t", "2025", "", "t",
                                 generate.Cover(first="Albania", last="Jan Mayen", english=True)),
}
_CITATION_ENGLISH = {"BENIN": ["Benin"], "NORVEGE": ["Norway"], "ISLANDE": ["Iceland"]}


def _entries(pays, **changes):
    """The SOURCES of a good row, its entries for the fields named replaced."""
    good = {col: f"{col}=CDC-T (non datée)" for col in VOCABULARY_FIELDS}
    if pays == "BENIN":
        good["FIEVREJ"] = "FIEVREJ=OMS-T-2024 (2024-07-01)"
    if pays == "ISLANDE":
        good["RAGE"] = "RAGE=UK-T-2025 (2025), RAGE=CDC-T (non datée)"
    good.update(changes)
    return SOURCE_SEPARATOR.join(entry for entry in good.values() if entry)


CITATION_SELF_TEST = [
    # (what is wrong, the bad row's PAYS, its SOURCES, words of the one fault)
    ("nothing", "BENIN", _entries("BENIN"), None),
    ("a value with no source", "BENIN", _entries("BENIN", HVA=""), "HVA has no source"),
    ("a value after NOTE with no source", "BENIN", _entries("BENIN", CHOLERA=""),
     "CHOLERA has no source"),
    ("an entry without field and date", "BENIN",
     _entries("BENIN", HVA="HVA=CDC-T (non datée), CDC-T"),
     "is not FIELD=REF (date)"),
    ("a date that is not the source's", "BENIN",
     _entries("BENIN", FIEVREJ="FIEVREJ=OMS-T-2024 (2024)"), "dated '2024'"),
    ("a date of the day compared", "ISLANDE",
     _entries("ISLANDE", HVB="HVB=CDC-T (2026-12-16)"), "dated '2026-12-16'"),
    ("a reference nobody defines", "ISLANDE",
     _entries("ISLANDE", TYPHIM="TYPHIM=XX-9 (2020)"), "not defined"),
    ("a disease the source does not speak of", "BENIN",
     _entries("BENIN", HVA="HVA=OMS-T-2024 (2024-07-01)"), "does not speak of HVA"),
    ("a destination the source does not name", "ISLANDE",
     _entries("ISLANDE", FIEVREJ="FIEVREJ=OMS-T-2024 (2024-07-01)"), "does not cover ISLANDE"),
    ("a destination past the stretch read", "NORVEGE",
     _entries("NORVEGE", RAGE="RAGE=UK-T-2025 (2025)"), "does not cover NORVEGE"),
    ("a source no row cites", "BENIN",
     _entries("BENIN", FIEVREJ="FIEVREJ=CDC-T (non datée)"), "OMS-T-2024 is defined but cited"),
    ("an entry twice", "BENIN",
     _entries("BENIN", HVB="HVB=CDC-T (non datée), HVB=CDC-T (non datée)"), "appears twice"),
]


def check_citations_self_test(faults):
    for what, pays, refs, expected in CITATION_SELF_TEST:
        rows = {"BENIN": _entries("BENIN"), "ISLANDE": _entries("ISLANDE"),
                "NORVEGE": _entries("NORVEGE")}
        rows[pays] = refs
        found, citations = Faults(), []
        for name, row_refs in rows.items():
            cited = check_provenance("t", name, "2026-12-16", row_refs, "",
                                     set(_CITATION_DEFINITIONS), (), found)
            citations.append(("t", name, cited))
        check_citations(citations, _CITATION_DEFINITIONS, _CITATION_ENGLISH, found)
        if (expected is None and found.lines) or (
                expected is not None and (len(found.lines) != 1 or expected not in found.lines[0])):
            faults.add("SOURCES self-test", f"{what}: {found.lines}, expected "
                                            f"{'no fault' if expected is None else expected!r}")


# What a source is: each case is a row's sources for one value and its note, against three
# sources of each kind; it must give exactly its fault, or none.
_KIND_DEFINITIONS = {
    "OMS-T": generate.Source(("HVA", "PALU_ZONES"), "t", "t", "2024", "https://who.int/t", "t",
                             generate.ALL, kind=generate.AUTHORITY),
    "CDC-T-COPIE": generate.Source(("HVA",), "t", "t", "2024", "https://copies.example/cdc", "t",
                                   generate.ALL, kind=generate.COPY, host="copies.example"),
    "PRESSE-T": generate.Source(("HVA", "PALU_ZONES"), "t", "t", "2024", "https://news.example",
                                "t", generate.ALL, kind=generate.SECONDARY),
    "BLOG-T": generate.Source(("HVA",), "t", "t", "2024", "https://blog.example", "t",
                              generate.ALL, kind=generate.SECONDARY),
}
_HVA_GUESS = "À confirmer : HVA « Recommandée », seules des sources secondaires le disent."
SECONDARY_SELF_TEST = [
    # (what, the value's field, its references, the row's note, words of the one fault)
    ("an authority alone", "HVA", ["OMS-T"], "", None),
    ("a copy of an authority alone", "HVA", ["CDC-T-COPIE"], "", None),
    ("a secondary report alone", "HVA", ["PRESSE-T"], "", "HVA rests on secondary reports only"),
    ("a secondary report alone, to confirm", "HVA", ["PRESSE-T"], _HVA_GUESS, None),
    ("two secondary reports", "HVA", ["PRESSE-T", "BLOG-T"], "",
     "HVA rests on secondary reports only"),
    ("two secondary reports, to confirm", "HVA", ["PRESSE-T", "BLOG-T"], _HVA_GUESS, None),
    ("a secondary report beside an authority", "HVA", ["PRESSE-T", "OMS-T"], "", None),
    ("a secondary report beside a copy", "HVA", ["CDC-T-COPIE", "PRESSE-T"], "", None),
    ("a secondary report, another field to confirm", "HVA", ["PRESSE-T"],
     "À confirmer : RAGE « Non », absent des listes lues.", "HVA rests on secondary"),
    ("a secondary report, said to confirm after the note's start", "HVA", ["PRESSE-T"],
     "Hépatite A : épidémie. " + _HVA_GUESS, "HVA rests on secondary"),
    ("malaria areas from a secondary report, to confirm with the level", "PALU_ZONES",
     ["PRESSE-T"], "À confirmer : PALU, PALU_ZONES (zones d'un article de presse).", None),
    ("malaria areas from a secondary report", "PALU_ZONES", ["PRESSE-T"], "",
     "PALU_ZONES rests on secondary"),
    ("malaria areas from an authority", "PALU_ZONES", ["OMS-T"], "", None),
]
KINDS_SELF_TEST = [
    # (what, the source's kind and host, words of the one fault)
    ("an authority", generate.AUTHORITY, "", None),
    ("a copy with its host", generate.COPY, "copies.example", None),
    ("a secondary report", generate.SECONDARY, "", None),
    ("no kind", "", "", "is none of"),
    ("the practitioner's own entry in the register", generate.LOCAL_ENTRY, "", "is none of"),
    ("a copy without host", generate.COPY, "", "names its host"),
    ("an authority with a host", generate.AUTHORITY, "copies.example", "names its host"),
    ("a copy on another host than its address", generate.COPY, "elsewhere.example",
     "not in its address"),
]

LABELS_SELF_TEST = [
    # (what, the source's label and English label, words of the one fault)
    ("both labels", "OMS, liste des pays", "WHO, country list", None),
    ("the same words in both", "PharmaWise, article", "PharmaWise, article", None),
    ("no English label", "OMS, liste des pays", "", "no English label"),
    ("an English label of spaces", "OMS, liste des pays", "  ", "no English label"),
    ("no label", "", "WHO, country list", "no label (LIBELLE)"),
    ("the French abbreviation kept", "OMS, liste des pays", "OMS, country list",
     "French abbreviation"),
    ("one inside a pair", "Devdiscourse, d'après l'OPS/OMS", "Devdiscourse, citing PAHO/OMS",
     "'OMS'"),
    ("letters of one inside a word", "ASPC, conseils", "PHAC, COMSTAT advice", None),
]


def check_labels_self_test(faults):
    for what, label, label_en, expected in LABELS_SELF_TEST:
        found = Faults()
        check_labels({"T": generate.Source(("HVA",), "t", "t", "2024", "https://who.int/t",
                                           label, generate.ALL, kind=generate.AUTHORITY,
                                           label_en=label_en)}, found)
        if (expected is None and found.lines) or (
                expected is not None and (len(found.lines) != 1 or expected not in found.lines[0])):
            faults.add("labels self-test", f"{what}: {found.lines}, expected "
                                           f"{'no fault' if expected is None else expected!r}")


def check_secondary_self_test(faults):
    for what, column, refs, note, expected in SECONDARY_SELF_TEST:
        found = Faults()
        check_secondary("t", "BENIN", [(column, ref, "2024") for ref in refs], note,
                        _KIND_DEFINITIONS, found)
        if (expected is None and found.lines) or (
                expected is not None and (len(found.lines) != 1 or expected not in found.lines[0])):
            faults.add("secondary self-test", f"{what}: {found.lines}, expected "
                                              f"{'no fault' if expected is None else expected!r}")
    for what, kind, host, expected in KINDS_SELF_TEST:
        found = Faults()
        check_kinds({"T": generate.Source(("HVA",), "t", "t", "2024",
                                          "https://copies.example/t", "t", generate.ALL,
                                          kind=kind, host=host)}, found)
        if (expected is None and found.lines) or (
                expected is not None and (len(found.lines) != 1 or expected not in found.lines[0])):
            faults.add("kinds self-test", f"{what}: {found.lines}, expected "
                                          f"{'no fault' if expected is None else expected!r}")


ALERTS_FILE = "Kelmorin-alertes.csv"
ALERTS_HEADER = "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE"
ALERT_DISEASES = ["Dengue", "Chikungunya", "Choléra", "Mpox"]
ALERT_SOURCE_RE = re.compile(r"^([A-Z0-9]+(?:-[A-Z0-9]+)*) \((\d{4}-\d{2}-\d{2})\)$")
# An alert holds a few months; past that it must be checked again, never shown as current.
ALERT_LONGEST_DAYS = 184


def check_alerts(data, name, table, references, faults):
    """Checks the shipped alerts file (docs/formats/alerts.md); returns how many alerts."""
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError:
        faults.add(name, "not Windows-1252")
        return 0
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0] != ALERTS_HEADER:
        faults.add(name, f"the first line must be {ALERTS_HEADER}")
        return 0
    count = 0
    for number, line in enumerate(lines[1:], 2):
        where = f"{name}:{number}"
        if "\n" in line or "\r" in line:
            faults.add(where, "line ends must be CR LF")
            continue
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = line.split(";")
        if len(fields) != 7:
            faults.add(where, f"{len(fields)} fields, not 7")
            continue
        pays, disease, situation, since, review, sources, _ = fields
        count += 1
        if pays not in table:
            faults.add(where, f"{pays!r} is no destination of the table")
        if disease not in ALERT_DISEASES:
            faults.add(where, f"disease {disease!r} is none of {ALERT_DISEASES}")
        if not situation.strip():
            faults.add(where, "no situation")
        days = []
        for what, value in (("DEPUIS", since), ("A_REVOIR_LE", review)):
            try:
                days.append(datetime.date.fromisoformat(value) if MAJ_RE.match(value) else None)
            except ValueError:
                days.append(None)
            if days[-1] is None:
                faults.add(where, f"{what} {value!r} is no day AAAA-MM-JJ")
        if None not in days and not 0 <= (days[1] - days[0]).days <= ALERT_LONGEST_DAYS:
            faults.add(where, f"review day {review} not within {ALERT_LONGEST_DAYS} days "
                              f"after {since}")
        entries = [e for e in sources.split(SOURCE_SEPARATOR) if e] if sources else []
        if not entries:
            faults.add(where, "no source")
        for i, entry in enumerate(entries):
            match = ALERT_SOURCE_RE.match(entry)
            if not match:
                faults.add(where, f"source {entry!r} is not REF (AAAA-MM-JJ)")
                continue
            if match.group(1) not in references:
                faults.add(where, f"source {match.group(1)} is defined nowhere")
            if i == 0 and match.group(2) != since:
                faults.add(where, f"DEPUIS {since} is not the date of its source, {match.group(2)}")
    return count


# Each case breaks one rule of the alerts file on one line and must give that fault alone.
_ALERT_OK = "BRESIL;Dengue;épidémie en cours;2026-02-01;2026-05-01;SRC-1 (2026-02-01);"
ALERTS_SELF_TEST = [
    ("a good line", _ALERT_OK, None),
    ("no source", "BRESIL;Dengue;x;2026-02-01;2026-05-01;;", "no source"),
    ("no review day", "BRESIL;Dengue;x;2026-02-01;;SRC-1 (2026-02-01);", "A_REVOIR_LE"),
    ("review too late", "BRESIL;Dengue;x;2026-02-01;2027-02-01;SRC-1 (2026-02-01);",
     "not within"),
    ("unknown destination", "ATLANTIDE;Dengue;x;2026-02-01;2026-05-01;SRC-1 (2026-02-01);",
     "no destination"),
    ("undefined source", "BRESIL;Dengue;x;2026-02-01;2026-05-01;SRC-9 (2026-02-01);",
     "defined nowhere"),
    ("start not the source's date", "BRESIL;Dengue;x;2026-01-01;2026-04-01;SRC-1 (2026-02-01);",
     "not the date"),
    ("other disease", "BRESIL;Grippe;x;2026-02-01;2026-05-01;SRC-1 (2026-02-01);", "disease"),
]


def check_alerts_self_test(faults):
    for what, line, expected in ALERTS_SELF_TEST:
        found = Faults()
        data = (ALERTS_HEADER + "\r\n" + line + "\r\n").encode("cp1252")
        check_alerts(data, "t", ["BRESIL"], {"SRC-1"}, found)
        if expected is None and found.lines:
            faults.add("alerts self-test", f"{what}: unexpected {found.lines}")
        elif expected is not None and (len(found.lines) != 1 or expected not in found.lines[0]):
            faults.add("alerts self-test", f"{what}: expected one fault with {expected!r}, "
                                           f"got {found.lines}")


def alert_references(path, faults):
    """Returns the references data/countries/alerts.md defines (`REF` in its tables)."""
    try:
        with open(path, encoding="utf-8") as f:
            return set(re.findall(r"^\| `([A-Z0-9-]+)` \|", f.read(), re.MULTILINE))
    except OSError as e:
        faults.add(path, f"cannot read: {e.strerror}")
        return set()


def main(argv):
    table = argv[1] if len(argv) > 1 else os.path.join(HERE, os.pardir, "Kelmorin.csv")
    vocabulary_path = argv[2] if len(argv) > 2 else os.path.join(HERE, "vocabulary.csv")
    aliases_path = (argv[3] if len(argv) > 3
                    else os.path.join(os.path.dirname(os.path.abspath(table)), ALIASES_FILE))
    sources_path = argv[4] if len(argv) > 4 else os.path.join(REPO, "help", "sources.html")
    legend_path = os.path.join(os.path.dirname(sources_path), "legende.html")
    faults = Faults()
    check_fold(faults)
    check_aliases_self_test(faults)
    check_ranks_self_test(faults)
    check_citations_self_test(faults)
    check_secondary_self_test(faults)
    check_malaria_self_test(faults)
    check_alerts_self_test(faults)
    check_english_self_test(faults)
    check_labels_self_test(faults)
    check_english(generate.VOCABULARY, generate.MEDICINES, faults)
    vocabulary = check_vocabulary(vocabulary_path, faults)
    check_kinds(generate.SOURCES, faults)
    check_labels(generate.SOURCES, faults)
    sources = read_source_references(sources_path, faults)
    names = check_table(table, vocabulary, sources, generate.guessed_values(), faults,
                        generate.SOURCES, aliases.english_names(),
                        read_medicines(legend_path, faults))

    aliases_count = 0
    try:
        with open(aliases_path, "rb") as f:
            data = f.read()
    except OSError as e:
        faults.add(aliases_path, f"cannot read: {e.strerror}")
    else:
        aliases_count, warnings, notes = check_aliases(
            data, os.path.basename(aliases_path), names, aliases.english_names(), faults)
        for warning in warnings:
            print(f"warning: {warning}", file=sys.stderr)
        for note in notes:
            print(f"note: {note}")
    alerts_path = os.path.join(os.path.dirname(os.path.abspath(table)), ALERTS_FILE)
    alerts_count = 0
    try:
        with open(alerts_path, "rb") as f:
            alerts_data = f.read()
    except OSError as e:
        faults.add(alerts_path, f"cannot read: {e.strerror}")
    else:
        references = alert_references(os.path.join(HERE, "alerts.md"), faults)
        references |= set(generate.SOURCES)
        alerts_count = check_alerts(alerts_data, ALERTS_FILE, names, references, faults)
    if faults.lines:
        print("\n".join(faults.lines))
        print(f"FAILED: {len(faults.lines)} fault(s)")
        return 1
    print(f"OK: {len(names)} rows, {sum(len(v) for v in vocabulary.values())} vocabulary "
          f"values, {aliases_count} other names, {alerts_count} alerts")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
