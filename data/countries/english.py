#!/usr/bin/env python3
"""Writes data/Kelmorin-anglais.csv, the English of the table's free texts that the
traveller's sheet prints (docs/formats/english.md), from the table and the translations
in english.csv beside this script.

    python3 data/countries/english.py

english.csv (Windows-1252, FR;EN) translates by sentence: a note is cut into its
sentences (at ". " followed by a capital, outside brackets) and each is translated once
for every note that has it; a malaria areas text is translated whole. A text with a
sentence english.csv lacks gets no English line: the script names the sentence (ready
to paste as FR;) and exits 1, and check_english.py then fails on that row. Run it after
any change to the table's notes or areas. Standard library only.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

TABLE_FILE = os.path.join(DATA, "Kelmorin.csv")
TRANSLATIONS_FILE = os.path.join(HERE, "english.csv")
ENGLISH_FILE = os.path.join(DATA, "Kelmorin-anglais.csv")
HEADER = "PAYS;CHAMP;FR;EN"
VERSION = "2026-12-18"
COMMENTS = [
    "# Kelmorin - textes anglais de la table pour la fiche du voyageur en anglais : "
    "zones de paludisme (PALU_ZONES) et notes (NOTE).",
    "# Une ligne par destination et par champ. L'anglais ne vaut que tant que le champ de la "
    "table garde exactement le texte FR : un texte corrigé est imprimé en français, marqué.",
    "# Forme du fichier : docs/formats/english.md, écrit par data/countries/english.py.",
]
# The fields the sheet prints as they are: translated whole, or sentence by sentence.
WHOLE_FIELDS = ["PALU_ZONES"]
SENTENCE_FIELDS = ["NOTE"]
FIELDS = WHOLE_FIELDS + SENTENCE_FIELDS


def sentences(text):
    """The sentences of text, cut at ". " before a capital outside brackets; joined by
    one space they give text back."""
    out, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        elif (c == "." and depth == 0 and text[i + 1:i + 2] == " " and i + 2 < len(text)
              and (text[i + 2].isupper() or text[i + 2] == "«")):
            out.append(text[start:i + 1])
            start = i + 2
    out.append(text[start:])
    return out


def read_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1252").split("\r\n")


def read_table(path):
    """Returns [(PAYS, {field: text})] in the table's order, for the fields printed."""
    lines = [line for line in read_lines(path) if line]
    header = lines[0].split(";")
    rows = []
    for line in lines[1:]:
        values = dict(zip(header, line.split(";")))
        rows.append((values["PAYS"], {field: values.get(field, "") for field in FIELDS}))
    return rows


def read_translations(path):
    translations = {}
    lines = read_lines(path)
    if lines[0] != "FR;EN":
        sys.exit(f"{path}: the first line must be FR;EN")
    for number, line in enumerate(lines[1:], 2):
        if not line or line.startswith("#"):
            continue
        fields = line.split(";")
        if len(fields) != 2 or not fields[0] or not fields[1]:
            sys.exit(f"{path}:{number}: not FR;EN with both texts")
        if fields[0] in translations:
            sys.exit(f"{path}:{number}: {fields[0]!r} translated twice")
        translations[fields[0]] = fields[1]
    return translations


def english(field, text, translations, missing):
    """Returns the English of text, or None, each untranslated part added to missing."""
    parts = [text] if field in WHOLE_FIELDS else sentences(text)
    lacking = [part for part in parts if part not in translations]
    for part in lacking:
        if part not in missing:
            missing.append(part)
    return None if lacking else " ".join(translations[part] for part in parts)


def main():
    translations = read_translations(TRANSLATIONS_FILE)
    missing, used, lines = [], set(), [HEADER, f"#VERSION;{VERSION}"] + COMMENTS
    for pays, texts in read_table(TABLE_FILE):
        for field in FIELDS:
            text = texts[field].strip()
            if not text:
                continue
            found = english(field, text, translations, missing)
            if found is not None:
                lines.append(f"{pays};{field};{text};{found}")
                used.update([text] if field in WHOLE_FIELDS else sentences(text))
    with open(ENGLISH_FILE, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    for unused in sorted(set(translations) - used):
        print(f"note: no longer in the table: {unused}", file=sys.stderr)
    if missing:
        print(f"{len(missing)} text(s) without English, to add to english.csv as FR;EN:")
        print("\n".join(f"{part};" for part in missing))
        return 1
    print(f"OK: {len(lines) - 2 - len(COMMENTS)} English texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
