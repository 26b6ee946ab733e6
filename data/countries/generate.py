#!/usr/bin/env python3
"""Builds the country table and its vocabulary from the data files beside it.

The data are CSV files a reviewer can open: sources.csv (the register of the
sources a row may cite), advice.csv (the first eight advice columns),
tbe-cholera.csv and malaria.csv (the columns after NOTE), each a line per
destination with its values, their sources and its note. This script holds the
vocabulary of each column and what each value means, assembles the rows, checks
every citation against the register and words the notes. Run it after any
change to them:

    python3 data/countries/generate.py

It writes data/Kelmorin.csv, data/countries/vocabulary.csv,
data/countries/vocabulary.md, help/legende.html, help/pays.html,
help/sources.html, country/vocabulary.h (the vocabulary, its ranks and the
legend's texts as the program reads them) and country/sourcelabels.h (the label
shown for each source), then data/countries/check.py should
pass. Standard library only.

The reasons behind every choice (sources, regional rules, disagreements
between sources, every value changed) are in data/countries/sources.md.
"""

import csv
import html
import os
import re
import sys
import textwrap
from typing import NamedTuple

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
HELP = os.path.join(REPO, "help")

# The eight recommendation columns the window shows, then where each row's
# advice comes from: the day the row was last checked against its sources,
# the short references of those sources (defined on help/sources.html) and a
# free note (what could not be confirmed, special entry rules, disagreements).
ADVICE_FIELDS = ["PAYS", "FIEVREJ", "DTPOLIO", "HVA", "HVB", "TYPHIM", "RAGE", "MENINGOAC",
                 "ENCEPHALJ"]
PROVENANCE_FIELDS = ["MAJ", "SOURCES", "NOTE"]
# Advice added after the table first shipped goes after NOTE, so that the
# columns of older tables never move; the program reads every field by name
# and does not require these. Their values come from LATER_VALUES_FILE and
# MALARIA_FILE.
LATER_FIELDS = ["ENCEPHTIQ", "CHOLERA", "PALU"]
# The free details of an advice field, right after it in the table: text the
# window shows under the field, outside any vocabulary, each with its own sources.
DETAIL_FIELDS = {"PALU": ["PALU_ZONES", "PALU_MEDIC"]}
TABLE_LATER_FIELDS = [f for col in LATER_FIELDS for f in [col] + DETAIL_FIELDS.get(col, [])]
FIELDS = ADVICE_FIELDS + PROVENANCE_FIELDS + TABLE_LATER_FIELDS
# Every column with a vocabulary, in the order of country/vocabulary.h.
VOCABULARY_FIELDS = ADVICE_FIELDS[1:] + LATER_FIELDS
# Every value a row holds, in the table's order: what a source may back.
VALUE_FIELDS = ADVICE_FIELDS[1:] + TABLE_LATER_FIELDS
LATER_VALUES_FILE = "tbe-cholera.csv"
LATER_VALUES_FIELDS = ["ENCEPHTIQ", "CHOLERA"]
MALARIA_FILE = "malaria.csv"
MALARIA_FIELDS = ["PALU", "PALU_ZONES", "PALU_MEDIC"]
# What the help and the sheet call the details.
DETAIL_TITLES = {"PALU_ZONES": "Paludisme, zones de transmission",
                 "PALU_MEDIC": "Paludisme, médicaments"}
# The malaria values that ask for a chemoprophylaxis somewhere: a row with one
# of them names its medicines.
MALARIA_CHEMOPROPHYLAXIS = ["Chimioprophylaxie recommandée", "Selon le séjour"]
# PALU_ZONES of a malarious destination whose zones no source read gives: says so,
# and is no claim about the destination, so it needs no source.
ZONES_UNKNOWN = "Non précisées par les sources lues"
# The medicines PALU_MEDIC names, by code, with what the legend says of each: code, name,
# English name, remark, English remark.
MEDICINES = [
    ("AP", "atovaquone-proguanil", "atovaquone-proguanil", "", ""),
    ("DOXY", "doxycycline", "doxycycline", "", ""),
    ("MQ", "méfloquine", "mefloquine",
     "Résistance aux frontières de la Thaïlande, de la Birmanie, du Laos et du Cambodge : "
     "la ligne le dit dans ses zones et ne la cite pas là où sa source l'écarte.",
     "Resistance on the borders of Thailand, Burma, Laos and Cambodia: the row says so in "
     "its areas and does not name it where its source rules it out."),
    ("CQ", "chloroquine", "chloroquine",
     "Seulement là où la source de la ligne la conseille encore (parasite sensible).",
     "Only where the row's source still advises it (sensitive parasite)."),
    ("PQ", "primaquine", "primaquine",
     "Citée par les CDC pour quelques zones à P. vivax ; dépistage du déficit en G6PD "
     "indispensable. Sa place en France n'a pas été vérifiée.",
     "Named by the CDC for a few P. vivax areas; screening for G6PD deficiency essential. "
     "Its place in France has not been checked."),
    ("TQ", "tafénoquine", "tafenoquine",
     "Citée par les CDC depuis son autorisation aux États-Unis (juillet 2018) ; dépistage "
     "du déficit en G6PD par un test quantitatif avant de la prescrire. Sa disponibilité "
     "en France n'a pas été vérifiée.",
     "Named by the CDC since its authorisation in the United States (July 2018); screening "
     "for G6PD deficiency by a quantitative test before prescribing it. Its availability "
     "in France has not been checked."),
]
# What the legend and vocabulary.md say of each detail field.
DETAIL_TEXTS = {
    "PALU_ZONES": ("Texte libre : où et quand le paludisme circule, les lieux sans risque et les "
                   "résistances, d'après la source de la ligne. Vide quand tout le pays est "
                   "pareil (ou sans paludisme) ; « " + ZONES_UNKNOWN + " » quand aucune source "
                   "lue ne dit les zones d'un pays impaludé : la note commence alors par "
                   "« À confirmer »."),
    "PALU_MEDIC": ("Les médicaments de la chimioprophylaxie, en codes courts. Vide quand aucune "
                   "chimioprophylaxie n'est conseillée."),
}
# Said once under the codes, in the legend and vocabulary.md.
MEDICINES_RULE = ("Les codes sont séparés par « , » et reprennent les médicaments que la source "
                  "de la ligne cite ; le choix revient au prescripteur selon le voyageur (âge, "
                  "grossesse, contre-indications, durée du séjour).")
MEDICINE_SEPARATOR = ", "

# The day this table was compiled and every row re-checked against the
# sources below. Newer sources were not available; see NEWEST_SOURCE.
CHECKED = "2026-12-16"
CHECKED_TEXT = "16 décembre 2026"

# What a NOTE starts with when a value could not be confirmed from a source.
UNCONFIRMED = "À confirmer"
SOURCE_SEPARATOR = ", "

def _folded(name):
    return " ".join("".join(c if c.isalnum() else " " for c in name.upper()).split())


class Cover(NamedTuple):
    """The destinations a source speaks of, for the values it may back.

    A list that names the countries at risk speaks of every destination (one it
    does not name is not at risk): everywhere. A copy read only in part speaks of
    the stretch read, first to last inclusive, in the table's order of PAYS or,
    with english, in the English order of the list read; a last name cut short
    covers the names it begins.
    """
    everywhere: bool = False
    names: tuple = ()  # PAYS named one by one
    first: str = ""
    last: str = ""
    english: bool = False
    note: str = ""  # what the help adds

    def includes(self, pays, english_names):
        if self.everywhere or pays in self.names:
            return True
        if not self.first:
            return False
        first, last = _folded(self.first), _folded(self.last)
        keys = [_folded(n) for n in english_names.get(pays, [])] if self.english else [pays]
        return any(first <= key and (key <= last or key.startswith(last)) for key in keys)

    def text(self):
        """What the help says the source covers."""
        parts = []
        if self.everywhere:
            parts.append("toutes les destinations")
        if self.first:
            order = "noms anglais" if self.english else "noms du tableau"
            parts.append(f"de « {self.first} » à « {self.last} » ({order})")
        if self.names:
            parts.append(", ".join(self.names))
        if self.note:
            parts.append(self.note)
        return " ; ".join(parts) if parts else "aucune destination"


ALL = Cover(everywhere=True)


class Source(NamedTuple):
    """A source a row may cite, by its short reference in SOURCES."""
    fields: tuple  # the advice fields whose values it may back
    title: str
    publisher: str
    date: str  # the text's own date: AAAA-MM-JJ, AAAA-MM, AAAA or "non datée"
    url: str
    label: str  # what the window and the sheet show: publisher, kind of text
    covers: Cover  # the destinations it speaks of; fields says the diseases
    date_note: str = ""  # what the help adds to the date ("liste de 2017")
    kind: str = ""  # one of KINDS
    host: str = ""  # a copy's host, as its address names it; empty for the others
    label_en: str = ""  # the label on an English sheet: the publisher as English names it


# What a source is, as the register says it and the help explains it: the authority's own
# text, a copy of it on another host (cited as the authority's, the host named), or a
# secondary report (press, tourism office, forum, blog, a copy whose origin is not known).
AUTHORITY, COPY, SECONDARY = "Autorité", "Copie", "Secondaire"
KINDS = {
    AUTHORITY: "texte de l'autorité elle-même (OMS, CDC, ECDC, HCSP, Santé publique France, "
               "HAS, ANSM, UKHSA et NaTHNaC, Agence de la santé publique du Canada, ministère "
               "de la Santé d'un pays, agence nationale de santé publique, résumé des "
               "caractéristiques d'un produit)",
    COPY: "copie du texte d'une autorité sur un autre site, citée comme le texte de cette "
          "autorité ; l'hôte de la copie est nommé dans la référence",
    SECONDARY: "rapport secondaire : presse, office de tourisme, forum, blog, clinique, copie "
               "dont l'origine n'est pas établie. Une valeur qui ne repose que sur de tels "
               "rapports est « À confirmer »",
}
# The practitioner's own entry is a kind of its own, never in the register.
LOCAL_ENTRY = "Saisie locale"
# Why a value that only secondary reports back is to confirm, before their references.
SECONDARY_ONLY_REASON = "seules des sources secondaires le disent"


# The register of the sources a row may cite is SOURCES_FILE, one line per short
# reference; the help page sources.html and country/sourcelabels.h are generated from
# it, so a reference used in the table is always defined there, once. Dates are those
# of the text as read, never the day it was read; "non datée" where the page gives none.
SOURCES_FILE = "sources.csv"
SOURCES_HEADER = ["REFERENCE", "NATURE", "CHAMPS", "TITRE", "EDITEUR", "DATE", "PRECISION_DATE",
                  "ADRESSE", "HOTE", "LIBELLE", "LIBELLE_EN", "COUVRE", "COUVRE_NOMS", "COUVRE_DE", "COUVRE_A", "ORDRE",
                  "COUVRE_NOTE"]
# The values of the first eight advice columns, their sources and the row's note, one
# line per destination, in the form of LATER_VALUES_FILE.
ADVICE_FILE = "advice.csv"
LIST_SEPARATOR = ", "  # between the fields or the names of one cell


def read_csv(name, header):
    """The lines of a data file beside this script (UTF-8, ";", "\"" only where a cell
    holds ";"), header checked, as [(where, {column: cell})]."""
    with open(os.path.join(HERE, name), encoding="utf-8", newline="") as f:
        lines = list(csv.reader(f, delimiter=";"))
    if not lines or lines[0] != header:
        sys.exit(f"{name}: header must be {';'.join(header)}")
    result = []
    for number, cells in enumerate(lines[1:], 2):
        where = f"{name} line {number}"
        if len(cells) != len(header):
            sys.exit(f"{where}: {len(cells)} cells instead of {len(header)}")
        result.append((where, dict(zip(header, cells))))
    return result


def read_sources():
    """{reference: Source} from SOURCES_FILE, in its order."""
    sources = {}
    for where, cells in read_csv(SOURCES_FILE, SOURCES_HEADER):
        ref = cells["REFERENCE"]
        if ref in sources:
            sys.exit(f"{where}: {ref} defined twice")
        if cells["COUVRE"] not in ("", "toutes") or cells["ORDRE"] not in ("", "anglais"):
            sys.exit(f"{where}: {ref}: COUVRE is « toutes » or empty, ORDRE « anglais » or empty")
        if bool(cells["COUVRE_DE"]) != bool(cells["COUVRE_A"]):
            sys.exit(f"{where}: {ref}: a stretch read needs COUVRE_DE and COUVRE_A")
        names = cells["COUVRE_NOMS"]
        covers = Cover(everywhere=cells["COUVRE"] == "toutes",
                       names=tuple(names.split(LIST_SEPARATOR)) if names else (),
                       first=cells["COUVRE_DE"], last=cells["COUVRE_A"],
                       english=cells["ORDRE"] == "anglais", note=cells["COUVRE_NOTE"])
        sources[ref] = Source(fields=tuple(cells["CHAMPS"].split(LIST_SEPARATOR)),
                              title=cells["TITRE"], publisher=cells["EDITEUR"],
                              date=cells["DATE"], url=cells["ADRESSE"], label=cells["LIBELLE"],
                              covers=covers, date_note=cells["PRECISION_DATE"],
                              kind=cells["NATURE"], host=cells["HOTE"],
                              label_en=cells["LIBELLE_EN"])
    return sources


SOURCES = read_sources()

# The newest text read for each kind of advice, for the help's dates.
NEWEST_SOURCE = [
    ("Fièvre jaune", "27 mai 2024 (Ouganda). Changements de la liste OMS lus : ceux de 2021 "
     "(NaTHNaC, 26 mai 2021) ; liste OMS entière la plus récente lue : 1er juillet 2020. "
     "Non lus : les listes OMS de 2022 à 2025 et l'annexe française de 2024 et 2025 "
     "(seule la partie de l'annexe allant jusqu'à « Équateur » a pu être lue, sans date), "
     "les pages par pays du Yellow Book 2026 des CDC (seules l'introduction et les notes). "
     "Dernier changement français lu : 5 juillet 2023."),
    ("Poliomyélite", "10 mars 2026 (avis des CDC du 3 mars 2026) ; recommandations "
     "temporaires de l'OMS : liste du 21 novembre 2025 (ASPC) et déclaration de la 43e "
     "réunion du Comité d'urgence (11 novembre 2025, début). La déclaration de la 44e "
     "réunion (14 janvier 2026) n'a pu être lue qu'en partie, sans la liste des pays."),
    ("Rage", "2025 (liste de l'UKHSA, lue jusqu'à « Jan Mayen ») ; liste des CDC : "
     "24 janvier 2023 (lue jusqu'à « Nigeria », entière par Arabian Business)"),
    ("Hépatite A", "18 juin 2025 (ECDC)"),
    ("Hépatite B", "règle régionale des CDC de 2008 (portage de 2 % ou plus), appliquée "
     "par région ; recommandations du HCSP de 2025 lues dans un résumé. Aucune carte "
     "plus récente n'a pu être lue."),
    ("Fièvre typhoïde", "règle régionale des CDC du 1er novembre 2011 ; règle française "
     "du séjour long (HCSP 2025, résumé)"),
    ("Méningite", "2012 (HPSC) ; 20 mars 2009 (OMS)"),
    ("Encéphalite japonaise", "liste de 2022 (Santé publique France). Les recommandations "
     "du HCSP de juin 2024 ont actualisé la liste des pays d'Asie et du Pacifique "
     "occidental ; seul le résumé de ce changement a pu être lu, pas la liste 2024 : "
     "les valeurs suivent encore la liste de 2022."),
    ("Encéphalite à tiques", "27 février 2025 (RKI, districts à risque en Allemagne, lu dans "
     "deux reprises) ; 19 avril 2024 (Fit for Travel, Suisse et Liechtenstein). La liste "
     "française qui donne la valeur de chaque pays (Vaccination Info Service) n'est pas datée "
     "dans la copie lue. Non lus : le texte des recommandations sanitaires aux voyageurs de "
     "2024 et 2025, les rapports de l'ECDC postérieurs à 2020, la carte à jour de l'OFSP."),
    ("Choléra", "28 janvier 2026 (mise à jour mensuelle de l'ECDC, cas signalés jusqu'à "
     "cette date) ; Syrie : communiqué de l'OMS de mai 2025, lu dans une reprise. Non lues : les mises à jour de l'ECDC de janvier-février 2025, de mi-mars à "
     "avril 2025, de décembre 2025 et de février à décembre 2026, la liste des pays de la "
     "page des CDC sur la transmission active. Une épidémie commencée après janvier 2026 "
     "n'est pas dans la table."),
    ("Paludisme", "certifications de l'OMS jusqu'au 24 juillet 2025 (Timor oriental) ; pour les "
     "pays impaludés, textes de 2006 à 2025, surtout la table des CDC par pays (versions non "
     "datées) et le Yellow Book 2018. Non lus : le tableau du paludisme des recommandations "
     "sanitaires aux voyageurs 2024 et 2025 (HCSP, BEH), les pages par pays du Yellow Book 2026, "
     "les lettres A, C, D, H, J, K, M, O, R, U, Y et Z de la table des CDC, la liste par pays de "
     "l'OMS. Les valeurs sans source propre au pays sont à confirmer (voir malaria.md). "
     "Costa Rica : avis des CDC d'avril 2023, lu cité par la presse ; République "
     "dominicaine : page du Yellow Book des CDC postérieure à juillet 2018 (copie)."),
]

# Per column: (title for the help, English title, [(code, value, English value, meaning,
# English meaning)]). The English is what the English sheet says, beside the French so that
# one edit changes both: it says exactly what the French says, no more. The values must
# stay short: the recommendation fields of the window are 89 pixels wide
# (about 80 pixels of text), so every value is checked to fit there.
VOCABULARY = {
    "FIEVREJ": ("Fièvre jaune", "Yellow fever", [
        ("O", "Obligatoire", "Required of every traveller",
         "Certificat international de vaccination exigé de tout voyageur à l'entrée (en "
         "général dès l'âge de 9 mois ou de 1 an). Le pays est en zone de transmission : "
         "la vaccination protège aussi le voyageur. Vaccin unique, fait dans un centre de "
         "vaccinations internationales au moins 10 jours avant l'arrivée ; en cas de "
         "contre-indication, se munir d'un certificat de contre-indication.",
         "International certificate of vaccination required of every traveller on entry "
         "(usually from the age of 9 months or 1 year). The country is in a transmission "
         "area: vaccination also protects the traveller. Single vaccine, given in an "
         "international vaccination centre at least 10 days before arrival; in case of "
         "contraindication, carry a certificate of contraindication."),
        ("R", "Recommandée", "Recommended",
         "Transmission possible dans tout le pays ou presque : vaccination recommandée à "
         "tout voyageur dès l'âge de 9 mois, sauf dans quelques zones précisées par l'OMS "
         "(certaines grandes villes, altitude, désert). Un certificat peut être exigé des "
         "voyageurs venant d'un pays à risque.",
         "Transmission possible in all or almost all of the country: vaccination "
         "recommended for every traveller from the age of 9 months, except in a few areas "
         "specified by the WHO (some large cities, altitude, desert). A certificate may be "
         "required of travellers coming from a country at risk."),
        ("Z", "Zones à risque", "For stays in risk areas",
         "Transmission limitée à certaines régions : vaccination recommandée seulement "
         "pour un séjour dans ces régions (carte de l'OMS). Un certificat peut être exigé "
         "des voyageurs venant d'un pays à risque.",
         "Transmission limited to certain regions: vaccination recommended only for a stay "
         "in these regions (WHO map). A certificate may be required of travellers coming "
         "from a country at risk."),
        ("C", "Au cas par cas", "Case by case",
         "Risque faible (vaccination « généralement non recommandée » selon l'OMS) : à "
         "envisager seulement pour un séjour long ou très exposé aux moustiques dans les "
         "zones concernées. Un certificat peut être exigé des voyageurs venant d'un pays à "
         "risque.",
         "Low risk (vaccination “generally not recommended” according to the WHO): to be "
         "considered only for a long stay or one very exposed to mosquitoes in the areas "
         "concerned. A certificate may be required of travellers coming from a country at "
         "risk."),
        ("P", "Si provenance", "Only if arriving from a risk country",
         "Pas de transmission dans le pays, mais certificat exigé des voyageurs venant "
         "d'un pays à risque de transmission ou y ayant transité (souvent plus de 12 "
         "heures). Vérifier tout l'itinéraire, escales comprises.",
         "No transmission in the country, but a certificate is required of travellers "
         "coming from a country at risk of transmission or having transited through one "
         "(often more than 12 hours). Check the whole itinerary, stopovers included."),
        ("N", "Non", "No",
         "Ni risque de transmission ni exigence de certificat connus.",
         "Neither a risk of transmission nor a certificate requirement known."),
    ]),
    "DTPOLIO": ("Diphtérie, tétanos, poliomyélite", "Diphtheria, tetanus, poliomyelitis", [
        ("A", "À jour", "Up to date",
         "Vaccination diphtérie-tétanos-poliomyélite à jour selon le calendrier vaccinal "
         "français (rappels à 25, 45 et 65 ans, puis tous les 10 ans).",
         "Diphtheria-tetanus-poliomyelitis vaccination up to date according to the French "
         "vaccination schedule (boosters at 25, 45 and 65 years, then every 10 years)."),
        ("B", "Rappel polio", "Polio booster",
         "Poliovirus en circulation dans le pays (cas ou détection dans les eaux usées) : "
         "s'assurer d'une dose de vaccin contenant la polio datant de moins de 10 ans. "
         "Pour un séjour de plus de 4 semaines, l'OMS conseille une dose reçue dans les 12 "
         "mois précédant le départ du pays.",
         "Poliovirus circulating in the country (cases or detection in wastewater): make "
         "sure you have had a dose of polio-containing vaccine less than 10 years ago. For "
         "a stay of more than 4 weeks, the WHO advises a dose received in the 12 months "
         "before leaving the country."),
        ("D", "Polio au départ", "Proof may be asked when leaving",
         "Pays soumis aux recommandations temporaires de l'OMS (Règlement sanitaire "
         "international) pour la poliomyélite : après un séjour de plus de 4 semaines, une "
         "preuve de vaccination polio reçue entre 4 semaines et 12 mois avant le départ du "
         "pays peut être exigée à la sortie. Faire la dose avant de partir et l'inscrire "
         "sur le certificat international.",
         "Country subject to the WHO temporary recommendations (International Health "
         "Regulations) for poliomyelitis: after a stay of more than 4 weeks, proof of "
         "polio vaccination received between 4 weeks and 12 months before leaving the "
         "country may be required on exit. Have the dose before leaving and record it on "
         "the international certificate."),
    ]),
    "HVA": ("Hépatite A", "Hepatitis A", [
        ("R", "Recommandée", "Recommended",
         "Vaccination recommandée à tout voyageur dès l'âge de 1 an (hygiène alimentaire "
         "insuffisante ou circulation du virus). Une dose au moins 15 jours avant le "
         "départ, un rappel 6 à 12 mois plus tard pour une protection durable.",
         "Vaccination recommended for every traveller from the age of 1 year (inadequate "
         "food hygiene or circulation of the virus). One dose at least 15 days before "
         "departure, a booster 6 to 12 months later for lasting protection."),
        ("N", "Non", "No",
         "Pas de recommandation liée au voyage (risque très faible) ; seules les "
         "indications du calendrier vaccinal s'appliquent (personnes à risque).",
         "No travel-related recommendation (very low risk); only the indications of the "
         "vaccination schedule apply (people at risk)."),
    ]),
    "HVB": ("Hépatite B", "Hepatitis B", [
        ("R", "Recommandée", "Recommended",
         "Portage chronique du virus chez 2 % de la population ou plus : vaccination "
         "recommandée à tout voyageur non vacciné, indispensable pour un séjour long ou "
         "répété, des soins médicaux sur place, des rapports sexuels non protégés ou un "
         "tatouage.",
         "Chronic carriage of the virus in 2 % of the population or more: vaccination "
         "recommended for every unvaccinated traveller, essential for a long or repeated "
         "stay, medical care on site, unprotected sex or a tattoo."),
        ("S", "Selon risque", "Depending on personal risk",
         "Prévalence faible : vaccination selon les indications du calendrier vaccinal "
         "(rattrapage jusqu'à 15 ans, exposition personnelle ou professionnelle).",
         "Low prevalence: vaccination according to the indications of the vaccination "
         "schedule (catch-up up to 15 years, personal or occupational exposure)."),
    ]),
    "TYPHIM": ("Fièvre typhoïde", "Typhoid fever", [
        ("R", "Recommandée", "Recommended",
         "Typhoïde répandue et hygiène souvent précaire : vaccination recommandée, surtout "
         "pour un séjour chez l'habitant, en zone rurale ou hors des circuits "
         "touristiques. Une injection au moins 15 jours avant le départ (dès 2 ans), "
         "efficace environ 3 ans ; elle ne dispense pas des précautions alimentaires.",
         "Typhoid widespread and hygiene often poor: vaccination recommended, especially "
         "for a stay with local people, in a rural area or off the tourist circuits. One "
         "injection at least 15 days before departure (from 2 years), effective for about "
         "3 years; it does not replace food precautions."),
        ("L", "Séjour long", "For a long stay",
         "Risque modéré : vaccination pour un séjour prolongé (plus d'un mois) ou dans de "
         "mauvaises conditions d'hygiène.",
         "Moderate risk: vaccination for a prolonged stay (more than a month) or in poor "
         "hygiene conditions."),
        ("N", "Non", "No",
         "Pas de recommandation liée au voyage.",
         "No travel-related recommendation."),
    ]),
    "RAGE": ("Rage", "Rabies", [
        ("R", "Séjour à risque", "For some stays: contact with animals",
         "Rage présente chez les chiens ou d'autres animaux domestiques : vaccination "
         "préventive recommandée pour un séjour prolongé, isolé ou aventureux (trek, vélo, "
         "zones rurales loin des soins), pour les enfants dès qu'ils marchent et pour tout "
         "contact prévu avec des animaux. Toute morsure impose un traitement après "
         "exposition, même chez un vacciné.",
         "Rabies present in dogs or other domestic animals: preventive vaccination "
         "recommended for a prolonged, isolated or adventurous stay (trekking, cycling, "
         "rural areas far from care), for children as soon as they walk and for any "
         "planned contact with animals. Any bite requires post-exposure treatment, even in "
         "a vaccinated person."),
        ("E", "Si exposition", "Only for particular exposure (wild animals, bats)",
         "Rage limitée aux animaux sauvages ou aux chauves-souris : vaccination préventive "
         "seulement pour une exposition particulière (animaux sauvages, chauves-souris, "
         "spéléologie, travail avec les animaux). Toute morsure doit être montrée à un "
         "médecin.",
         "Rabies limited to wild animals or bats: preventive vaccination only for a "
         "particular exposure (wild animals, bats, caving, work with animals). Any bite "
         "must be shown to a doctor."),
        ("N", "Non", "No",
         "Territoire indemne de rage animale connue ; une morsure doit tout de même être "
         "montrée à un médecin.",
         "Territory free of known animal rabies; a bite must nevertheless be shown to a "
         "doctor."),
    ]),
    "MENINGOAC": ("Méningite à méningocoques (A, C, W, Y)", "Meningococcal meningitis (A, C, W, Y)", [
        ("S", "Saison sèche", "For a dry-season stay",
         "Pays de la ceinture africaine de la méningite (en tout ou partie) : vaccin "
         "conjugué tétravalent ACWY recommandé pour un séjour pendant la saison sèche (de "
         "décembre à juin) dans les zones concernées, et pour un séjour long ou au contact "
         "étroit de la population en toute saison.",
         "Country of the African meningitis belt (wholly or partly): quadrivalent ACWY "
         "conjugate vaccine recommended for a stay during the dry season (December to "
         "June) in the areas concerned, and for a long stay or close contact with the "
         "population in any season."),
        ("P", "Exigée pèlerins", "Required for pilgrims",
         "Pèlerinage (Hajj, Omra) et travail saisonnier sur les lieux saints : certificat "
         "de vaccination tétravalente ACWY exigé (vaccin conjugué de moins de 5 ans ou "
         "polyosidique de moins de 3 ans, fait au moins 10 jours avant l'arrivée). Les "
         "autres voyageurs suivent le calendrier vaccinal.",
         "Pilgrimage (Hajj, Umrah) and seasonal work at the holy sites: certificate of "
         "quadrivalent ACWY vaccination required (conjugate vaccine less than 5 years old "
         "or polysaccharide vaccine less than 3 years old, given at least 10 days before "
         "arrival). Other travellers follow the vaccination schedule."),
        ("N", "Non", "No",
         "Pas de recommandation liée au voyage ; vaccinations contre les méningocoques du "
         "calendrier vaccinal à jour.",
         "No travel-related recommendation; meningococcal vaccinations of the vaccination "
         "schedule up to date."),
    ]),
    "ENCEPHALJ": ("Encéphalite japonaise", "Japanese encephalitis", [
        ("Z", "Zones rurales", "For stays in rural areas",
         "Encéphalite japonaise présente : vaccination recommandée pour un séjour en zone "
         "rurale (rizières, élevages de porcs), surtout en saison des pluies et avec des "
         "activités en plein air (camping, nuits dehors, vélo), et pour une expatriation. "
         "Deux injections à 28 jours d'intervalle (dès 2 mois), terminées au moins une "
         "semaine avant le départ.",
         "Japanese encephalitis present: vaccination recommended for a stay in a rural "
         "area (rice fields, pig farms), especially in the rainy season and with outdoor "
         "activities (camping, nights outdoors, cycling), and for expatriation. Two "
         "injections 28 days apart (from 2 months), completed at least one week before "
         "departure."),
        ("L", "Risque limité", "Limited risk",
         "Transmission rare ou limitée à quelques régions : vaccination seulement pour un "
         "séjour long et exposé dans la zone concernée.",
         "Transmission rare or limited to a few regions: vaccination only for a long and "
         "exposed stay in the area concerned."),
        ("N", "Non", "No",
         "Pas de transmission connue.",
         "No known transmission."),
    ]),
    "ENCEPHTIQ": ("Encéphalite à tiques", "Tick-borne encephalitis", [
        ("R", "Recommandée", "Recommended",
         "Le virus circule régulièrement dans des zones du pays : vaccination recommandée "
         "pour un séjour en zone rurale ou boisée (randonnée, camping, travail en forêt ou "
         "aux champs), jusqu'à environ 1 500 m d'altitude, du printemps à l'automne. La "
         "note dit les régions concernées quand la source les limite. Vaccin dès l'âge de "
         "1 an, schéma à commencer avant le départ (un schéma accéléré existe). Se "
         "protéger des tiques (vêtements couvrants, répulsif, examen de la peau chaque "
         "soir) et éviter le lait et le fromage crus.",
         "The virus circulates regularly in areas of the country: vaccination recommended "
         "for a stay in a rural or wooded area (hiking, camping, work in forests or "
         "fields), up to about 1,500 m altitude, from spring to autumn. The note gives the "
         "regions concerned when the source limits them. Vaccine from the age of 1 year, "
         "schedule to be started before departure (an accelerated schedule exists). "
         "Protect yourself from ticks (covering clothes, repellent, checking the skin "
         "every evening) and avoid raw milk and cheese."),
        ("C", "Au cas par cas", "Case by case",
         "Cas signalés, mais risque limité ou sporadique : le vaccin se discute avec le "
         "médecin selon la région, la saison, la durée et les activités, pour un séjour en "
         "zone rurale ou boisée, jusqu'à environ 1 500 m d'altitude, du printemps à "
         "l'automne. Se protéger des tiques et éviter le lait et le fromage crus.",
         "Cases reported, but limited or sporadic risk: the vaccine is discussed with the "
         "doctor according to the region, the season, the length of stay and the "
         "activities, for a stay in a rural or wooded area, up to about 1,500 m altitude, "
         "from spring to autumn. Protect yourself from ticks and avoid raw milk and "
         "cheese."),
        ("N", "Non", "No",
         "Pas de vaccination conseillée pour cette destination d'après les sources lues.",
         "No vaccination advised for this destination according to the sources read."),
    ]),
    "CHOLERA": ("Choléra", "Cholera", [
        ("S", "Selon le séjour", "Depending on the stay",
         "Choléra signalé dans le pays dans les listes lues (2025 à janvier 2026). Vaccin "
         "non conseillé au voyageur ordinaire : il se discute pour qui va soigner des "
         "malades ou travailler dans une zone d'épidémie, dans l'humanitaire ou dans un "
         "camp (réfugiés, déplacés), sans accès sûr à l'eau potable. Pour tous : eau sûre, "
         "aliments cuits, lavage des mains.",
         "Cholera reported in the country in the lists read (2025 to January 2026). "
         "Vaccine not advised for the ordinary traveller: it is discussed for those who "
         "will care for the sick or work in an epidemic area, in humanitarian work or in a "
         "camp (refugees, displaced people), without safe access to drinking water. For "
         "everyone: safe water, cooked food, hand washing."),
        ("N", "Non", "No",
         "Pas de cas signalé dans les listes lues (2025 à janvier 2026) : pas de "
         "vaccination, les précautions d'hygiène habituelles suffisent.",
         "No case reported in the lists read (2025 to January 2026): no vaccination, the "
         "usual hygiene precautions are enough."),
    ]),
    "PALU": ("Paludisme", "Malaria", [
        ("C", "Chimioprophylaxie recommandée", "Chemoprophylaxis recommended",
         "Chimioprophylaxie conseillée à tout voyageur dans les zones à risque, qui "
         "couvrent tout le pays ou presque, avec la protection contre les piqûres de "
         "moustiques.",
         "Chemoprophylaxis advised for every traveller in the risk areas, which cover all "
         "or almost all of the country, with protection against mosquito bites."),
        ("S", "Selon le séjour", "Depending on the stay",
         "Transmission limitée à certaines régions, altitudes ou saisons : la "
         "chimioprophylaxie dépend de l'itinéraire (voir les zones).",
         "Transmission limited to certain regions, altitudes or seasons: chemoprophylaxis "
         "depends on the itinerary (see the areas)."),
        ("M", "Protection anti-moustiques seule", "Mosquito protection only",
         "Transmission rare : pas de chimioprophylaxie, protection contre les piqûres de "
         "moustiques.",
         "Rare transmission: no chemoprophylaxis, protection against mosquito bites."),
        ("N", "Non", "No",
         "Pas de transmission locale connue.",
         "No known local transmission."),
    ]),
}


# How strict each value is, per column: the codes from the strictest to the
# least strict, and why, for vocabulary.md. A traveller's sheet merges an
# itinerary by keeping, for each vaccination, the strictest value among its
# destinations; vocabulary.csv gives each value its rank (RANG), 1 for the least
# strict. Every value of a column has its own rank.
STRICTNESS = {
    "FIEVREJ": ("O R Z C P N",
                "Une exigence faite à tous les voyageurs passe avant une recommandation, "
                "une transmission dans tout le pays avant une transmission limitée à des "
                "régions, un risque faible avant l'absence de risque. « Si provenance » "
                "(pas de transmission dans le pays) vient juste avant « Non » : "
                "l'exigence qu'elle annonce dépend des étapes précédentes, et la fiche la "
                "traite par la règle d'itinéraire décrite plus haut."),
    "DTPOLIO": ("D B A",
                "Les recommandations temporaires de l'OMS (preuve de vaccination exigible "
                "à la sortie du pays) passent avant le rappel conseillé, qui passe avant "
                "la simple mise à jour du calendrier vaccinal."),
    "HVA": ("R N", "Une recommandation passe avant l'absence de recommandation."),
    "HVB": ("R S",
            "La recommandation à tout voyageur non vacciné passe avant les seules "
            "indications du calendrier vaccinal."),
    "TYPHIM": ("R L N",
               "La recommandation à tout voyageur passe avant celle limitée aux séjours "
               "longs, qui passe avant l'absence de recommandation."),
    "RAGE": ("R E N",
             "La rage des animaux domestiques (séjour à risque) passe avant la rage des "
             "seuls animaux sauvages (exposition particulière), qui passe avant un "
             "territoire indemne."),
    "MENINGOAC": ("P S N",
                  "Le certificat exigé des pèlerins passe avant la recommandation pour la "
                  "saison sèche, comme une exigence passe avant une recommandation en "
                  "fièvre jaune. Le vaccin est le même ; la fiche donne aussi les autres "
                  "valeurs de l'itinéraire et leurs destinations, si bien que le conseil "
                  "« Saison sèche » d'une autre étape n'est pas perdu."),
    "ENCEPHALJ": ("Z L N",
                  "La recommandation pour un séjour en zone rurale passe avant le risque "
                  "limité à quelques régions, qui passe avant l'absence de transmission."),
    "ENCEPHTIQ": ("R C N",
                  "La recommandation pour un séjour en zone rurale ou boisée passe avant le "
                  "vaccin à discuter selon la région et les activités, qui passe avant "
                  "l'absence de conseil."),
    "CHOLERA": ("S N",
                "Le vaccin à discuter pour un séjour exposé (soins, humanitaire, camp) passe "
                "avant l'absence de conseil."),
    "PALU": ("C S M N",
             "La chimioprophylaxie conseillée dans tout le pays passe avant celle qui dépend "
             "du séjour, qui passe avant la seule protection contre les moustiques, qui passe "
             "avant l'absence de transmission."),
}

# The one rule that the order of an itinerary changes: a destination whose
# yellow fever value is IF_COMING_FROM requires the certificate when an earlier
# destination of the itinerary has one of the RISK values.
YELLOW_FEVER_IF_COMING_FROM = "P"
YELLOW_FEVER_RISK = ["O", "R", "Z", "C"]


def field_title(col):
    """What the help calls a field: its vocabulary's title, or the detail's."""
    return DETAIL_TITLES[col] if col in DETAIL_TITLES else VOCABULARY[col][0]


def covered_kind(fields):
    """What the help says a source speaks of: each field's title, malaria's parts together."""
    malaria = [col for col in fields if col in MALARIA_FIELDS]
    kinds = [field_title(col) for col in fields if col not in MALARIA_FIELDS]
    if malaria:
        parts = {"PALU": "niveau", "PALU_ZONES": "zones", "PALU_MEDIC": "médicaments"}
        kinds.append(f"{VOCABULARY['PALU'][0]} ({', '.join(parts[col] for col in malaria)})")
    return ", ".join(kinds)


def vocabulary_by_code():
    """Returns {column: {code: value}}."""
    return {col: {entry[0]: entry[1] for entry in entries}
            for col, (_, _, entries) in VOCABULARY.items()}


def ranks():
    """Returns {column: {code: rank}}, 1 for the least strict; stops on a gap."""
    result = {}
    for col, (_, _, entries) in VOCABULARY.items():
        order = STRICTNESS[col][0].split()
        codes = [entry[0] for entry in entries]
        if sorted(order) != sorted(codes):
            sys.exit(f"STRICTNESS of {col} must order exactly the codes {codes}")
        result[col] = {code: len(order) - i for i, code in enumerate(order)}
    return result


def value_of(col, code):
    return next(entry[1] for entry in VOCABULARY[col][2] if entry[0] == code)


def parse_rows():
    """Returns [(name, [guessed columns], [values])] in the order of ADVICE_FILE."""
    advice, later, malaria = advice_values(), later_values(), malaria_values()
    for path, values in ((LATER_VALUES_FILE, later), (MALARIA_FILE, malaria)):
        if sorted(values) != sorted(advice):
            sys.exit(f"{path}: destinations differ from {ADVICE_FILE}: "
                     f"{sorted(set(values) ^ set(advice))}")
    rows = []
    for name, row in advice.items():
        guessed = row.guessed + later[name].guessed + malaria[name].guessed
        rows.append((name, guessed + [col for col in secondary_only(name) if col not in guessed],
                     [row.values[col] for col in ADVICE_FIELDS[1:]]
                     + [later[name].values[col] for col in LATER_VALUES_FIELDS]
                     + [malaria[name].values[col] for col in MALARIA_FIELDS]))
    return rows


def secondary_only(name):
    """Returns {field: [refs]} of the row's values that only secondary reports back."""
    cited = {}
    for col, ref in row_sources(name):
        cited.setdefault(col, []).append(ref)
    return {col: refs for col, refs in cited.items()
            if all(SOURCES[ref].kind == SECONDARY for ref in refs)}


class LaterRow(NamedTuple):
    """A destination's line of LATER_VALUES_FILE, checked."""
    values: dict  # {field: value}
    guessed: list  # the fields whose value could not be confirmed
    reasons: dict  # {field: why}, for the "À confirmer" note
    pairs: list  # [(field, ref)] as the line cites them, main source first
    note: str  # what the row's NOTE adds, without the "À confirmer" part


LATER_ENTRY_RE = re.compile(r"^([A-Z]+(?:_[A-Z]+)*)=([A-Z0-9]+(?:-[A-Z0-9]+)*) \(([^()]*)\)$")
# The file writes a guess as one whole note; the table words it like the others.
LATER_GUESS_RE = re.compile(rf"^{UNCONFIRMED} : ([A-Z]+) \((.+)\)\.$")
_later = {}


def value_sources(where, name, refs, fields):
    """The (field, reference) pairs of a row's SOURCES, each entry checked against SOURCES:
    its form, a source of that field, its date, its coverage of the row; never twice."""
    pairs = []
    for entry in refs.split(SOURCE_SEPARATOR):
        match = LATER_ENTRY_RE.match(entry)
        if not match:
            sys.exit(f"{where}: {name}: SOURCES entry {entry!r} is not FIELD=REF (date)")
        col, ref, date = match.groups()
        source = SOURCES.get(ref)
        if col not in fields or source is None or col not in source.fields:
            sys.exit(f"{where}: {name}: {entry!r} names no source of {col} in SOURCES")
        if date != source.date:
            sys.exit(f"{where}: {name}: {ref} dated {date!r}, SOURCES says {source.date!r}")
        if not source.covers.includes(name, english_names()):
            sys.exit(f"{where}: {name}: {ref} does not cover it ({source.covers.text()})")
        if (col, ref) in pairs:
            sys.exit(f"{where}: {name}: {entry!r} twice")
        pairs.append((col, ref))
    return pairs


def later_values():
    """{PAYS: LaterRow} from LATER_VALUES_FILE (UTF-8, ";", a line per destination)."""
    if _later:
        return _later
    path = os.path.join(HERE, LATER_VALUES_FILE)
    header = ["PAYS"] + LATER_VALUES_FIELDS + ["SOURCES", "NOTE"]
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().splitlines()
    if lines[0].split(";") != header:
        sys.exit(f"{LATER_VALUES_FILE}: header must be {';'.join(header)}")
    codes = vocabulary_by_code()
    for number, line in enumerate(lines[1:], 2):
        where = f"{LATER_VALUES_FILE} line {number}"
        cells = line.split(";")
        if len(cells) != len(header):
            sys.exit(f"{where}: {len(cells)} cells instead of {len(header)}")
        name, refs, note = cells[0], cells[-2], cells[-1]
        if name in _later:
            sys.exit(f"{where}: {name} appears twice")
        values = dict(zip(LATER_VALUES_FIELDS, cells[1:-2]))
        for col, value in values.items():
            if value not in codes[col].values():
                sys.exit(f"{where}: {name}: {col} value {value!r} is not in the vocabulary")
        pairs = value_sources(where, name, refs, LATER_VALUES_FIELDS)
        for col in LATER_VALUES_FIELDS:
            if col not in (c for c, _ in pairs):
                sys.exit(f"{where}: {name}: no source for {col}")
        guessed, reasons = [], {}
        match = LATER_GUESS_RE.match(note)
        if match:
            if match.group(1) not in LATER_VALUES_FIELDS:
                sys.exit(f"{where}: {name}: a guess about {match.group(1)}")
            guessed, reasons, note = [match.group(1)], {match.group(1): match.group(2)}, ""
        elif UNCONFIRMED in note:
            sys.exit(f"{where}: {name}: write a guess as the whole note, "
                     f"« {UNCONFIRMED} : FIELD (why). »")
        _later[name] = LaterRow(values, guessed, reasons, pairs, note)
    return _later


def split_guesses(where, name, note, fields):
    """Returns ({field: why}, the rest of note) for a note that begins with guesses
    « À confirmer : FIELD (why). », one per field, why holding balanced brackets."""
    prefix = f"{UNCONFIRMED} : "
    reasons, rest = {}, note
    while rest.startswith(prefix):
        match = re.match(r"([A-Z]+(?:_[A-Z]+)*) \(", rest[len(prefix):])
        if not match or match.group(1) not in fields or match.group(1) in reasons:
            sys.exit(f"{where}: {name}: « {UNCONFIRMED} : » names no field of its own")
        at = depth = len(prefix) + match.end()
        depth = 1
        while at < len(rest) and depth:
            depth += {"(": 1, ")": -1}.get(rest[at], 0)
            at += 1
        if depth or rest[at:at + 1] != ".":
            sys.exit(f"{where}: {name}: write a guess « {UNCONFIRMED} : FIELD (why). »")
        reasons[match.group(1)] = rest[len(prefix) + match.end():at - 1]
        rest = rest[at + 1:].lstrip(" ")
    if UNCONFIRMED in rest:
        sys.exit(f"{where}: {name}: the guesses « {UNCONFIRMED} : FIELD (why). » come first")
    return reasons, rest


_advice = {}


def advice_values():
    """{PAYS: LaterRow} from ADVICE_FILE, in its order."""
    if _advice:
        return _advice
    fields = ADVICE_FIELDS[1:]
    codes = vocabulary_by_code()
    for where, cells in read_csv(ADVICE_FILE, ["PAYS"] + fields + ["SOURCES", "NOTE"]):
        name = cells["PAYS"]
        if name in _advice:
            sys.exit(f"{where}: {name} appears twice")
        values = {col: cells[col] for col in fields}
        for col, value in values.items():
            if value not in codes[col].values():
                sys.exit(f"{where}: {name}: {col} value {value!r} is not in the vocabulary")
        pairs = value_sources(where, name, cells["SOURCES"], fields)
        for col in fields:
            if col not in (c for c, _ in pairs):
                sys.exit(f"{where}: {name}: no source for {col}")
        reasons, note = split_guesses(where, name, cells["NOTE"], fields)
        _advice[name] = LaterRow(values, [col for col in fields if col in reasons], reasons,
                                 pairs, note)
    return _advice


class MalariaRow(NamedTuple):
    """A destination's line of MALARIA_FILE, checked."""
    values: dict  # {field: value}, empty where the field says nothing
    guessed: list  # the fields its "À confirmer" note names
    pairs: list  # [(field, ref)] as the line cites them, main source first
    guess: str  # the note's "À confirmer" part, as written
    note: str  # the rest of the note, for the table after « Paludisme : »


# "À confirmer : PALU, PALU_MEDIC (why)." names the fields it is about first.
MALARIA_GUESS_RE = re.compile(rf"^{UNCONFIRMED} : ((?:PALU(?:_ZONES|_MEDIC)?)"
                              r"(?:, PALU(?:_ZONES|_MEDIC)?)*) \(")
_malaria = {}


def medicine_codes(text):
    """Returns the codes of a PALU_MEDIC value, [] for an empty one."""
    return text.split(MEDICINE_SEPARATOR) if text else []


def malaria_values():
    """{PAYS: MalariaRow} from MALARIA_FILE (UTF-8, ";", a line per destination)."""
    if _malaria:
        return _malaria
    path = os.path.join(HERE, MALARIA_FILE)
    header = ["PAYS"] + MALARIA_FIELDS + ["SOURCES", "NOTE"]
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().splitlines()
    if lines[0].split(";") != header:
        sys.exit(f"{MALARIA_FILE}: header must be {';'.join(header)}")
    levels = vocabulary_by_code()["PALU"].values()
    known = [medicine[0] for medicine in MEDICINES]
    for number, line in enumerate(lines[1:], 2):
        where = f"{MALARIA_FILE} line {number}"
        cells = line.split(";")
        if len(cells) != len(header):
            sys.exit(f"{where}: {len(cells)} cells instead of {len(header)}")
        name, refs, note = cells[0], cells[-2], cells[-1]
        if name in _malaria:
            sys.exit(f"{where}: {name} appears twice")
        values = dict(zip(MALARIA_FIELDS, cells[1:-2]))
        if values["PALU"] not in levels:
            sys.exit(f"{where}: {name}: PALU value {values['PALU']!r} is not in the vocabulary")
        codes = medicine_codes(values["PALU_MEDIC"])
        for code in codes:
            if code not in known:
                sys.exit(f"{where}: {name}: medicine {code!r} is none of {known}")
        if len(codes) != len(set(codes)):
            sys.exit(f"{where}: {name}: a medicine twice")
        if values["PALU"] in MALARIA_CHEMOPROPHYLAXIS and not codes:
            sys.exit(f"{where}: {name}: {values['PALU']!r} without medicines")
        pairs = value_sources(where, name, refs, MALARIA_FIELDS)
        backed = {col for col, _ in pairs}
        for col in MALARIA_FIELDS:
            said = values[col] not in ("", ZONES_UNKNOWN)
            if said and col not in backed:
                sys.exit(f"{where}: {name}: no source for {col}")
            if not said and col in backed:
                sys.exit(f"{where}: {name}: a source for {col}, which says nothing")
        guessed, guess = [], ""
        match = MALARIA_GUESS_RE.match(note)
        if match:
            guessed = match.group(1).split(", ")
            guess, note = note, ""
        elif UNCONFIRMED in note:
            sys.exit(f"{where}: {name}: begin a guess with « {UNCONFIRMED} : FIELD, ... (why) »")
        if values["PALU_ZONES"] == ZONES_UNKNOWN and "PALU_ZONES" not in guessed:
            sys.exit(f"{where}: {name}: zones not read, but no « {UNCONFIRMED} : ... PALU_ZONES »")
        _malaria[name] = MalariaRow(values, guessed, pairs, guess, note)
    return _malaria


def guessed_values():
    """Returns {name: [guessed columns]}: what check.py holds the notes to."""
    return {name: guessed for name, guessed, _ in parse_rows() if guessed}


_english = {}


def english_names():
    """{PAYS: [English names]}, for sources read in English order."""
    if not _english:
        sys.dont_write_bytecode = True  # keep the source folder clean
        sys.path.insert(0, HERE)
        try:
            import aliases  # imported here: it imports check.py, which imports this file
        finally:
            sys.path.pop(0)
        _english.update(aliases.english_names())
    return _english


def row_sources(name):
    """Returns [(field, ref)] of a row, in the table's order of fields, main source first."""
    return advice_values()[name].pairs + later_values()[name].pairs + malaria_values()[name].pairs


def sources_field(pairs):
    """The SOURCES field: FIELD=REF (date) per value, as docs/formats/sources.md says."""
    return SOURCE_SEPARATOR.join(f"{col}={ref} ({SOURCES[ref].date})" for col, ref in pairs)


def provenance(name, guessed, values):
    """Returns the row's [MAJ, SOURCES, NOTE]."""
    advice, later, malaria = advice_values()[name], later_values()[name], malaria_values()[name]
    note = advice.note
    refs = sources_field(row_sources(name))
    unconfirmed = []
    secondary = secondary_only(name)
    for col in guessed:
        if col in malaria.guessed:
            continue  # the malaria file words its own guesses
        value = values[VALUE_FIELDS.index(col)]
        reason = advice.reasons.get(col) or later.reasons.get(col)
        if not reason:
            reason = f"{SECONDARY_ONLY_REASON} ({', '.join(secondary[col])})"
        # The details are free text, too long to repeat.
        said = f"{col}," if col in MALARIA_FIELDS[1:] else f"{col} « {value} »,"
        unconfirmed.append(f"{UNCONFIRMED} : {said} {reason}.")
    # Like the other notes, the malaria one names its disease first.
    malaria_note = (f"Paludisme : {malaria.note[0].lower()}{malaria.note[1:]}"
                    if malaria.note else "")
    text = " ".join(unconfirmed + [part for part in (malaria.guess, note, later.note,
                                                     malaria_note) if part])
    for bad in (";", "\\", "\r", "\n"):
        if bad in text:
            sys.exit(f"{name}: the note holds {bad!r}")
    text.encode("cp1252")  # fails loudly on a character the table cannot hold
    return [CHECKED, refs, text]


def write_bytes(path, text, encoding="cp1252"):
    # newline="" keeps the CR LF we put in; the table must be byte exact.
    with open(path, "w", encoding=encoding, newline="") as f:
        f.write(text)


def csv_text(lines):
    return "".join(";".join(cells) + "\r\n" for cells in lines)


def write_table(rows):
    ordered = sorted(rows, key=lambda r: r[0].encode("cp1252"))
    required = len(ADVICE_FIELDS) - 1
    lines = [FIELDS] + [[name] + values[:required] + provenance(name, guessed, values)
                        + values[required:] for name, guessed, values in ordered]
    write_bytes(os.path.join(HERE, os.pardir, "Kelmorin.csv"), csv_text(lines))
    return ordered


def write_vocabulary_csv():
    rank = ranks()
    lines = [["COLONNE", "VALEUR", "RANG"]]
    for col in VOCABULARY_FIELDS:
        for code, value, *_ in VOCABULARY[col][2]:
            lines.append([col, value, str(rank[col][code])])
    write_bytes(os.path.join(HERE, "vocabulary.csv"), csv_text(lines))


def write_vocabulary_md():
    rank = ranks()
    risk = ", ".join(f"« {value_of('FIEVREJ', code)} »" for code in YELLOW_FEVER_RISK)
    if_from = value_of("FIEVREJ", YELLOW_FEVER_IF_COMING_FROM)
    out = ["# Vocabulaire des colonnes du tableau des pays", "",
           "Généré par `generate.py` : modifier ce script, pas ce fichier.", "",
           "Chaque colonne de recommandation n'admet que les valeurs ci-dessous "
           "(liste lisible par programme : `vocabulary.csv`). Les valeurs sont "
           "courtes pour tenir entières dans les champs de la fenêtre.", "",
           "## Rang et fiche du voyageur", "",
           "Le rang (colonne RANG de `vocabulary.csv`) dit combien une valeur est "
           "stricte dans sa colonne : 1 pour la moins stricte, puis 2, 3... sans "
           "ex aequo. La fiche du voyageur fusionne les destinations d'un itinéraire "
           "en gardant, pour chaque vaccination, la valeur de plus haut rang, avec les "
           "destinations qui la portent ; elle cite aussi les autres valeurs de "
           "l'itinéraire. Une valeur hors de ce vocabulaire (ligne ajoutée ou modifiée "
           "à la main, champ vide) passe avant toutes les autres, comme la plus stricte, "
           "et la fiche dit qu'elle est inconnue : elle n'est jamais écartée.", "",
           f"Règle d'itinéraire : une destination dont la fièvre jaune vaut « {if_from} » "
           f"exige le certificat quand une étape précédente de l'itinéraire a un risque "
           f"de fièvre jaune, c'est-à-dire l'une des valeurs {risk}. La fiche le dit sur "
           "une ligne à part : « Certificat exigé à l'entrée en X : vous arrivez de Y. », "
           "Y étant la dernière étape à risque avant X.", "",
           "Les sens ci-dessous sont ceux que la fiche imprime ; le programme les lit "
           "dans `country/vocabulary.h`, écrit par `generate.py` avec ce fichier. "
           "La fiche en anglais dit la valeur et le sens des colonnes « Value » et "
           "« Meaning » : une traduction qui dit exactement ce que dit le français, sans "
           "rien y ajouter, faite pour Kelmorin le 16 décembre 2026 et non relue par un "
           "traducteur médical ; le tableau garde ses valeurs françaises.", ""]
    for col in VOCABULARY_FIELDS:
        title, title_en, entries = VOCABULARY[col]
        out += [f"## {col} : {title} ({title_en})", "",
                "| Valeur | Rang | Signification pour le voyageur | Value | Meaning |",
                "|---|---|---|---|---|"]
        out += [f"| {value} | {rank[col][code]} | {meaning} | {value_en} | {meaning_en} |"
                for code, value, value_en, meaning, meaning_en in entries]
        out += ["", f"**Ordre.** {STRICTNESS[col][1]}", ""]
        for detail in DETAIL_FIELDS.get(col, []):
            out += [f"### {detail} : {DETAIL_TITLES[detail]}", "", DETAIL_TEXTS[detail], ""]
            if detail == "PALU_MEDIC":
                out += ["| Code | Médicament | Remarque | Medicine | Remark |",
                        "|---|---|---|---|---|"]
                out += [f"| {code} | {name} | {remark} | {name_en} | {remark_en} |"
                        for code, name, name_en, remark, remark_en in MEDICINES]
                out += ["", MEDICINES_RULE, ""]
    write_bytes(os.path.join(HERE, "vocabulary.md"), "\n".join(out), encoding="utf-8")


def cpp_bytes(text):
    """Returns text as a C++ literal of its Windows-1252 bytes."""
    out = []
    for byte in text.encode("cp1252"):
        if 0x20 <= byte < 0x7F and chr(byte) not in "\\\"":
            out.append(chr(byte))
        else:
            # A hex escape swallows the hex digits after it: close the literal.
            out.append(f'\\x{byte:02X}" "')
    literal = '"' + "".join(out) + '"'
    return literal.replace(' ""', "")


def cpp_utf8(text, indent, width=84):
    """Returns text as u8 literals of at most width characters, one per line."""
    if not text:
        return 'u8""'
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    pieces = textwrap.wrap(escaped, width, drop_whitespace=False, break_on_hyphens=False)
    if "".join(pieces) != escaped or any(p.endswith("\\") for p in pieces):
        sys.exit(f"cannot cut {text!r} into literals")
    return ("\n" + " " * indent).join(f'u8"{piece}"' for piece in pieces)


def write_cpp_vocabulary():
    rank = ranks()
    out = ["// Generated by data/countries/generate.py: change the script, not this file.",
           "//",
           "// The vocabulary of the shipped table's advice fields, which country/table.cpp makes",
           "// into the table's model: every value as the table holds it (Windows-1252 bytes), its",
           "// rank of strictness in its field (1 the least strict; see data/countries/vocabulary.md),",
           "// whether it is a yellow fever risk, and its meaning for the traveller (UTF-8); then the",
           "// medicines the malaria details name by code. Each text also in English (UTF-8), as the",
           "// English sheet says it: the table itself keeps its French values.",
           "#pragma once", "",
           "namespace vocabulary {", "",
           "struct TColumn {",
           "    const char* field;       // the table's field",
           "    const char8_t* title;    // as the legend names it",
           "    const char8_t* titleEn;  // as the English sheet names it",
           "};", "",
           "struct TEntry {",
           "    int column;  // index into kColumns",
           "    const char* value;",
           "    const char8_t* valueEn;  // how the English sheet words the value",
           "    int rank;",
           "    bool yellowFeverRisk;",
           "    const char8_t* meaning;",
           "    const char8_t* meaningEn;",
           "};", "",
           "// A medicine of the malaria details, by the code the table writes.",
           "struct TMedicine {",
           "    const char* code;",
           "    const char8_t* name;",
           "    const char8_t* nameEn;",
           "    const char8_t* remark;  // what the legend adds, may be empty",
           "    const char8_t* remarkEn;",
           "};", "",
           "// clang-format off",
           "inline constexpr TColumn kColumns[] = {"]
    for col in VOCABULARY_FIELDS:
        title, title_en, _ = VOCABULARY[col]
        out.append(f'    {{"{col}", {cpp_utf8(title, 0, 200)}, {cpp_utf8(title_en, 0, 200)}}},')
    out += ["};", "", "inline constexpr TEntry kEntries[] = {"]
    for index, col in enumerate(VOCABULARY_FIELDS):
        for code, value, value_en, meaning, meaning_en in VOCABULARY[col][2]:
            risk = "true" if col == "FIEVREJ" and code in YELLOW_FEVER_RISK else "false"
            out.append(f"    {{{index}, {cpp_bytes(value)}, {cpp_utf8(value_en, 0, 200)}, "
                       f"{rank[col][code]}, {risk},")
            out.append(f"     {cpp_utf8(meaning, 5)},")
            out.append(f"     {cpp_utf8(meaning_en, 5)}}},")
    out += ["};", "", "inline constexpr TMedicine kMedicines[] = {"]
    for code, name, name_en, remark, remark_en in MEDICINES:
        out.append(f'    {{"{code}", {cpp_utf8(name, 0, 200)}, {cpp_utf8(name_en, 0, 200)},')
        out.append(f"     {cpp_utf8(remark, 5)},")
        out.append(f"     {cpp_utf8(remark_en, 5)}}},")
    out += ["};",
            "// clang-format on", "",
            "// A destination with this yellow fever value requires the certificate when an earlier",
            "// destination of the itinerary is a yellow fever risk.",
            f"inline constexpr char kYellowFeverIfComingFrom[] = "
            f"{cpp_bytes(value_of('FIEVREJ', YELLOW_FEVER_IF_COMING_FROM))};", "",
            "}  // namespace vocabulary", ""]
    write_bytes(os.path.join(REPO, "country", "vocabulary.h"), "\n".join(out), encoding="utf-8")


SOURCE_DATE_RE = re.compile(r"^(\d{4}(-\d{2}(-\d{2})?)?|non datée)$")
MAX_LABEL_CHARS = 40


def check_sources():
    """Stops on a source whose date, label or fields the table cannot carry."""
    for ref, source in SOURCES.items():
        if not re.fullmatch(r"[A-Z0-9]+(-[A-Z0-9]+)*", ref):
            sys.exit(f"{ref}: a reference is capitals, digits and hyphens")
        if not SOURCE_DATE_RE.match(source.date):
            sys.exit(f"{ref}: date {source.date!r} is not AAAA-MM-JJ, AAAA-MM, AAAA or non datée")
        if not source.label or len(source.label) > MAX_LABEL_CHARS:
            sys.exit(f"{ref}: label {source.label!r} empty or longer than {MAX_LABEL_CHARS}")
        if not source.label_en.strip() or len(source.label_en) > MAX_LABEL_CHARS:
            sys.exit(f"{ref}: English label {source.label_en!r} empty or longer than "
                     f"{MAX_LABEL_CHARS}")
        if not source.fields or any(col not in VALUE_FIELDS for col in source.fields):
            sys.exit(f"{ref}: fields {source.fields!r} are not advice fields")
        if source.kind not in KINDS:
            sys.exit(f"{ref}: NATURE {source.kind!r} is none of {', '.join(KINDS)}")
        if (source.kind == COPY) != bool(source.host) or source.host not in source.url:
            sys.exit(f"{ref}: a copy, and only a copy, names its host (HOTE), which its address "
                     "holds")
        source.date.encode("cp1252")


def write_cpp_source_labels():
    out = ["// Generated by data/countries/generate.py: change the script, not this file.",
           "//",
           "// The label the window and the sheet show for each reference the shipped SOURCES cite.",
           "#pragma once", "",
           "namespace sourcelabels {", "",
           "// What a source is (data/countries/sources.md): the authority's own text, a copy of it",
           "// on another host, or a secondary report (press, tourism office, forum, blog).",
           "enum class TKind { Authority, Copy, Secondary };", "",
           "struct TSource {",
           "    const char* ref;         // the short reference as the SOURCES field holds it",
           "    const char8_t* label;    // what the window and the sheet show: publisher, short "
           "title (UTF-8)",
           "    const char8_t* labelEn;  // the same on an English sheet, publisher named in "
           "English (UTF-8)",
           "    TKind kind;",
           "};", "",
           "// clang-format off",
           "inline constexpr TSource kSources[] = {"]
    for ref, source in SOURCES.items():
        kind = {AUTHORITY: "Authority", COPY: "Copy", SECONDARY: "Secondary"}[source.kind]
        out.append(f'    {{"{ref}", {cpp_utf8(source.label, 0, 200)}, '
                   f'{cpp_utf8(source.label_en, 0, 200)}, TKind::{kind}}},')
    out += ["};",
            "// clang-format on", "",
            "}  // namespace sourcelabels", ""]
    write_bytes(os.path.join(REPO, "country", "sourcelabels.h"), "\n".join(out), encoding="utf-8")


PAGE_HEAD = """<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="windows-1252">
<title>{title}</title>
<link rel="stylesheet" type="text/css" href="style.css">
</head>
<body>
<!-- Généré par data/countries/generate.py : modifier le script, pas cette page. -->
"""

PAGE_FOOT = """<p class="pied">Ce tableau ne remplace pas une consultation médicale ni l'avis d'un
centre de vaccinations internationales. <a href="avertissement.html">Avertissement</a> -
<a href="index.html">Sommaire</a></p>
</body>
</html>
"""


def write_page(name, title, body):
    text = PAGE_HEAD.format(title=html.escape(title)) + body + PAGE_FOOT
    write_bytes(os.path.join(HELP, name), text)


def write_legend():
    body = ["<h1>Légende des colonnes</h1>",
            "<p>Chaque champ de recommandation ne contient qu'une des valeurs ci-dessous. "
            "La valeur résume la recommandation pour un voyageur parti de France "
            "métropolitaine ; les détails (âge, schéma vaccinal, zones exactes) se "
            "discutent avec le médecin ou le centre de vaccinations internationales. "
            "Les sources et la règle suivie quand elles divergent sont sur la page "
            "<a href=\"sources.html\">Sources et date des données</a>.</p>",
            "<p>Dans toutes les colonnes, « Non » signifie : pas de recommandation "
            "liée à cette destination ; les vaccinations du calendrier vaccinal "
            "doivent de toute façon être à jour.</p>",
            "<ul>"]
    for col in VOCABULARY_FIELDS:
        body.append(f'<li><a href="#{col.lower()}">{html.escape(VOCABULARY[col][0])}</a> '
                    f"({col})</li>")
    body.append("</ul>")
    body = ["\n".join(textwrap.wrap(part, 88, break_on_hyphens=False)) if part.startswith("<p>") else part
            for part in body]
    for col in VOCABULARY_FIELDS:
        title, _, entries = VOCABULARY[col]
        body.append(f'<h2 id="{col.lower()}">{html.escape(title)} ({col})</h2>')
        body.append('<table class="legende">')
        body.append("<tr><th>Valeur</th><th>Signification</th></tr>")
        for _, value, _, meaning, _ in entries:
            cell = "\n".join(textwrap.wrap(html.escape(meaning, quote=False), 88, break_on_hyphens=False))
            body.append(f"<tr><td class=\"valeur\">{html.escape(value)}</td>\n<td>{cell}</td></tr>")
        body.append("</table>")
        for detail in DETAIL_FIELDS.get(col, []):
            body.append(f'<h3 id="{detail.lower()}">{html.escape(DETAIL_TITLES[detail])} '
                        f"({detail})</h3>")
            body.append(wrap(f"<p>{html.escape(DETAIL_TEXTS[detail], quote=False)}</p>"))
            if detail == "PALU_MEDIC":
                body.append('<table class="legende">')
                body.append("<tr><th>Code</th><th>Médicament</th><th>Remarque</th></tr>")
                for code, name, _, remark, _ in MEDICINES:
                    body.append(f'<tr><td class="code">{code}</td><td>{html.escape(name)}</td>\n'
                                f"<td>{wrap(html.escape(remark, quote=False))}</td></tr>")
                body.append("</table>")
                body.append(wrap(f"<p>{html.escape(MEDICINES_RULE, quote=False)}</p>"))
    write_page("legende.html", "Légende des colonnes", "\n".join(body) + "\n")


def write_country_list(ordered):
    body = ["<h1>Liste des destinations</h1>",
            f"<p>La table livrée compte {len(ordered)} destinations, sous les noms "
            "ci-dessous. Pour chercher une destination, il n'est pas nécessaire de taper "
            "son nom exactement comme ici : capitales, accents, traits d'union et "
            "apostrophes ne comptent pas, le début du nom suffit quand une seule "
            "destination commence ainsi, et les noms anglais, les anciens noms, les "
            "abréviations et les codes ISO sont compris. Voir <a href=\"rechercher.html\">"
            "Rechercher un pays</a>.</p>",
            "<p>Quelques noms de la table diffèrent de l'usage ; l'autre nom y mène aussi : "
            "BIRMANIE (Myanmar), BIELORUSSIE (Bélarus), ESWATINI (ancien Swaziland), "
            "MACEDOINE DU NORD, REPUBLIQUE TCHEQUE (Tchéquie), TIMOR ORIENTAL "
            "(Timor-Leste), SAINT-CHRISTOPHE-ET-NIEVES (Saint-Kitts-et-Nevis), ETATS-UNIS, "
            "PAYS-BAS, ROYAUME-UNI, LA REUNION, GUYANE FRANCAISE. À ne pas confondre : "
            "REPUBLIQUE DEMOCRATIQUE DU CONGO (RDC, Zaïre) et CONGO (Brazzaville), que "
            "trouve « Congo » ; SINT MAARTEN (partie néerlandaise) et SAINT-MARTIN (partie "
            "française).</p>",
            "<p>Quelques lieux ont leur propre ligne parce que le conseil y diffère de "
            "celui de leur pays : CEUTA et MELILLA (Espagne, rage canine), GALAPAGOS "
            "(Équateur, pas de fièvre jaune), HAWAI (États-Unis, pas de rage), ILE DE "
            "PAQUES (Chili, exigence de fièvre jaune). D'autres lieux aux règles "
            "particulières (Zanzibar, Sahara occidental, Svalbard, Iguazú) sont décrits "
            "dans la colonne NOTE de leur pays ; chercher Zanzibar, Sahara occidental ou "
            "Svalbard mène à la ligne de ce pays (TANZANIE, MAROC, NORVEGE).</p>",
            "<p>Chaque ligne porte aussi trois colonnes qui ne sont pas des "
            "recommandations : MAJ (jour où la ligne a été vérifiée), SOURCES et NOTE. "
            "Voir <a href=\"sources.html\">Sources et date des données</a> ; la fenêtre "
            "les montre sous les résultats (voir <a href=\"provenance.html\">Provenance "
            "d'une destination</a>). Pour comparer les valeurs de toutes les destinations, "
            "ouvrez <a href=\"liste.html\">Outils &gt; Liste des destinations</a>.</p>",
            '<p class="liste">']
    body = ["\n".join(textwrap.wrap(part, 88, break_on_hyphens=False)) if part.startswith("<p>") else part
            for part in body]
    body.append("<br>\n".join(html.escape(name) for name, _, _ in ordered))
    body.append("</p>")
    write_page("pays.html", "Liste des destinations", "\n".join(body) + "\n")


def wrap(text):
    return "\n".join(textwrap.wrap(text, 88, break_on_hyphens=False))


def write_sources_page(ordered):
    guessed = {}
    for name, cols, _ in ordered:
        for col in cols:
            guessed.setdefault(col, []).append(name)
    body = ["<h1>Sources et date des données</h1>",
            "<h2>Deux dates à ne pas confondre</h2>",
            wrap(f"<p><b>Table compilée le {CHECKED_TEXT}.</b> Ce jour-là, chaque ligne a été "
                 f"comparée aux sources lues, source par source, pour tous les pays à la fois. "
                 f"La table livrée compte {len(ordered)} destinations.</p>"),
            wrap("<p>Le conseil n'est pourtant pas plus récent que les sources elles-mêmes, et "
                 "elles sont plus anciennes que la table : chaque valeur porte, dans la colonne "
                 "SOURCES, la date de la source sur laquelle elle repose, et la fenêtre signale "
                 "une valeur dont la source a plus de trois ans. Voici, pour chaque sorte de "
                 "conseil, la source la plus récente qui a pu être lue et ce qui n'a pas pu "
                 "l'être :</p>"),
            "<table>", "<tr><th>Conseil</th><th>Source la plus récente lue, sources non lues</th></tr>"]
    for kind, when in NEWEST_SOURCE:
        body.append(f"<tr><td>{html.escape(kind)}</td>\n<td>{wrap(html.escape(when, quote=False))}</td></tr>")
    body += ["</table>",
             wrap("<p>Les exigences d'entrée des pays et la liste de l'OMS pour la "
                  "poliomyélite (revue tous les trois mois) changent plus vite que cette "
                  "table : vérifiez-les auprès de l'ambassade du pays et dans les éditions en "
                  "vigueur avant de conseiller un voyageur.</p>"),
             "<h2>Lire les colonnes MAJ, SOURCES et NOTE</h2>",
             "<ul>",
             wrap("<li><b>MAJ</b> (AAAA-MM-JJ) : le jour où la ligne a été vérifiée pour la "
                  "dernière fois contre les sources qu'elle cite. Ce n'est pas la date de ces "
                  "sources : une ligne vérifiée en 2026 peut reposer sur une liste de 2021. "
                  "Pour dater une information, regardez la date de ses sources ci-dessous.</li>"),
             wrap("<li><b>SOURCES</b> : pour chaque valeur de la ligne, la source sur "
                  "laquelle elle repose et la date du texte de cette source, sous la forme "
                  "« FIEVREJ=OMS-FJ-2020 (2020-07-01) », séparées par des virgules ; une "
                  "valeur qui repose sur plusieurs sources en a plusieurs, la principale "
                  "d'abord. Chaque référence est décrite une seule fois dans le tableau "
                  "ci-dessous (titre, éditeur, date, adresse).</li>"),
             wrap(f"<li><b>NOTE</b> : souvent vide. Une note qui commence par « {UNCONFIRMED} » "
                  "signale une valeur qui n'a pas pu être confirmée par une source lue : elle "
                  "dit quelle colonne et pourquoi. La note dit aussi les règles d'entrée "
                  "particulières (îles, villes, parcs) qu'une seule valeur ne peut pas dire, et "
                  "les désaccords entre sources.</li>"),
             "</ul>",
             wrap("<p>Dans la fenêtre de Kelmorin, ces trois colonnes se lisent sur la ligne "
                  "de provenance, sous les résultats ; elle est en rouge quand une valeur est à "
                  "confirmer ou que la vérification date de plus d'un an (voir "
                  "<a href=\"provenance.html\">Provenance d'une destination</a>).</p>"),
             wrap("<p>Une ligne ajoutée ou modifiée à la main dans Kelmorin n'a été vérifiée "
                  "par personne, quelle que soit sa date. Une destination ajoutée par la "
                  "commande Ajouter enregistrement porte la date de l'ajout et la source "
                  "« Saisie locale ».</p>"),
             "<h2>Quand les sources divergent</h2>",
             wrap("<p>Entre sources de date comparable, le tableau retient le conseil le plus "
                  "protecteur et le dit dans la colonne NOTE de la ligne ; une source plus "
                  "récente l'emporte sur une plus ancienne, et une valeur n'est jamais gardée "
                  "contre ce qu'elle signifie (voir la légende). Les cas principaux :</p>"),
             "<ul>",
             wrap("<li><b>Rage</b> : les CDC ne classent à haut risque que les pays de rage "
                  "canine, l'UKHSA britannique tous les pays à haut risque quel que soit "
                  "l'animal. Un pays classé à haut risque par l'une des deux a la valeur "
                  "« Séjour à risque » (Albanie, Argentine, Bosnie-Herzégovine, Costa Rica, "
                  "Israël, Mexique, Groenland...).</li>"),
             wrap("<li><b>Fièvre jaune</b> : « Obligatoire » seulement quand une source actuelle "
                  "exige le certificat de tous les voyageurs. Quand une source l'exige de tous "
                  "et une autre des seuls voyageurs venant d'un pays à risque, la note le dit "
                  "et commence par « À confirmer » (Guinée, Nigeria, Suriname).</li>"),
             wrap("<li><b>Poliomyélite</b> : les reprises lues de l'avis des CDC de mars 2026 "
                  "ne citent pas toutes les mêmes pays, un pays cité par l'une d'elles a la "
                  "valeur « Rappel polio ». Un pays signalé en 2024-2025 mais absent des avis "
                  "de mars 2026 a la valeur « À jour ».</li>"),
             wrap("<li><b>Typhoïde</b> : « Recommandée » suit les CDC, « Séjour long » la règle "
                  "française pour les destinations à risque modéré.</li>"),
             wrap("<li><b>Hépatite B</b> : « Recommandée » suit la règle régionale des CDC (tout "
                  "voyageur non vacciné vers une région où 2 % de la population au moins est "
                  "porteuse), appliquée par région et non pays par pays.</li>"),
             wrap("<li><b>Méningite</b> : la ceinture retenue est la liste élargie de l'OMS "
                  "(26 pays).</li>"),
             wrap("<li><b>Encéphalite à tiques</b> : la valeur suit la liste française. Un pays "
                  "qu'elle ne nomme pas mais qu'une autre source lue cite prend la valeur la "
                  "plus prudente, à confirmer (Grèce, Kosovo, Corée du Nord, Liechtenstein) ; "
                  "la Turquie et trois pays d'Asie centrale gardent « Non », à confirmer. Un "
                  "pays dont une partie seulement est à risque prend la valeur de cette partie, "
                  "la note dit laquelle ; pour l'Allemagne et la Suisse, elle dit aussi où les "
                  "sources allemande et suisse récentes diffèrent de la liste française.</li>"),
             wrap("<li><b>Choléra</b> : « Selon le séjour » pour un pays cité par au moins une "
                  "des listes mensuelles de l'ECDC lues (2025 à janvier 2026). L'Afrique du "
                  "Sud, comptée par l'OMS Afrique pour un cas isolé en mars 2025 mais absente "
                  "des listes de l'ECDC depuis mai 2025, garde « Non », à confirmer.</li>"),
             wrap("<li><b>Paludisme</b> : les recommandations françaises (tableau des "
                  "recommandations sanitaires aux voyageurs) n'ont pas pu être lues ; les valeurs "
                  "suivent surtout les CDC, qui conseillent souvent la chimioprophylaxie là où "
                  "les conseils français ou suisses se contentent de la protection contre les "
                  "moustiques (Inde, Asie du Sud-Est, Amérique latine) : la note le dit quand une "
                  "source lue diffère. Un pays certifié exempt par l'OMS vaut « Non », même si "
                  "une source plus ancienne y signalait des cas. Un pays dont seule la présence "
                  "du paludisme est connue (liste de 2018 reprise de l'OMS) a le niveau de sa "
                  "région et des zones « " + ZONES_UNKNOWN + " », à confirmer.</li>"),
             "</ul>",
             "<h2>Valeurs à confirmer</h2>",
             wrap(f"<p>Ces valeurs n'ont pas pu être confirmées par une source lue ; leur note "
                  f"commence par « {UNCONFIRMED} » :</p>"),
             "<ul>"]
    for col in VALUE_FIELDS:
        if col in guessed:
            names = ", ".join(guessed[col])
            body.append(wrap(f"<li><b>{html.escape(field_title(col))}</b> ({col}) : "
                             f"{html.escape(names, quote=False)}.</li>"))
    body += ["</ul>",
             "<h2>Références</h2>",
             wrap("<p>Chaque source a été lue dans une copie publique enregistrée ; seul le "
                  "début des pages longues a pu être lu, ce que le titre précise quand c'est "
                  "le cas. « Non datée » : la page ne donne pas de date. « Couvre » dit de "
                  "quelles vaccinations et de quelles destinations la source parle : une ligne "
                  "ne la cite que pour celles-là. Une liste des pays à risque couvre toutes les "
                  "destinations (un pays absent n'est pas à risque selon elle) ; une copie lue "
                  "en partie ne couvre que la partie lue.</p>"),
             wrap("<p>Chaque source dit ce qu'elle est (colonne « Nature ») :</p>"),
             "<ul>"]
    for kind, meaning in KINDS.items():
        body.append(wrap(f"<li><b>{kind}</b> : {html.escape(meaning, quote=False)}.</li>"))
    body += [wrap(f"<li><b>{LOCAL_ENTRY}</b> : la valeur saisie par le praticien lui-même ; "
                  "elle ne figure pas dans ce tableau.</li>"),
             "</ul>",
             wrap("<p>Sur la fiche du voyageur, une source secondaire est nommée comme telle, "
                  "jamais comme l'autorité dont elle parle, et la valeur qu'elle seule soutient "
                  "est marquée « à confirmer ».</p>"),
             '<table class="sources">',
             "<tr><th>Référence</th><th>Nature</th><th>Couvre</th><th>Titre</th><th>Éditeur</th>"
             "<th>Date</th><th>Adresse</th></tr>"]
    for ref, source in SOURCES.items():
        kind = covered_kind(source.fields)
        covers = f"{kind} : {source.covers.text()}"
        title, publisher, url = source.title, source.publisher, source.url
        date = source.date + (f" ({source.date_note})" if source.date_note else "")
        kind = source.kind + (f" ({source.host})" if source.host else "")
        body.append(f'<tr id="src-{ref.lower()}"><td class="ref">{ref}</td>'
                    f"<td>{html.escape(kind, quote=False)}</td>\n"
                    f"<td>{wrap(html.escape(covers, quote=False))}</td>\n"
                    f"<td>{wrap(html.escape(title, quote=False))}</td>\n"
                    f"<td>{html.escape(publisher, quote=False)}</td><td>{html.escape(date)}</td>\n"
                    f'<td class="adresse">{html.escape(url)}</td></tr>')
    body += ["</table>",
             wrap("<p>Le détail de ce qui a été tiré de chaque source, et chaque valeur changée "
                  "lors de la dernière vérification, sont tenus avec les données (fichier "
                  "<code>sources.md</code> du dossier <code>data/countries</code> des sources "
                  "de Kelmorin).</p>"),
             "<p>Voir aussi la <a href=\"legende.html\">légende des colonnes</a> et\n"
             "l'<a href=\"avertissement.html\">avertissement</a>.</p>"]
    write_page("sources.html", "Sources et date des données", "\n".join(body) + "\n")


SOURCES_MD_BEGIN = "<!-- Références : générées par generate.py, ne pas modifier à la main. -->"
SOURCES_MD_END = "<!-- Fin des références générées. -->"


def write_sources_md_references():
    """Rewrites the reference table of sources.md from SOURCES."""
    path = os.path.join(HERE, "sources.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if SOURCES_MD_BEGIN not in text or SOURCES_MD_END not in text:
        sys.exit(f"{path}: the markers of the reference table are missing")
    head, rest = text.split(SOURCES_MD_BEGIN, 1)
    _, tail = rest.split(SOURCES_MD_END, 1)
    table = ["", "| Reference | Kind | Publisher | Date | Covers: advice | Covers: destinations "
                 "| Label |",
             "|---|---|---|---|---|---|---|"]
    for ref, source in SOURCES.items():
        date = source.date + (f" ({source.date_note})" if source.date_note else "")
        kind = source.kind + (f" ({source.host})" if source.host else "")
        table.append(f"| `{ref}` | {kind} | {source.publisher} | {date} | {', '.join(source.fields)} | "
                     f"{source.covers.text()} | {source.label} |")
    table.append("")
    write_bytes(path, head + SOURCES_MD_BEGIN + "\n".join(table) + SOURCES_MD_END + tail,
                encoding="utf-8")


def main():
    rows = parse_rows()
    check_sources()
    ordered = write_table(rows)
    write_vocabulary_csv()
    write_vocabulary_md()
    write_cpp_vocabulary()
    write_cpp_source_labels()
    write_legend()
    write_country_list(ordered)
    write_sources_page(ordered)
    write_sources_md_references()
    uncertain = [name for name, guessed, _ in ordered if guessed]
    print(f"{len(ordered)} rows written, {len(uncertain)} with a value to confirm")


if __name__ == "__main__":
    main()
