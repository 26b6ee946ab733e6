#!/usr/bin/env python3
"""Checks the shipped rules and dose schedules (docs/formats/rules.md).

Every row names its authority, the kind of its source, the date of its text and its
source; a secondary report (press, tourism office, forum, blog) never stands alone as the
applied rule; keys are unique; vaccines, consequences, states and malaria medicines come
from fixed lists; bounds are numbers in order; the live-vaccine columns sit on VIVANTS rows
only. Each schedule says, on every dose alike, what can still be done when it is too late,
and every vaccination the country table advises somewhere has an applied schedule.
A self-test first runs small broken files, each of which must give exactly its fault.
Standard library only. Usage: check_rules.py [RULES.csv SCHEDULES.csv [TABLE.csv]]
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, os.pardir)

RULES_FILE = "Kelmorin-regles.csv"
SCHEDULES_FILE = "Kelmorin-schemas.csv"
TABLE_FILE = "Kelmorin.csv"
# The shipped files carry the English beside the French (TEXTE_EN, SCHEMA_EN); the program
# also reads a practitioner's older file without them, but what ships must have them.
RULES_HEADER = ("CLE;VACCIN;PRODUIT;AGE_MIN_MOIS;AGE_MAX_MOIS;POIDS_MIN_KG;POIDS_MAX_KG;NE_AVANT;"
                "ETAT;SEJOUR_MIN_J;SEJOUR_MAX_J;DEPART_MAX_J;INTERVALLE_J;MEME_JOUR;CONSEQUENCE;"
                "TEXTE;TEXTE_EN;AUTORITE;NATURE;APPLIQUEE;DATE;REFERENCE;ADRESSE")
SCHEDULES_HEADER = ("CLE;VACCIN;PRODUIT;SCHEMA;SCHEMA_EN;VIVANT;AGE_MIN_MOIS;AGE_MAX_MOIS;DOSE;"
                    "JOUR;AVANT_DEPART_J;CERTIFICAT_J;TROP_TARD;AUTORITE;NATURE;APPLIQUEE;DATE;"
                    "REFERENCE;ADRESSE")
# The table's vaccine fields, then the vaccines it has no field for.
TABLE_VACCINES = ["FIEVREJ", "DTPOLIO", "HVA", "HVB", "TYPHIM", "RAGE", "MENINGOAC", "ENCEPHALJ",
                  "ENCEPHTIQ", "CHOLERA"]
VACCINES = TABLE_VACCINES + ["DENGUE", "CHIKUNGUNYA", "ROUGEOLE"]
# Schedules only: the combined hepatitis A and B vaccine, its rows after the single ones.
COMBINED_VACCINES = ["HVA+HVB"]
# The table's values that advise nothing; any other value asks for an applied schedule.
NOT_ADVISED = ["", "Non"]
# Rules only: the vaccines of pregnancy, and malaria chemoprophylaxis with its medicines.
PREGNANCY_VACCINES = ["COQUELUCHE", "GRIPPE", "COVID19", "VRS"]
MALARIA = "PALU"
MALARIA_MEDICINES = ["AP", "DOXY", "MQ", "CQ", "PQ", "TQ"]
LIVE_VACCINES = "VIVANTS"
CONSEQUENCES = ["Contre-indiqué", "Précaution", "Non recommandé", "À discuter", "Délai",
                "Non nécessaire", "Seconde dose", "Recommandé"]
STATES = ["", "GROSSESSE", "ALLAITEMENT", "IMMUNODEPRESSION"]
YES_NO = ["Oui", "Non"]
# The kind of a row's source: the authority's own text, a copy of it on another host (the
# host named in REFERENCE), or a secondary report, which never stands alone as applied.
NATURES = ["Autorité", "Copie", "Secondaire"]
SECONDARY = "Secondaire"
# What can still be done when even a schedule can no longer end before departure: start
# now (a first dose still helps, the others follow on their days), or nothing.
TOO_LATE = ["Commencer", "Rien"]
VERSION_RE = re.compile(r"^#VERSION;(\d{4}-\d{2}-\d{2})$")
KEY_RE = re.compile(r"^[A-Z0-9]+(?:-[A-Z0-9]+)*$")


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, message):
        self.lines.append(f"{where}: {message}")


def source_date(text):
    """Whether text is AAAA-MM-JJ (a real day), AAAA-MM or AAAA."""
    import datetime
    if re.fullmatch(r"\d{4}-\d{2}-\d{2}", text):
        try:
            datetime.date.fromisoformat(text)
            return True
        except ValueError:
            return False
    if re.fullmatch(r"\d{4}-\d{2}", text):
        return 1 <= int(text[5:]) <= 12
    return bool(re.fullmatch(r"\d{4}", text))


def numbers(where, row, names, faults):
    """Returns the named fields as ints or None when empty; a fault for anything else."""
    values = {}
    for name in names:
        text = row[name]
        if text == "":
            values[name] = None
        elif text.isdigit() and text.isascii():
            values[name] = int(text)
        else:
            faults.add(where, f"{name} {text!r} is not a number")
            values[name] = None
    return values


def check_source(where, row, faults):
    for name in ("AUTORITE", "REFERENCE", "ADRESSE"):
        if not row[name]:
            faults.add(where, f"no {name}")
    if not row["DATE"]:
        faults.add(where, "no DATE")
    elif not source_date(row["DATE"]):
        faults.add(where, f"DATE {row['DATE']!r} is not AAAA-MM-JJ, AAAA-MM or AAAA")
    if row["APPLIQUEE"] not in YES_NO:
        faults.add(where, f"APPLIQUEE {row['APPLIQUEE']!r} is neither Oui nor Non")
    if not row["NATURE"]:
        faults.add(where, "no NATURE")
    elif row["NATURE"] not in NATURES:
        faults.add(where, f"NATURE {row['NATURE']!r} is none of {', '.join(NATURES)}")
    elif row["NATURE"] == SECONDARY and row["APPLIQUEE"] == "Oui":
        faults.add(where, "a secondary report cannot stand alone as the applied rule")


def check_rule(where, row, faults):
    vaccine = row["VACCIN"]
    if vaccine not in VACCINES + PREGNANCY_VACCINES + [LIVE_VACCINES, MALARIA]:
        faults.add(where, f"unknown vaccine {vaccine!r}")
    # PRODUIT names a medicine for malaria and a pair for live vaccines; a brand elsewhere.
    if vaccine == MALARIA and row["PRODUIT"] not in [""] + MALARIA_MEDICINES:
        faults.add(where, f"unknown malaria medicine {row['PRODUIT']!r}")
    if vaccine == LIVE_VACCINES and row["PRODUIT"]:
        pair = row["PRODUIT"].split("+")
        if len(pair) != 2 or not all(v in VACCINES for v in pair):
            faults.add(where, f"PRODUIT {row['PRODUIT']!r} is not two vaccines joined by +")
    if row["ETAT"] not in STATES:
        faults.add(where, f"unknown state {row['ETAT']!r}")
    if row["CONSEQUENCE"] not in CONSEQUENCES:
        faults.add(where, f"unknown consequence {row['CONSEQUENCE']!r}")
    if not row["TEXTE"]:
        faults.add(where, "no TEXTE")
    if not row["TEXTE_EN"]:
        faults.add(where, "no TEXTE_EN")
    n = numbers(where, row, ["AGE_MIN_MOIS", "AGE_MAX_MOIS", "POIDS_MIN_KG", "POIDS_MAX_KG",
                             "NE_AVANT", "SEJOUR_MIN_J", "SEJOUR_MAX_J", "DEPART_MAX_J",
                             "INTERVALLE_J"], faults)
    # Upper age and weight are excluded: equal bounds hold for nobody.
    for low, high in (("AGE_MIN_MOIS", "AGE_MAX_MOIS"), ("POIDS_MIN_KG", "POIDS_MAX_KG")):
        if None not in (n[low], n[high]) and n[low] >= n[high]:
            faults.add(where, f"{low} not below {high}")
    if None not in (n["SEJOUR_MIN_J"], n["SEJOUR_MAX_J"]) and n["SEJOUR_MIN_J"] > n["SEJOUR_MAX_J"]:
        faults.add(where, "SEJOUR_MIN_J above SEJOUR_MAX_J")
    if n["NE_AVANT"] is not None and not 1900 <= n["NE_AVANT"] <= 2100:
        faults.add(where, f"NE_AVANT {row['NE_AVANT']!r} is not a year")
    # A live-vaccine rule bound to a state (pregnancy) is about any live vaccine, not about
    # spacing two of them: only there may the interval and same-day answer be left empty.
    if vaccine == LIVE_VACCINES:
        if row["MEME_JOUR"] not in (YES_NO if not row["ETAT"] else YES_NO + [""]):
            faults.add(where, f"MEME_JOUR {row['MEME_JOUR']!r} is neither Oui nor Non")
        if not row["ETAT"] and row["INTERVALLE_J"] == "":
            faults.add(where, "a VIVANTS rule without a state needs INTERVALLE_J")
    else:
        for name in ("INTERVALLE_J", "MEME_JOUR"):
            if row[name]:
                faults.add(where, f"{name} belongs to VIVANTS rules alone")
    if row["CONSEQUENCE"] == "Délai" and (vaccine != LIVE_VACCINES or row["ETAT"]):
        faults.add(where, "Délai belongs to VIVANTS rules without a state")
    if row["CONSEQUENCE"] == "Recommandé" and (vaccine not in PREGNANCY_VACCINES
                                              or row["ETAT"] != "GROSSESSE"):
        faults.add(where, "Recommandé belongs to the vaccines of pregnancy, with ETAT GROSSESSE")
    check_source(where, row, faults)


def check_dose(where, row, faults):
    if row["VACCIN"] not in VACCINES + COMBINED_VACCINES:
        faults.add(where, f"unknown vaccine {row['VACCIN']!r}")
    if not row["SCHEMA"]:
        faults.add(where, "no SCHEMA")
    if not row["SCHEMA_EN"]:
        faults.add(where, "no SCHEMA_EN")
    if row["VIVANT"] not in YES_NO:
        faults.add(where, f"VIVANT {row['VIVANT']!r} is neither Oui nor Non")
    n = numbers(where, row, ["AGE_MIN_MOIS", "AGE_MAX_MOIS", "DOSE", "JOUR", "AVANT_DEPART_J",
                             "CERTIFICAT_J"], faults)
    if None not in (n["AGE_MIN_MOIS"], n["AGE_MAX_MOIS"]) and n["AGE_MIN_MOIS"] >= n["AGE_MAX_MOIS"]:
        faults.add(where, "AGE_MIN_MOIS not below AGE_MAX_MOIS")
    if row["DOSE"] and n["DOSE"] is not None and n["DOSE"] < 1:
        faults.add(where, "DOSE must count from 1")
    for name in ("DOSE", "JOUR"):
        if row[name] == "":
            faults.add(where, f"no {name}")
    if row["TROP_TARD"] not in TOO_LATE:
        faults.add(where, f"TROP_TARD {row['TROP_TARD']!r} is neither Commencer nor Rien")
    check_source(where, row, faults)


def check_file(data, name, header, check_row, faults):
    """Checks one file's bytes; returns the rows read (dicts), the version, or None."""
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError as e:
        faults.add(name, f"byte {data[e.start]:#04x} at {e.start} is not Windows-1252")
        return [], None
    if not text.endswith("\r\n"):
        faults.add(name, "the last line does not end with CR LF")
    lines = text.split("\r\n")
    if lines[-1] == "":
        lines.pop()
    if not lines or lines[0] != header:
        faults.add(name, f"the first line must be {header}")
        return [], None
    names = header.split(";")
    version = None
    keys = {}
    rows = []
    for number, line in enumerate(lines[1:], 2):
        where = f"{name}:{number}"
        if "\n" in line or "\r" in line:
            faults.add(where, "line ends must be CR LF")
            continue
        match = VERSION_RE.match(line)
        if match:
            if version is not None:
                faults.add(where, "a second #VERSION line")
            elif not source_date(match.group(1)):
                faults.add(where, f"#VERSION {match.group(1)} is no day")
            version = match.group(1)
            continue
        if line.startswith("#VERSION"):
            faults.add(where, "#VERSION must be #VERSION;AAAA-MM-JJ")
            continue
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = line.split(";")
        if len(fields) != len(names):
            faults.add(where, f"{len(fields)} fields, not {len(names)}")
            continue
        row = dict(zip(names, (f.strip() for f in fields)))
        if not KEY_RE.match(row["CLE"]):
            faults.add(where, f"CLE {row['CLE']!r} is not upper-case words joined by -")
        elif row["CLE"] in keys:
            faults.add(where, f"CLE {row['CLE']} already on line {keys[row['CLE']]}")
        else:
            keys[row["CLE"]] = number
        check_row(where, row, faults)
        rows.append(row)
    if version is None:
        faults.add(name, "no #VERSION;AAAA-MM-JJ line")
    return rows, version


def check_schedules_agree(rows, name, faults):
    """The doses of one schedule (a vaccine's SCHEMA, applied or not: the engine dates the
    applied ones) are numbered 1, 2, ... and agree on the English name, VIVANT, ages,
    product and what is left when it is too late."""
    groups = {}
    for row in rows:
        groups.setdefault((row["VACCIN"], row["SCHEMA"], row["APPLIQUEE"]), []).append(row)
    for (vaccine, schema, applied), doses in groups.items():
        where = f"{name}: {vaccine} {schema} (APPLIQUEE={applied})"
        numbered = [d["DOSE"] for d in doses]
        if not all(n.isdigit() and int(n) >= 1 for n in numbered):
            continue  # said on the dose's own line
        if sorted(int(n) for n in numbered) != list(range(1, len(doses) + 1)):
            faults.add(where, "doses are not numbered 1 to n")
        for column in ("SCHEMA_EN", "VIVANT", "AGE_MIN_MOIS", "AGE_MAX_MOIS", "PRODUIT",
                       "TROP_TARD"):
            if len({d[column] for d in doses}) > 1:
                faults.add(where, f"doses differ in {column}")


_RULE_OK = ("FJ-X;FIEVREJ;;;;;;;GROSSESSE;;;;;;Précaution;Texte;Text;HCSP;Autorité;Oui;2025;Réf;"
            "https://x")
_LIVE_OK = ("V-X;VIVANTS;FIEVREJ+ROUGEOLE;;24;;;;;;;;28;Non;Délai;Texte;Text;HCSP;Autorité;Oui;2025;"
            "Réf;https://x")
_PALU_OK = ("P-X;PALU;DOXY;;96;;;;;;;;;;Contre-indiqué;Texte;Text;Vidal;Copie;Oui;2012;Réf;"
            "https://x")
_DOSE_OK = ("FJ-1;FIEVREJ;Stamaril;Standard;Standard;Oui;;;1;0;10;10;Rien;ANSM;Autorité;Oui;"
            "2024-02-09;RCP;https://x")
# A hepatitis A schedule of two doses, the booster free to follow departure.
_HVA_1 = ("HVA-1;HVA;Havrix;Standard;Standard;Non;192;;1;0;14;;Commencer;ANSM;Autorité;Oui;2009;"
          "RCP;https://x")
_HVA_2 = _HVA_1.replace("HVA-1;", "HVA-2;").replace(";1;0;14;", ";2;180;;")
_V = "#VERSION;2026-12-16"
# Each case is a small file that must give exactly the one fault named (None: no fault).
SELF_TEST = [
    ("rules", "a good file", [_V, _RULE_OK], None),
    ("rules", "no authority", [_V, _RULE_OK.replace(";HCSP;", ";;")], "no AUTORITE"),
    ("rules", "no date", [_V, _RULE_OK.replace(";2025;", ";;")], "no DATE"),
    ("rules", "no source", [_V, _RULE_OK.replace(";https://x", ";")], "no ADRESSE"),
    ("rules", "no reference", [_V, _RULE_OK.replace(";Réf;", ";;")], "no REFERENCE"),
    ("rules", "a day that does not exist", [_V, _RULE_OK.replace(";2025;", ";2025-02-30;")],
     "is not AAAA-MM-JJ"),
    ("rules", "a month that does not exist", [_V, _RULE_OK.replace(";2025;", ";2025-13;")],
     "is not AAAA-MM-JJ"),
    ("rules", "unknown vaccine", [_V, _RULE_OK.replace(";FIEVREJ;", ";PALUDISME;")],
     "unknown vaccine"),
    ("rules", "unknown consequence", [_V, _RULE_OK.replace(";Précaution;", ";Interdit;")],
     "unknown consequence"),
    ("rules", "unknown state", [_V, _RULE_OK.replace(";GROSSESSE;", ";ENCEINTE;")],
     "unknown state"),
    ("rules", "ages in the wrong order", [_V, _RULE_OK.replace("FIEVREJ;;;;", "FIEVREJ;;720;9;")],
     "AGE_MIN_MOIS not below"),
    ("rules", "weights in the wrong order", [_V, _PALU_OK.replace(";96;;;", ";96;15;15;")],
     "POIDS_MIN_KG not below"),
    ("rules", "stay in the wrong order", [_V, _RULE_OK.replace("GROSSESSE;;;", "GROSSESSE;40;30;")],
     "above"),
    ("rules", "a birth year that is no year", [_V, _RULE_OK.replace(";;GROSSESSE;", ";19800;GROSSESSE;")],
     "NE_AVANT"),
    ("rules", "a good live-vaccine pair and malaria medicine", [_V, _LIVE_OK, _PALU_OK], None),
    ("rules", "a pregnancy rule on live vaccines without interval",
     [_V, "V-Y;VIVANTS;;;;;;;GROSSESSE;;;;;;Contre-indiqué;Texte;Text;HCSP;Copie;Oui;2022;Réf;"
         "https://x"],
     None),
    ("rules", "a live-vaccine pair without interval", [_V, _LIVE_OK.replace(";28;Non;", ";;Non;")],
     "needs INTERVALLE_J"),
    ("rules", "a live-vaccine pair without same-day answer", [_V, _LIVE_OK.replace(";Non;Délai", ";;Délai")],
     "MEME_JOUR"),
    ("rules", "same day on a vaccine", [_V, _RULE_OK.replace(";;Précaution", ";Oui;Précaution")],
     "MEME_JOUR belongs"),
    ("rules", "an unknown malaria medicine", [_V, _PALU_OK.replace(";DOXY;", ";QUININE;")],
     "unknown malaria medicine"),
    ("rules", "a live-vaccine pair of one", [_V, _LIVE_OK.replace("FIEVREJ+ROUGEOLE", "FIEVREJ")],
     "joined by +"),
    ("rules", "recommended outside pregnancy", [_V, _RULE_OK.replace(";Précaution;", ";Recommandé;")],
     "Recommandé"),
    ("rules", "an age that is no number", [_V, _RULE_OK.replace("FIEVREJ;;;", "FIEVREJ;;neuf;")],
     "not a number"),
    ("rules", "a key met twice", [_V, _RULE_OK, _RULE_OK], "already on line 3"),
    ("rules", "a bad key", [_V, _RULE_OK.replace("FJ-X;", "fj x;")], "CLE"),
    ("rules", "an interval on a vaccine", [_V, _RULE_OK.replace(";;;Précaution", ";28;;Précaution")],
     "INTERVALLE_J belongs"),
    ("rules", "applied neither yes nor no", [_V, _RULE_OK.replace(";Oui;", ";Peut-être;")],
     "APPLIQUEE"),
    ("rules", "no English text", [_V, _RULE_OK.replace(";Text;", "; ;")], "no TEXTE_EN"),
    ("rules", "an older file without the English column",
     [_V, _RULE_OK.replace(";Text;", ";")], "22 fields, not 23"),
    ("rules", "a field too many", [_V, _RULE_OK + ";"], "24 fields"),
    ("rules", "no kind of source", [_V, _RULE_OK.replace(";Autorité;", ";;")], "no NATURE"),
    ("rules", "an unknown kind of source", [_V, _RULE_OK.replace(";Autorité;", ";Presse;")],
     "NATURE 'Presse'"),
    ("rules", "a copy applied", [_V, _RULE_OK.replace(";Autorité;", ";Copie;")], None),
    ("rules", "a secondary report applied alone",
     [_V, _RULE_OK.replace(";Autorité;", ";Secondaire;")], "secondary report"),
    ("rules", "a secondary report named, not applied",
     [_V, _RULE_OK.replace(";Autorité;Oui;", ";Secondaire;Non;")], None),
    ("rules", "no version", [_RULE_OK], "no #VERSION"),
    ("rules", "wrong header", None, "the first line must be"),
    ("rules", "bytes not Windows-1252", b"\x81", "not Windows-1252"),
    ("rules", "LF alone", ("\r\n" + _RULE_OK + "\n" + _RULE_OK.replace("FJ-X", "FJ-Y") + "\r\n")
     .encode("cp1252"), "line ends must be CR LF"),
    ("schedules", "a good file", [_V, _DOSE_OK], None),
    ("schedules", "no authority", [_V, _DOSE_OK.replace(";ANSM;", ";;")], "no AUTORITE"),
    ("schedules", "unknown vaccine", [_V, _DOSE_OK.replace(";FIEVREJ;", ";VIVANTS;")],
     "unknown vaccine"),
    ("schedules", "live neither yes nor no", [_V, _DOSE_OK.replace(";Oui;;", ";Vivant;;")],
     "VIVANT"),
    ("schedules", "no English schedule name",
     [_V, _DOSE_OK.replace(";Standard;Standard;", ";Standard;;")], "no SCHEMA_EN"),
    ("schedules", "a dose numbered 0", [_V, _DOSE_OK.replace(";;1;0;", ";;0;0;")], "from 1"),
    ("schedules", "doses of one schedule disagree",
     [_V, _DOSE_OK, _DOSE_OK.replace("FJ-1;", "FJ-2;").replace(";Oui;;;1;", ";Non;;;2;")],
     "differ in VIVANT"),
    ("schedules", "a first dose that still helps, its booster after departure", [_V, _HVA_1, _HVA_2],
     None),
    ("schedules", "the combined hepatitis vaccine",
     [_V, _HVA_1.replace(";HVA;", ";HVA+HVB;")], None),
    ("schedules", "no authority", [_V, _DOSE_OK.replace(";ANSM;", ";;")], "no AUTORITE"),
    ("schedules", "no date", [_V, _DOSE_OK.replace(";2024-02-09;", ";;")], "no DATE"),
    ("schedules", "no reference", [_V, _DOSE_OK.replace(";RCP;", ";;")], "no REFERENCE"),
    ("schedules", "no kind of source", [_V, _DOSE_OK.replace(";Autorité;", ";;")], "no NATURE"),
    ("schedules", "a secondary report applied alone",
     [_V, _DOSE_OK.replace(";Autorité;", ";Secondaire;")], "secondary report"),
    ("schedules", "a secondary report named, not applied",
     [_V, _DOSE_OK.replace(";Autorité;Oui;", ";Secondaire;Non;")], None),
    ("schedules", "nothing said when too late", [_V, _DOSE_OK.replace(";Rien;", ";;")],
     "TROP_TARD ''"),
    ("schedules", "too late in other words", [_V, _DOSE_OK.replace(";Rien;", ";Accéléré;")],
     "TROP_TARD 'Accéléré'"),
    ("schedules", "doses of one schedule say different things when too late",
     [_V, _HVA_1, _HVA_2.replace(";Commencer;", ";Rien;")], "differ in TROP_TARD"),
    ("schedules", "an older file without the too-late and kind columns",
     [_V, _DOSE_OK.replace(";Rien;", ";").replace(";Autorité;", ";")], "17 fields, not 19"),
]

_TABLE_HEADER = "PAYS;" + ";".join(TABLE_VACCINES) + ";NOTE"
_NOTHING = ";".join(["Non"] * len(TABLE_VACCINES))


def _table_row(country, **values):
    return country + ";" + ";".join(values.get(v, "Non") for v in TABLE_VACCINES) + ";Note"


# A country table and the applied schedules beside it: each vaccination some row advises
# must have one. (table lines, schedule lines, expected fault or None)
ADVISED_TEST = [
    ("nothing advised, no schedule", [_table_row("A")], [], None),
    ("an empty value advises nothing", [_table_row("A", HVA="")], [], None),
    ("advised, with its schedule", [_table_row("A", HVA="Recommandée")], [_HVA_1, _HVA_2], None),
    ("advised for one stay only, no schedule", [_table_row("A"), _table_row("B", RAGE="Séjour à risque")],
     [_HVA_1], "RAGE is advised (B: 'Séjour à risque') but has no applied schedule"),
    ("advised, its only schedule not applied", [_table_row("A", HVA="Recommandée")],
     [_HVA_1.replace(";Oui;", ";Non;")], "HVA is advised"),
    ("the combined vaccine does not stand for the single ones",
     [_table_row("A", HVB="Recommandée")], [_HVA_1.replace(";HVA;", ";HVA+HVB;")], "HVB is advised"),
]


def table_rows(data, name, faults):
    """The country table's rows as dicts; a fault when a vaccination column is missing."""
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError as e:
        faults.add(name, f"byte {data[e.start]:#04x} at {e.start} is not Windows-1252")
        return []
    lines = [line.rstrip("\r") for line in text.split("\n")]
    names = lines[0].split(";") if lines else []
    missing = [v for v in TABLE_VACCINES if v not in names]
    if missing:
        faults.add(name, f"no column {', '.join(missing)}")
        return []
    rows = []
    for line in lines[1:]:
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = line.split(";")
        if len(fields) == len(names):
            rows.append(dict(zip(names, (f.strip() for f in fields))))
    return rows


def check_advised(table, doses, name, faults):
    """Every vaccination the table advises somewhere (a value other than Non or empty) has
    at least one applied schedule: without one, no date could be given."""
    scheduled = {d["VACCIN"] for d in doses if d["APPLIQUEE"] == "Oui"}
    for vaccine in TABLE_VACCINES:
        advising = [row for row in table if row[vaccine] not in NOT_ADVISED]
        if advising and vaccine not in scheduled:
            first = advising[0]
            faults.add(name, f"{vaccine} is advised ({first['PAYS']}: {first[vaccine]!r}) but has "
                             f"no applied schedule")


def run_self_test(faults):
    for kind, what, lines, expected in SELF_TEST:
        header, check_row = ((RULES_HEADER, check_rule) if kind == "rules"
                             else (SCHEDULES_HEADER, check_dose))
        if lines is None:
            data = b"CLE;VACCIN\r\n"
        elif isinstance(lines, bytes):
            data = header.encode("cp1252") + b"\r\n#VERSION;2026-12-16" + lines
        else:
            data = ("\r\n".join([header] + lines) + "\r\n").encode("cp1252")
        found = Faults()
        rows, _ = check_file(data, "t", header, check_row, found)
        if kind == "schedules":
            check_schedules_agree(rows, "t", found)
        if expected is None and found.lines:
            faults.add("self-test", f"{kind}, {what}: unexpected {found.lines}")
        elif expected is not None and (len(found.lines) != 1 or expected not in found.lines[0]):
            faults.add("self-test", f"{kind}, {what}: expected one fault with {expected!r}, "
                                    f"got {found.lines}")
    for what, table_lines, dose_lines, expected in ADVISED_TEST:
        found = Faults()
        table = table_rows(("\r\n".join([_TABLE_HEADER] + table_lines) + "\r\n").encode("cp1252"),
                           "t", found)
        doses, _ = check_file(("\r\n".join([SCHEDULES_HEADER, _V] + dose_lines) + "\r\n")
                              .encode("cp1252"), "s", SCHEDULES_HEADER, check_dose, found)
        check_advised(table, doses, "t", found)
        if expected is None and found.lines:
            faults.add("self-test", f"advised, {what}: unexpected {found.lines}")
        elif expected is not None and (len(found.lines) != 1 or expected not in found.lines[0]):
            faults.add("self-test", f"advised, {what}: expected one fault with {expected!r}, "
                                    f"got {found.lines}")


def main(argv):
    rules_path = argv[1] if len(argv) > 1 else os.path.join(DATA, RULES_FILE)
    schedules_path = argv[2] if len(argv) > 2 else os.path.join(DATA, SCHEDULES_FILE)
    table_path = argv[3] if len(argv) > 3 else os.path.join(DATA, TABLE_FILE)
    faults = Faults()
    run_self_test(faults)
    counts = []
    doses = []
    for path, header, check_row in ((rules_path, RULES_HEADER, check_rule),
                                    (schedules_path, SCHEDULES_HEADER, check_dose)):
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError as e:
            faults.add(path, f"cannot read: {e.strerror}")
            counts.append(0)
            continue
        rows, _ = check_file(data, os.path.basename(path), header, check_row, faults)
        if header == SCHEDULES_HEADER:
            check_schedules_agree(rows, os.path.basename(path), faults)
            doses = rows
        counts.append(len(rows))
    try:
        with open(table_path, "rb") as f:
            table = table_rows(f.read(), os.path.basename(table_path), faults)
        check_advised(table, doses, os.path.basename(schedules_path), faults)
    except OSError as e:
        faults.add(table_path, f"cannot read: {e.strerror}")
    if faults.lines:
        print("\n".join(faults.lines))
        print(f"FAILED: {len(faults.lines)} fault(s)")
        return 1
    print(f"OK: {counts[0]} rules, {counts[1]} schedule doses")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
