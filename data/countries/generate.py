#!/usr/bin/env python3
"""Builds the country table and its vocabulary from the data below.

One source of truth for the shipped table: the rows, the vocabulary of each
column, what each value means, the sources behind the values and the notes
that go with them. Run it after any change here:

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


# Every source a row may cite, by short reference. Dates are those of the text
# as read, never the day it was read; "non datée" where the page gives none.
# The help page sources.html and country/sourcelabels.h are generated from this
# table, so a reference used in the table is always defined there, once.
SOURCES = {
    "OMS-FJ-2020": Source(
        fields=("FIEVREJ",),
        title="International travel and health, country list (1er juillet 2020)",
        publisher="OMS (copie fdocuments.in)",
        date="2020-07-01",
        url="https://fdocuments.in/document/international-travel-and-health-01-july-2020-co"
            "untry-.html",
        label="OMS, liste des pays",
        covers=ALL,
    ),
    "AMB-NEPAL-FJ": Source(
        fields=("FIEVREJ",),
        title="Countries with high risk of yellow fever and polio (règle d'entrée du Népal : "
              "pays d'où le certificat est exigé)",
        publisher="Ambassade des États-Unis au Népal, d'après l'OMS",
        date="non datée", date_note="après 2020",
        url="https://np.usembassy.gov/countries-with-high-risk-of-yellow-fever-and-polio/",
        label="Ambassade É.-U. au Népal, règle d'entrée",
        covers=Cover(names=("NEPAL",),
                     note="règle d'entrée du Népal, pas la liste OMS des pays à risque"),
    ),
    "OMS-FJ-2017": Source(
        fields=("FIEVREJ",),
        title="Pays qui exigent une preuve de vaccination contre la fièvre jaune (liste OMS "
              "2017 des pays l'exigeant de tous les voyageurs)",
        publisher="Gevgelija Tourism, d'après l'OMS",
        date="2017", date_note="liste de 2017",
        url="https://fr.gevgelija-tourism.com/blog/planning/countries-that-need-proof-of-ye"
            "llow-fever-vaccination.html",
        label="Gevgelija Tourism, liste OMS",
        covers=ALL,
    ),
    "MESVACCINS-2020": Source(
        fields=("FIEVREJ",),
        title="Vingt pays ont modifié leurs exigences de vaccination contre la fièvre jaune",
        publisher="MesVaccins.net, d'après l'OMS",
        date="2020-08-11",
        url="https://www.mesvaccins.net/web/news/16295-vingt-pays-ont-modifie-leurs-exigenc"
            "es-de-vaccination-contre-la-fievre-jaune",
        label="MesVaccins.net, actualité",
        covers=Cover(names=("BENIN", "BURKINA FASO", "BURUNDI", "KIRGHIZISTAN", "LAOS",
                            "LESOTHO", "TCHAD"), note="les pays lus parmi les vingt"),
    ),
    "MESVACCINS-FJ": Source(
        fields=("FIEVREJ",),
        title="Exigences en matière de vaccination contre la fièvre jaune : mise à jour",
        publisher="MesVaccins.net, d'après l'OMS",
        date="non datée",
        url="https://www.mesvaccins.net/web/news/2825-exigences-en-matiere-de-vaccination-c"
            "ontre-la-fievre-jaune-mise-a-jour",
        label="MesVaccins.net, actualité",
        covers=Cover(names=("ILE DE PAQUES", "MALTE", "MAURICE", "MAYOTTE", "SEYCHELLES")),
    ),
    "SPF-ANNEXE1": Source(
        fields=("FIEVREJ",),
        title="Annexe 1 : pays où il y a un risque de transmission de la fièvre jaune et pays"
              " exigeant la vaccination antiamarile (début du tableau)",
        publisher="Santé publique France, HCSP (copie pdfslide.fr)",
        date="non datée",
        url="https://pdfslide.fr/documents/annexe-1-pays1-ou-il-y-a-un-risque-de-transmissi"
            "on-de-la-annexe-1-pays1.html",
        label="HCSP, annexe fièvre jaune (début)",
        covers=Cover(first="AFGHANISTAN", last="EQUATEUR", note="partie lisible de la copie"),
    ),
    "SPF-2023": Source(
        fields=("FIEVREJ",),
        title="Voyage : nouveautés de l'édition 2023 des recommandations sanitaires pour les "
              "voyageurs",
        publisher="Santé publique France",
        date="2023-07-05",
        url="https://www.santepubliquefrance.fr/determinants-de-sante/voyage",
        label="Santé publique France, nouveautés",
        covers=Cover(names=("BELIZE", "DJIBOUTI", "IRAK", "JORDANIE", "PHILIPPINES", "QATAR")),
    ),
    "CDC-YB-2018": Source(
        fields=("FIEVREJ",),
        title="Yellow Book, Yellow Fever & Malaria Information, by Country (pages Mali, "
              "Égypte, Somalie, Syrie, Équateur y compris les Galápagos)",
        publisher="CDC (copie relief.unboundmedicine.com)",
        date="2018", date_note="édition 2018",
        url="https://relief.unboundmedicine.com/relief/view/cdc-yellow-book/204487/all/Yell"
            "ow_Fever_&_Malaria_Information__By_Country",
        label="CDC, Yellow Book (copie)",
        covers=Cover(names=("EGYPTE", "EQUATEUR", "GALAPAGOS", "MALI", "SOMALIE", "SYRIE")),
    ),
    "CDC-YB-2026": Source(
        fields=("FIEVREJ",),
        title="Yellow Book 2026, Yellow Fever Vaccine and Malaria Prevention Information, by "
              "Country (introduction et notes)",
        publisher="CDC",
        date="2026", date_note="édition 2026",
        url="https://wwwnc.cdc.gov/travel/yellowbook/2020/preparing-international-travelers"
            "/yellow-fever-vaccine-and-malaria-prophylaxis-information-by-country/ethiopia",
        label="CDC, Yellow Book",
        covers=Cover(names=("ERYTHREE", "SAO TOME-ET-PRINCIPE", "SOMALIE", "TANZANIE", "ZAMBIE"),
                     note="pays à faible potentiel d'exposition nommés dans les notes"),
    ),
    "AP-OUGANDA-2024": Source(
        fields=("FIEVREJ",),
        title="Uganda tackles yellow fever with new travel requirement, vaccination campaign "
              "for millions",
        publisher="Associated Press (copie KRDO)",
        date="2024-05-27",
        url="https://krdo.com/news/2024/05/27/uganda-tackles-yellow-fever-with-new-travel-r"
            "equirement-vaccination-campaign-for-millions/",
        label="Associated Press, dépêche",
        covers=Cover(names=("OUGANDA",)),
    ),
    "FSC-NIGERIA-2019": Source(
        fields=("FIEVREJ",),
        title="Travel advice: yellow fever certificate required for Nigeria",
        publisher="Fleet Street Clinic, d'après l'OMS",
        date="2019-07-25",
        url="https://fleetstreetclinic.com/blog-resources/travel-advice-yellow-fever-certif"
            "icate-required-for-nigeria/",
        label="Fleet Street Clinic, conseil",
        covers=Cover(names=("NIGERIA",)),
    ),
    "VBT-NIGERIA-2021": Source(
        fields=("FIEVREJ",),
        title="Yellow fever vaccination required to enter Nigeria",
        publisher="Vax-Before-Travel, d'après les CDC",
        date="2021-03-05",
        url="https://www.vax-before-travel.com/2021/03/05/yellow-fever-vaccination-required"
            "-enter-nigeria",
        label="Vax-Before-Travel, actualité",
        covers=Cover(names=("NIGERIA",)),
    ),
    "DIGWATCH-NIGERIA": Source(
        fields=("FIEVREJ",),
        title="Nigeria enforces e-yellow fever certificate",
        publisher="Digital Watch Observatory",
        date="non datée",
        url="https://dig.watch/updates/nigeria-enforces-e-yellow-fever-certificate",
        label="Digital Watch, actualité",
        covers=Cover(names=("NIGERIA",)),
    ),
    "GN-TOURISME": Source(
        fields=("FIEVREJ",),
        title="Vaccins et traitement",
        publisher="Ministère du Tourisme de Guinée",
        date="non datée",
        url="https://tourisme.gov.gn/venir-en-guinee/vaccins-et-traitement/",
        label="Ministère guinéen du Tourisme",
        covers=Cover(names=("GUINEE",)),
    ),
    "SR-CONSULAT": Source(
        fields=("FIEVREJ",),
        title="Gele koorts inenting verplicht ?",
        publisher="Consulat général du Suriname à Amsterdam, relayé par STGCOS",
        date="non datée",
        url="http://stgcos.nl/nieuws-item/gele-koorts-inenting-verplicht",
        label="Consulat du Suriname, avis",
        covers=Cover(names=("SURINAME",)),
    ),
    "PHARMAWISE": Source(
        fields=("FIEVREJ",),
        title="Yellow card: what you need to know about yellow fever vaccine before "
              "travelling (listes de l'Union africaine)",
        publisher="PharmaWise",
        date="non datée",
        url="https://pharmawiseonline.com/yellow-card-what-you-need-to-know-about-yellow-fe"
            "ver-vaccine-before-travelling",
        label="PharmaWise, article",
        covers=Cover(names=("GUINEE EQUATORIALE",)),
    ),
    "NATHNAC-FJ-2021": Source(
        fields=("FIEVREJ",),
        title="Yellow fever: updated country certificate requirements, 2021 (changements de la "
              "liste OMS de 2021)",
        publisher="NaTHNaC (Travel Health Pro), d'après l'OMS",
        date="2021-05-26",
        url="https://travelhealthpro.org.uk/news/581/yellow-fever-updated-country-certificate-"
            "requirements-2021",
        label="NaTHNaC, changements OMS 2021",
        covers=Cover(names=("ANTIGUA-ET-BARBUDA", "GABON", "GUYANA", "LIBYE", "MALTE",
                            "MOZAMBIQUE", "NIGERIA", "PHILIPPINES", "SOUDAN", "TCHAD",
                            "TRINITE-ET-TOBAGO", "URUGUAY"),
                     note="les pays dont l'exigence a changé en 2021"),
    ),
    "MSA-HAJJ-2020": Source(
        fields=("FIEVREJ",),
        title="Health guidelines during Hajj: yellow fever",
        publisher="Ministère de la Santé d'Arabie saoudite",
        date="2020-01-14",
        url="https://www.moh.gov.sa/en/Hajj/HealthGuidelines/HealthGuidelinesDuringHajj/Pag"
            "es/YellowFever.aspx",
        label="Ministère saoudien de la Santé, Hajj",
        covers=Cover(names=("ARABIE SAOUDITE",)),
    ),
    "VDM-COOK": Source(
        fields=("FIEVREJ",),
        title="Îles Cook : santé",
        publisher="Voyageurs du Monde",
        date="non datée",
        url="https://www.voyageursdumonde.fr/voyage-sur-mesure/voyages/guide-voyage/iles-co"
            "ok/sante",
        label="Voyageurs du Monde, guide",
        covers=Cover(names=("ILES COOK",)),
    ),
    "MDV-COOK": Source(
        fields=("FIEVREJ",),
        title="Formalités pour un voyage aux Îles Cook",
        publisher="Monde du Voyage",
        date="non datée",
        url="https://www.monde-du-voyage.com/iles-cook/formalites",
        label="Monde du Voyage, guide",
        covers=Cover(names=("ILES COOK",)),
    ),
    "ZNZ-2011": Source(
        fields=("FIEVREJ",),
        title="Yellow fever - update (avis du ministère de la Santé de Zanzibar)",
        publisher="Pure Zanzibar",
        date="2011-02-03",
        url="http://purezanzibar.blogspot.com/2011/02/yellow-fever-update.html",
        label="Pure Zanzibar, avis du ministère",
        covers=Cover(names=("TANZANIE",), note="Zanzibar"),
    ),
    "HELLOTZ": Source(
        fields=("FIEVREJ",),
        title="Yellow fever vaccination certificate when arriving in Tanzania and Zanzibar",
        publisher="Hello Tanzania",
        date="non datée",
        url="https://hellotanzania.com/yellow-fever-vaccination/",
        label="Hello Tanzania, guide",
        covers=Cover(names=("TANZANIE",), note="Tanzanie et Zanzibar"),
    ),
    "DHC-GALAPAGOS": Source(
        fields=("FIEVREJ",),
        title="Vaccine advice: Galápagos, Ecuador",
        publisher="Destination Health Clinic",
        date="non datée",
        url="https://destinationhealthclinic.com/vaccine_advice_galapagos_ecuador",
        label="Destination Health Clinic, conseil",
        covers=Cover(names=("GALAPAGOS",)),
    ),
    "CDC-POLIO-2026": Source(
        fields=("DTPOLIO",),
        title="Going abroad? CDC warns travelers about polio risk in several countries (avis "
              "de niveau 2 du 3 mars 2026)",
        publisher="CDC, via HealthDay",
        date="2026-03-10",
        url="https://www.healthday.com/health-news/public-health/going-abroad-cdc-warns-tra"
            "velers-about-polio-risk-in-several-countries",
        label="CDC, avis polio (HealthDay)",
        covers=ALL,
    ),
    "HT-POLIO-2026": Source(
        fields=("DTPOLIO",),
        title="Polio risk rising globally: CDC issues travel advisory for 32 countries, full "
              "list",
        publisher="CDC, via Hindustan Times",
        date="2026-03-07",
        url="https://www.hindustantimes.com/world-news/us-news/polio-risk-rising-globally-c"
            "dc-issues-travel-advisory-for-32-countries-full-list-finland-spain-israel-uk-1"
            "01772830630959.html",
        label="CDC, avis polio (Hindustan Times)",
        covers=ALL,
    ),
    "OMS-POLIO-43": Source(
        fields=("DTPOLIO",),
        title="Statement of the Forty-third meeting of the Polio IHR Emergency Committee "
              "(début : pays dont la situation a été revue)",
        publisher="OMS",
        date="2025-11-11",
        url="https://www.who.int/news/item/11-11-2025-statement-of-the-forty-third-meeting-of-"
            "the-polio-ihr-emergency-committee",
        label="OMS, Comité d'urgence polio",
        covers=Cover(names=("AFGHANISTAN", "ALLEMAGNE", "CAMEROUN", "ISRAEL", "PAKISTAN",
                            "TCHAD"),
                     note="réunion du 1er octobre 2025, début de la déclaration"),
    ),
    "PHAC-POLIO-2025": Source(
        fields=("DTPOLIO",),
        title="Polio: Advice for travellers (pays soumis aux recommandations temporaires de "
              "l'OMS)",
        publisher="Agence de la santé publique du Canada (copie ygotravels.com)",
        date="2025-11-21",
        url="http://www.ygotravels.com/508.html",
        label="ASPC Canada, conseils polio",
        covers=ALL,
    ),
    "PHAC-POLIO-2024": Source(
        fields=("DTPOLIO",),
        title="Polio: Advice for travellers (listes WPV1, cVDPV1, cVDPV3 et cVDPV2)",
        publisher="Agence de la santé publique du Canada",
        date="2024-05-06",
        url="https://travel.gc.ca/travelling/health-safety/travel-health-notices/508",
        label="ASPC Canada, conseils polio",
        covers=ALL,
    ),
    "CDC-POLIO-2025": Source(
        fields=("DTPOLIO",),
        title="CDC Level 2 travel health notice: global polio",
        publisher="CDC, via FirstNews360",
        date="2025-08-12",
        url="https://firstnews360.com/?p=137",
        label="CDC, avis polio (FirstNews360)",
        covers=ALL,
    ),
    "IMMUNIZE-VHA": Source(
        fields=("HVA",),
        title="Which travelers are recommended to receive HepA vaccine?",
        publisher="Immunize.org",
        date="2023-06-25",
        url="https://www.immunize.org/ask-experts/which-travelers-are-recommended-to-receiv"
            "e-hepa-vaccine/",
        label="Immunize.org, question d'expert",
        covers=ALL,
    ),
    "ECDC-VHA-2025": Source(
        fields=("HVA",),
        title="Five European countries have high probability of sustained hepatitis A "
              "transmission (évaluation rapide de l'ECDC)",
        publisher="ECDC, via World Today News et Vax-Before-Travel",
        date="2025-06-18",
        url="https://www.world-today-news.com/five-european-countries-have-high-probability"
            "-of-sustained-hepatitis-a-transmission-vax-before-travel/",
        label="ECDC, évaluation rapide",
        covers=Cover(names=("ALLEMAGNE", "AUTRICHE", "HONGRIE", "REPUBLIQUE TCHEQUE",
                            "SLOVAQUIE")),
    ),
    "PHS-VHA-2025": Source(
        fields=("HVA",),
        title="Hepatitis A in the Czech Republic",
        publisher="Public Health Scotland (Fit for Travel)",
        date="2025-05-13",
        url="https://www.fitfortravel.nhs.uk/news/newsdetail.aspx?id=24898",
        label="Public Health Scotland, actualité",
        covers=Cover(names=("REPUBLIQUE TCHEQUE",)),
    ),
    "CDC-YB-VHB-2008": Source(
        fields=("HVB",),
        title="Health Information for International Travel 2008, chapitre 4 : Hepatitis, Viral, "
              "Type B (prévalence du portage chronique par région du monde, début)",
        publisher="CDC (archive web de l'université de North Texas)",
        date="2008",
        url="https://webarchive.library.unt.edu/eot2008/20090115085255/http://www2.ncid.cdc.gov/"
            "travel/yb/utils/ybGet.asp?section=dis&obj=hbv.htm&cssNav=browseoyb",
        label="CDC, règle régionale (hépatite B)",
        covers=Cover(everywhere=True, note="règle par région du monde : portage de moins ou "
                                           "de plus de 2 %"),
    ),
    "HCSP-2025": Source(
        fields=("HVB", "TYPHIM", "MENINGOAC"),
        title="Recommandations aux voyageurs : quelles nouveautés en 2025 ? (recommandations "
              "sanitaires aux voyageurs 2025 du HCSP)",
        publisher="La Revue du Praticien, d'après le HCSP",
        date="2025",
        url="https://www.larevuedupraticien.fr/article/recommandations-aux-voyageurs-quelle"
            "s-nouveautes-en-2025",
        label="HCSP, recommandations aux voyageurs",
        covers=Cover(everywhere=True, note="règles générales, pas de liste par pays"),
    ),
    "CDC-TYPH-2011": Source(
        fields=("TYPHIM",),
        title="From the CDC: New Country-Specific Recommendations for Pre-Travel Typhoid "
              "Vaccination (J Travel Med 18(6):430-433)",
        publisher="CDC",
        date="2011-11-01",
        url="http://jtm.oxfordjournals.org/content/18/6/430",
        label="CDC, règle régionale (typhoïde)",
        covers=Cover(everywhere=True, note="règle par région du monde"),
    ),
    "OMS-MENINGITE-2009": Source(
        fields=("MENINGOAC",),
        title="Africa - Meningococcal disease",
        publisher="OMS, Voyages internationaux et santé",
        date="2009-03-20",
        url="http://who.int/ith/updates/2009_03_20/en/",
        label="OMS, ceinture de la méningite",
        covers=ALL,
    ),
    "HPSC-2012": Source(
        fields=("MENINGOAC",),
        title="Meningitis in sub-Saharan Africa - recommendations for vaccination",
        publisher="Health Protection Surveillance Centre (Irlande)",
        date="2012",
        url="http://www.hpsc.ie/news/newsarchive/2012newsarchive/title-13289-en.html",
        label="HPSC Irlande, ceinture méningite",
        covers=ALL,
    ),
    "SPF-EJ-2022": Source(
        fields=("ENCEPHALJ",),
        title="Encéphalite japonaise (pays concernés en 2022)",
        publisher="Vaccination Info Service (Santé publique France)",
        date="2022", date_note="liste de 2022",
        url="https://vaccination-info-service.fr/Les-maladies-et-leurs-vaccins/Encephalite-"
            "japonaise",
        label="Vaccination Info Service, liste",
        covers=ALL,
    ),
    "VIB-EJ": Source(
        fields=("ENCEPHALJ",),
        title="Vaccination contre l'encéphalite japonaise",
        publisher="Vaccination-info.be",
        date="non datée",
        url="http://www.vaccination-info.be/vaccinations-du-voyageur/vaccination-contre-l-e"
            "ncephalite-japonaise",
        label="Vaccination-info.be, fiche",
        covers=Cover(names=("HONG KONG",)),
    ),
    "CDC-RAGE-2023": Source(
        fields=("RAGE",),
        title="High-Risk Countries for Dog Rabies (lue jusqu'à « Nigeria »)",
        publisher="CDC",
        date="2023-01-24",
        url="https://www.cdc.gov/importation/bringing-an-animal-into-the-united-states/high"
            "-risk.html",
        label="CDC, pays à haut risque de rage",
        covers=Cover(first="Afghanistan", last="Nigeria", english=True,
                     note="copie lue jusqu'à « Nigeria »"),
    ),
    "AB-RAGE-2023": Source(
        fields=("RAGE",),
        title="UAE, Saudi Arabia at 'high-risk' of rabies, US says (liste CDC des 110 pays)",
        publisher="Arabian Business, d'après les CDC",
        date="2023",
        url="https://www.arabianbusiness.com/gcc/uae-saudi-arabia-at-high-risk-of-rabies-us"
            "-says",
        label="Arabian Business, liste des CDC",
        covers=ALL,
    ),
    "CDC-RAGE-2021": Source(
        fields=("RAGE",),
        title="Liste CDC des pays à haut risque de rage canine du 14 juin 2021 (reproduite en"
              " entier)",
        publisher="CDC, via infektologie.cz",
        date="2021-07-11",
        url="https://infektologie.cz/zprava21-39.htm",
        label="CDC, liste rage 2021 (copie)",
        covers=ALL,
    ),
    "PETTRAVEL-RAGE": Source(
        fields=("RAGE",),
        title="Rabies high risk countries (liste des États-Unis, avec Ceuta et Melilla)",
        publisher="PetTravel, d'après les CDC",
        date="non datée", date_note="après 2023",
        url="https://www.pettravel.com/rabies-high-risk-countries/",
        label="PetTravel, liste des CDC",
        covers=ALL,
    ),
    "PETTRAVEL-INDEMNES": Source(
        fields=("RAGE",),
        title="Rabies free countries (Nouvelle-Zélande, Australie, Islande, Singapour, Hawaï,"
              " Guam, Hong Kong, Japon, Nouvelle-Calédonie, Fidji, Polynésie française, Îles "
              "Marshall, Palaos, Maurice...)",
        publisher="PetTravel, d'après les CDC et l'OMSA",
        date="non datée",
        url="https://www.pettravel.com/passports_rabies_free_countries.cfm",
        label="PetTravel, pays indemnes de rage",
        covers=ALL,
    ),
    "UKHSA-RAGE-2025": Source(
        fields=("RAGE",),
        title="Which countries carry the highest rabies risk? (liste UKHSA des pays à haut "
              "risque, lue jusqu'à « Jan Mayen and S... »)",
        publisher="UKHSA, via EIN News",
        date="2025",
        url="https://pinkslime.einnews.com/article/824040228",
        label="UKHSA, pays à haut risque de rage",
        covers=Cover(first="Afghanistan", last="Jan Mayen", english=True, names=("NORVEGE",),
                     note="copie lue jusqu'à « Jan Mayen and S... » (Svalbard, Norvège)"),
    ),
    "DAILY8-RAGE-2025": Source(
        fields=("RAGE",),
        title="The countries where you're most at risk from rabies",
        publisher="Daily8, d'après l'UKHSA",
        date="2025",
        url="https://www.daily8.com/en/article/97c882de0cd24c0dcf30fe1e175f3c82",
        label="Daily8, d'après l'UKHSA",
        covers=Cover(names=("COSTA RICA", "MEXIQUE")),
    ),
    "METRO-RAGE-2025": Source(
        fields=("RAGE",),
        title="Countries with rabies after woman dies post holiday (liste A-Z des risques)",
        publisher="Metro, d'après l'UKHSA (copie alongwalker.com)",
        date="2025",
        url="https://my.alongwalker.com/z/15549.html",
        label="Metro, d'après l'UKHSA",
        covers=ALL,
    ),
    "NATHNAC-2018": Source(
        fields=("RAGE",),
        title="Country specific rabies risk and recommendations 2018 updated",
        publisher="NaTHNaC (Travel Health Pro)",
        date="2018-07-02",
        url="https://travelhealthpro.org.uk/news/326/country-specific-rabies-risk-and-recom"
            "mendations-2018-updated",
        label="NaTHNaC, rage par pays",
        covers=ALL,
    ),
    "PHE-RAGE-2018": Source(
        fields=("RAGE",),
        title="Popular UK holiday destinations classed as 'high risk' for rabies",
        publisher="The Independent, d'après Public Health England",
        date="2018",
        url="https://the-independent.com/travel/news-and-advice/rabies-travel-advice-uk-mor"
            "occo-turkey-egypt-high-risk-foreign-office-a8633011.html",
        label="The Independent, d'après PHE",
        covers=Cover(names=("LITUANIE", "MONTENEGRO", "ROUMANIE", "SERBIE")),
    ),
    "SPF-VIS-TBE": Source(
        fields=("ENCEPHTIQ",),
        title="Encéphalite à tiques (recommandations pour les voyageurs : pays où la "
              "vaccination est recommandée, pays où elle se discute au cas par cas)",
        publisher="Santé publique France, Vaccination Info Service",
        date="non datée", date_note="« Mis à jour le » sans date dans la copie lue",
        url="https://vaccination-info-service.fr/Les-maladies-et-leurs-vaccins/Encephalite-a-"
            "tiques",
        label="Vaccination Info Service, liste",
        covers=Cover(everywhere=True,
                     note="« recommandée » dans 13 pays d'Europe, « au cas par cas » dans 21 "
                          "pays d'Europe et 6 hors d'Europe, un pays non nommé n'est pas "
                          "concerné"),
    ),
    "SPF-VISPRO-TBE": Source(
        fields=("ENCEPHTIQ",),
        title="Encéphalite à tiques (site pour les professionnels : régions d'endémie hors "
              "d'Europe)",
        publisher="Santé publique France, Vaccination Info Service (professionnels)",
        date="non datée", date_note="« Mis à jour le » sans date dans la copie lue",
        url="http://professionnels.vaccination-info-service.fr/Maladies-et-leurs-vaccins/Ence"
            "phalite-a-tiques",
        label="Vaccination Info Service pro, fiche",
        covers=Cover(names=("CHINE", "COREE DU SUD", "JAPON", "KIRGHIZISTAN", "MONGOLIE",
                            "RUSSIE"),
                     note="pays hors d'Europe nommés, sans les niveaux en Europe"),
    ),
    "MESVACCINS-TBE-2021": Source(
        fields=("ENCEPHTIQ",),
        title="Encéphalite à tiques, recommandations pour les voyageurs, mise à jour 2021 (lue "
              "jusqu'à « Kirghizstan »)",
        publisher="MesVaccins.net",
        date="2021",
        url="http://www.mesvaccins.net/web/diseases/27-encephalite-a-tiques",
        label="MesVaccins.net, fiche maladie",
        covers=Cover(names=("ALBANIE", "ALLEMAGNE", "ARMENIE", "AUTRICHE", "BELGIQUE",
                            "BIELORUSSIE", "BOSNIE-HERZEGOVINE", "BULGARIE", "CHINE",
                            "COREE DU SUD", "CROATIE", "DANEMARK", "ESTONIE", "FINLANDE",
                            "FRANCE", "HONGRIE", "ITALIE", "JAPON", "KAZAKHSTAN", "KIRGHIZISTAN",
                            "LETTONIE", "LITUANIE", "MACEDOINE DU NORD", "MOLDAVIE",
                            "MONTENEGRO", "NORVEGE", "PAYS-BAS", "POLOGNE",
                            "REPUBLIQUE TCHEQUE", "ROUMANIE", "ROYAUME-UNI", "RUSSIE", "SERBIE",
                            "SLOVAQUIE", "SLOVENIE", "SUEDE", "SUISSE", "UKRAINE"),
                     note="pays cités, sans leur niveau (perdu dans la copie lue)"),
    ),
    "NATHNAC-TBE-SITATA": Source(
        fields=("ENCEPHTIQ",),
        title="Vaccination recommandée pour l'encéphalite à tiques en Europe (alerte relayant "
              "le NaTHNaC)",
        publisher="Sitata, d'après le NaTHNaC",
        date="non datée",
        url="https://www.sitata.com/fr/alerts/18adf7f9-cd8b-483c-a756-d161aa690388",
        label="NaTHNaC, via Sitata",
        covers=Cover(names=("ALLEMAGNE", "BELGIQUE", "COREE DU NORD", "CROATIE", "DANEMARK",
                            "FINLANDE", "FRANCE", "GRECE", "ITALIE", "JAPON", "KAZAKHSTAN",
                            "KIRGHIZISTAN", "KOSOVO", "LETTONIE", "MACEDOINE DU NORD",
                            "MOLDAVIE", "MONGOLIE", "MONTENEGRO", "NORVEGE", "PAYS-BAS",
                            "POLOGNE", "REPUBLIQUE TCHEQUE", "ROUMANIE", "ROYAUME-UNI",
                            "RUSSIE", "SERBIE", "SLOVAQUIE", "SUEDE", "UKRAINE"),
                     note="pays cités ; liste incomplète (sans l'Autriche ni la Suisse), "
                          "jamais citée pour « Non »"),
    ),
    "OFSP-TBE-2019": Source(
        fields=("ENCEPHTIQ",),
        title="Encéphalite à tique : vaccination recommandée (communiqué de l'Office fédéral de "
              "la santé publique)",
        publisher="24 heures (Lausanne), d'après l'OFSP",
        date="2019-02",
        url="https://www.24heures.ch/suisse/Encephalite-a-tique-vaccination-recommandee/story"
            "/26487972",
        label="OFSP Suisse, via 24 heures",
        covers=Cover(names=("SUISSE",)),
    ),
    "RKI-FSME-2025": Source(
        fields=("ENCEPHTIQ",),
        title="FSME-Risikogebiete in Deutschland (Epidemiologisches Bulletin 9/2025), lu dans "
              "deux reprises (hausaerztlichepraxis.digital, travellers-ontour.de), pas "
              "l'original",
        publisher="Robert Koch-Institut, via Hausärztliche Praxis",
        date="2025-02-27",
        url="https://www.hausaerztlichepraxis.digital/?p=160867",
        label="RKI, districts à risque (reprises)",
        covers=Cover(names=("ALLEMAGNE",)),
    ),
    "FFT-TBE-LI-2024": Source(
        fields=("ENCEPHTIQ",),
        title="Tick-borne encephalitis in Switzerland and Liechtenstein",
        publisher="Public Health Scotland (Fit for Travel)",
        date="2024-04-19",
        url="https://fitfortravel.nhs.uk/news/newsdetail.aspx?id=24647",
        label="Public Health Scotland, actualité",
        covers=Cover(names=("LIECHTENSTEIN", "SUISSE")),
    ),
    "MESVACCINS-CH-2025": Source(
        fields=("ENCEPHTIQ",),
        title="La Suisse signale ses premiers cas d'encéphalite à tiques (d'après la Radio "
              "Télévision Suisse)",
        publisher="MesVaccins.net, d'après la RTS et l'OFSP",
        date="non datée", date_note="écrite en février 2025 d'après son contenu",
        url="https://cdnsw.mesvaccins.net/web/news/22887",
        label="MesVaccins.net, actualité",
        covers=Cover(names=("LIECHTENSTEIN", "SUISSE")),
    ),
    "EUROSURV-TBE-2018": Source(
        fields=("ENCEPHTIQ",),
        title="Tick-borne encephalitis in Europe, 2012 to 2016 (Beauté et al., Euro Surveill "
              "23(45))",
        publisher="Eurosurveillance (ECDC)",
        date="2018-11-08",
        url="https://pmc.ncbi.nlm.nih.gov/articles/PMC6234529",
        label="Eurosurveillance, cas 2012-2016",
        covers=Cover(names=("ESPAGNE", "IRLANDE"),
                     note="pays sans aucun cas déclaré de 2012 à 2016"),
    ),
    "LUXTODAY-TBE": Source(
        fields=("ENCEPHTIQ",),
        title="Is Luxembourg at risk of tick-borne encephalitis? (d'après le ministère de la "
              "Santé)",
        publisher="Luxtoday",
        date="non datée", date_note="écrite en 2025 d'après son contenu",
        url="https://luxtoday.lu/en/health-and-the-environment/is-luxembourg-at-risk-of-tick-b"
            "orne-encephalitis",
        label="Luxtoday, article",
        covers=Cover(names=("LUXEMBOURG",)),
    ),
    "ECDC-CHOL-2026-01": Source(
        fields=("CHOLERA",),
        title="Cholera worldwide overview, monthly update as of 28 January 2026 (pays ayant "
              "signalé de nouveaux cas du 24 décembre 2025 au 28 janvier 2026)",
        publisher="ECDC",
        date="2026-01-28",
        url="https://www.ecdc.europa.eu/en/node/33195",
        label="ECDC, choléra dans le monde",
        covers=Cover(everywhere=True, note="pays ayant signalé des cas dans la période"),
    ),
    "ECDC-CHOL-2025-11": Source(
        fields=("CHOLERA",),
        title="Cholera worldwide overview, monthly update as of 25 November 2025 (nouveaux cas "
              "du 29 octobre au 25 novembre 2025)",
        publisher="ECDC",
        date="2025-11-25",
        url="https://www.ecdc.europa.eu/en/all-topics-zcholerasurveillance-and-disease-data/cho"
            "lera-monthly",
        label="ECDC, choléra dans le monde",
        covers=Cover(names=("AFGHANISTAN", "ANGOLA", "BIRMANIE", "BURUNDI", "ETHIOPIE",
                            "KENYA", "MOZAMBIQUE", "NEPAL", "SOUDAN", "SOUDAN DU SUD", "TCHAD"),
                     note="les 11 pays qu'elle nomme"),
    ),
    "ECDC-CHOL-2025-10": Source(
        fields=("CHOLERA",),
        title="Cholera worldwide overview, monthly update as of 29 October 2025 (nouveaux cas "
              "du 2 mai au 29 octobre 2025)",
        publisher="ECDC",
        date="2025-10-29",
        url="https://www.ecdc.europa.eu/en/all-topics-z/cholera/surveillance-and-disease-data/"
            "cholera-monthly",
        label="ECDC, choléra dans le monde",
        covers=Cover(everywhere=True, note="pays ayant signalé des cas dans la période"),
    ),
    "ECDC-CHOL-2025-03": Source(
        fields=("CHOLERA",),
        title="Cholera worldwide overview, monthly update as of 24 March 2025 (nouveaux cas du "
              "20 février au 17 mars 2025)",
        publisher="ECDC",
        date="2025-03-24",
        url="https://ecdc.europa.eu/en/all-topics-z/cholera/surveillance-and-disease-data/chole"
            "ra-monthly",
        label="ECDC, choléra dans le monde",
        covers=Cover(everywhere=True, note="pays ayant signalé des cas dans la période"),
    ),
    "OMS-AFRO-CHOL-2025-04": Source(
        fields=("CHOLERA",),
        title="Monthly Regional Cholera Bulletin: April 2025 (pays touchés en 2025 jusqu'au 27 "
              "avril)",
        publisher="OMS, bureau régional de l'Afrique",
        date="2025-04", date_note="données au 27 avril 2025",
        url="https://www.afro.who.int/pt/node/21470",
        label="OMS Afrique, bulletin choléra",
        covers=Cover(names=("AFRIQUE DU SUD", "ALGERIE", "ANGOLA", "BENIN", "BOTSWANA",
                            "BURKINA FASO", "BURUNDI", "CAMEROUN", "CAP-VERT", "COMORES",
                            "CONGO", "COTE D'IVOIRE", "ERYTHREE", "ESWATINI", "ETHIOPIE",
                            "GABON", "GAMBIE", "GHANA", "GUINEE", "GUINEE EQUATORIALE",
                            "GUINEE-BISSAU", "KENYA", "LESOTHO", "LIBERIA", "MADAGASCAR",
                            "MALAWI", "MALI", "MAURICE", "MAURITANIE", "MOZAMBIQUE", "NAMIBIE",
                            "NIGER", "NIGERIA", "OUGANDA", "REPUBLIQUE CENTRAFRICAINE",
                            "REPUBLIQUE DEMOCRATIQUE DU CONGO", "RWANDA",
                            "SAO TOME-ET-PRINCIPE", "SENEGAL", "SEYCHELLES", "SIERRA LEONE",
                            "SOUDAN DU SUD", "TANZANIE", "TCHAD", "TOGO", "ZAMBIE",
                            "ZIMBABWE"),
                     note="les États membres de la Région africaine de l'OMS"),
    ),
    "SPF-VIS-CHOL": Source(
        fields=("CHOLERA",),
        title="Choléra (site pour les professionnels : indications du vaccin)",
        publisher="Santé publique France, Vaccination Info Service (professionnels)",
        date="non datée", date_note="après mars 2024",
        url="https://professionnels.vaccination-info-service.fr/Maladies-et-leurs-vaccins/Chol"
            "era",
        label="Vaccination Info Service pro, fiche",
        covers=Cover(everywhere=True, note="règle française, pas de liste par pays"),
    ),
    # Malaria (malaria.md says what was read in each).
    "CDC-PALU-T3": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Malaria Information and Prophylaxis, by Country (version sans "
              "colonne de risque relatif, tafénoquine dans les recommandations), lettres E, G, "
              "I et V",
        publisher="Centers for Disease Control and Prevention (CDC)",
        date="non datée", date_note="postérieure à 2021",
        url="https://www.cdc.gov/malaria/travelers/country_table/e.html",
        label="CDC, paludisme par pays",
        covers=Cover(names=("ALLEMAGNE", "EGYPTE", "EQUATEUR", "ERYTHREE", "ESTONIE",
                          "ESWATINI", "GABON", "GALAPAGOS", "GAMBIE", "GEORGIE", "GHANA",
                          "GIBRALTAR", "GRECE", "GRENADE", "GROENLAND", "GUADELOUPE", "GUAM",
                          "GUATEMALA", "GUINEE EQUATORIALE", "ILE DE PAQUES", "INDE",
                          "INDONESIE", "IRAN", "ISLANDE", "SAINT-BARTHELEMY", "SAINT-MARTIN",
                          "SALVADOR", "VANUATU", "VENEZUELA", "VIETNAM"),
                     note="lignes lues des lettres E, G, I et V"),
    ),
    "CDC-PALU-T2": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Malaria Information and Prophylaxis, by Country (version avec "
              "risque relatif et tafénoquine « when available »), lettres L, P et E",
        publisher="Centers for Disease Control and Prevention (CDC)",
        date="non datée", date_note="postérieure à juillet 2018",
        url="https://www.cdc.gov/malaria/travelers/country_table/l.html",
        label="CDC, paludisme par pays",
        covers=Cover(names=("LAOS", "LESOTHO", "LETTONIE", "LIBAN", "LIBERIA", "LIBYE",
                          "LIECHTENSTEIN", "LITUANIE", "LUXEMBOURG", "PAKISTAN", "PALAOS",
                          "PANAMA", "PAPOUASIE-NOUVELLE-GUINEE", "PARAGUAY"),
                     note="lignes lues des lettres L, P et E"),
    ),
    "CDC-PALU-T1": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Malaria Information and Prophylaxis, by Country (ancienne "
              "présentation), lettres B, N, P, S et T",
        publisher="Centers for Disease Control and Prevention (CDC)",
        date="non datée", date_note="antérieure à 2018",
        url="http://www.cdc.gov/malaria/travelers/country_table/b.html",
        label="CDC, paludisme par pays",
        covers=Cover(names=("ARABIE SAOUDITE", "BAHAMAS", "BAHREIN", "BANGLADESH", "BARBADE",
                          "BELGIQUE", "BENIN", "BERMUDES", "BHOUTAN", "BIELORUSSIE",
                          "BONAIRE", "CURACAO", "ILES SALOMON", "NAMIBIE", "NAURU", "NEPAL",
                          "NICARAGUA", "NOUVELLE-CALEDONIE", "NOUVELLE-ZELANDE", "PAYS-BAS",
                          "PEROU", "SAINT-CHRISTOPHE-ET-NIEVES", "SAINT-MARIN",
                          "SAINT-PIERRE-ET-MIQUELON", "SAINT-VINCENT-ET-LES-GRENADINES",
                          "SAINTE-LUCIE", "SAMOA", "SAO TOME-ET-PRINCIPE", "SENEGAL",
                          "SERBIE", "SEYCHELLES", "SIERRA LEONE", "SINGAPOUR", "SINT MAARTEN",
                          "SLOVAQUIE", "SLOVENIE", "SOMALIE", "TAIWAN", "TANZANIE",
                          "THAILANDE", "TOGO", "TONGA", "TRINITE-ET-TOBAGO", "TUNISIE"),
                     note="lignes lues des lettres B, N, P, S et T"),
    ),
    "CDC-YB-2018-PALU": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="CDC Yellow Book 2018, Yellow Fever & Malaria Information, by "
              "Country (pages Brésil, Mali, Pérou, Somalie, Syrie)",
        publisher="Centers for Disease Control and Prevention (CDC), copie "
                  "relief.unboundmedicine.com",
        date="2018",
        url="https://relief.unboundmedicine.com/relief/view/cdc-yellow-book/204522/all/Brazil",
        label="CDC, Yellow Book 2018",
        covers=Cover(names=("BRESIL", "MALI", "PEROU", "SOMALIE", "SYRIE")),
    ),
    "CDC-PALU-ZA-2017": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Update: South Africa, Limpopo, and Northwest Provinces: No "
              "further cases in non-endemic areas",
        publisher="Centers for Disease Control and Prevention (CDC)",
        date="2017-07", date_note="mois donné par l'adresse",
        url="https://www.cdc.gov/malaria/new_info/2017/south_africa_july_2017.html",
        label="CDC, mise à jour paludisme",
        covers=Cover(names=("AFRIQUE DU SUD",)),
    ),
    "NDOH-ZA-PALU": Source(
        fields=("PALU_ZONES",),
        title="Where does malaria occur in and around South Africa?",
        publisher="Département de la Santé d'Afrique du Sud (site d'aide "
                  "vaccination.sacoronavirus.co.za)",
        date="non datée",
        url="https://vaccination.sacoronavirus.co.za/support/solutions/articles/10100050457"
            "3-where-does-malaria-occur-in-and-around-south-africa-",
        label="Santé Afrique du Sud, paludisme",
        covers=Cover(names=("AFRIQUE DU SUD",)),
    ),
    "NICD-ZA-2018": Source(
        fields=("PALU_ZONES",),
        title="Revised malaria risk map for South Africa (projet technique "
              "final, sous réserve d'approbation)",
        publisher="NICD-NHLS, Centre for Emerging Zoonotic and Parasitic "
                  "Diseases (copie docslib.org)",
        date="2018-09",
        url="https://docslib.org/doc/2783173/revised-malaria-risk-map-for-south-africa",
        label="NICD, carte du risque (projet)",
        covers=Cover(names=("AFRIQUE DU SUD",)),
    ),
    "OMS-CERT-2024": Source(
        fields=("PALU",),
        title="Egypt certified malaria-free, avec la liste complète des pays "
              "certifiés par l'OMS et leurs années",
        publisher="AFP via AllAfrica, d'après l'OMS",
        date="2024-10-21",
        url="https://allafrica.com/stories/202410210133.html",
        label="AFP, d'après l'OMS (certifiés)",
        covers=Cover(names=("ALGERIE", "ARGENTINE", "ARMENIE", "AUSTRALIE", "AZERBAIDJAN",
                          "BELIZE", "BOSNIE-HERZEGOVINE", "BRUNEI", "BULGARIE", "CAP-VERT",
                          "CEUTA", "CHINE", "CHYPRE", "CROATIE", "CUBA", "DOMINIQUE",
                          "EGYPTE", "EMIRATS ARABES UNIS", "ESPAGNE", "ETATS-UNIS", "GRENADE",
                          "HAWAI", "HONGRIE", "ITALIE", "JAMAIQUE", "JORDANIE",
                          "KIRGHIZISTAN", "LA REUNION", "MACEDOINE DU NORD", "MALDIVES",
                          "MAROC", "MAURICE", "MELILLA", "MONTENEGRO", "OUZBEKISTAN",
                          "PARAGUAY", "PAYS-BAS", "POLOGNE", "PORTUGAL", "ROUMANIE",
                          "SAINTE-LUCIE", "SALVADOR", "SERBIE", "SINGAPOUR", "SLOVAQUIE",
                          "SLOVENIE", "SRI LANKA", "SUEDE", "TRINITE-ET-TOBAGO",
                          "TURKMENISTAN"),
                     note="pays nommés dans la liste des pays "
                          "certifiés"),
    ),
    "OMS-CERT-TJ-AZ": Source(
        fields=("PALU",),
        title="WHO certifies Azerbaijan and Tajikistan as malaria-free",
        publisher="Raman Academy (actualité), d'après l'OMS",
        date="2023-03-29", date_note="date de la certification",
        url="https://ramanacademy.in/daily-current-affairs/the-world-health-organization-wh"
            "o-has-certified-azerbaijan-and-tajikistan-as-malaria-free/",
        label="Raman Academy, d'après l'OMS",
        covers=Cover(names=("AZERBAIDJAN", "TADJIKISTAN")),
    ),
    "OMS-CERT-GEORGIE": Source(
        fields=("PALU",),
        title="Georgia: Malaria-Free Certification 'A Huge Milestone Worth "
              "Marking'",
        publisher="ONU Info via Scoop (communiqué de l'OMS)",
        date="2025-01-23",
        url="https://www.scoop.co.nz/stories/WO2501/S00236/georgia-malaria-free-certificati"
            "on-a-huge-milestone-worth-marking.htm",
        label="ONU Info, d'après l'OMS",
        covers=Cover(names=("GEORGIE",)),
    ),
    "MLO-EUROPE-2025": Source(
        fields=("PALU",),
        title="Georgia declared malaria-free (citations de l'OMS sur la Région "
              "européenne)",
        publisher="MLO (Medical Laboratory Observer)",
        date="2025",
        url="https://www.mlo-online.com/disease/news/55263588/georgia-declared-malaria-free",
        label="MLO, d'après l'OMS",
        covers=Cover(names=("TURQUIE",)),
    ),
    "OMS-CERT-SURINAME": Source(
        fields=("PALU",),
        title="Suriname certified malaria-free by WHO",
        publisher="OPS/OMS, via AshTip et Devdiscourse",
        date="2025-06-30",
        url="https://www.devdiscourse.com/article/health/3487957-suriname-becomes-first-ama"
            "zon-nation-to-earn-who-malaria-free-certification",
        label="Devdiscourse, d'après l'OPS/OMS",
        covers=Cover(names=("SURINAME",)),
    ),
    "OMS-CERT-TIMOR": Source(
        fields=("PALU",),
        title="Timor-Leste achieves historic malaria-free status",
        publisher="News-Medical, d'après le communiqué de l'OMS",
        date="2025-07-24",
        url="https://www.news-medical.net/news/20250724/Timor-Leste-achieves-historic-malar"
            "ia-free-status.aspx",
        label="News-Medical, d'après l'OMS",
        covers=Cover(names=("TIMOR ORIENTAL",)),
    ),
    "CATMAT-2014": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Résumé des recommandations du CCMTMV sur la prévention du "
              "paludisme (tableau des pays à faible transmission, extrait)",
        publisher="Agence de la santé publique du Canada, RMTC 40-7",
        date="2014-04-03",
        url="https://www.canada.ca/fr/sante-publique/services/rapports-publications/releve-"
            "maladies-transmissibles-canada-rmtc/numero-mensuel/2014-40/rmtc-volume-40-7-3-"
            "avril-2014/rmtc-volume-40-7-3-avril-2014-1.html",
        label="ASPC, CCMTMV (RMTC 2014)",
        covers=Cover(names=("MEXIQUE", "REPUBLIQUE DOMINICAINE")),
    ),
    "MALARIASITE-AFR": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Malaria in Africa: Risk, Resistance and Prophylaxis (début du "
              "tableau africain, Algérie à Congo)",
        publisher="malariasite.com (compilation tierce)",
        date="non datée",
        url="https://malariasite.com/malaria-risk",
        label="malariasite.com, compilation",
        covers=Cover(names=("ANGOLA", "BENIN", "BOTSWANA", "BURKINA FASO", "BURUNDI",
                          "CAMEROUN", "COMORES", "CONGO", "REPUBLIQUE CENTRAFRICAINE", "TCHAD")),
    ),
    "FFT-NIGERIA-2012": Source(
        fields=("PALU",),
        title="Malaria in Nigeria (actualité)",
        publisher="Fit for Travel, NHS Scotland",
        date="2012-05-03",
        url="https://fitfortravel.nhs.uk/news/newsdetail.aspx?id=18767",
        label="Fit for Travel (NHS Scotland)",
        covers=Cover(names=("NIGERIA",)),
    ),
    "FFT-ZIMBABWE-2013": Source(
        fields=("PALU", "PALU_ZONES"),
        title="Malaria in Zimbabwe (actualité)",
        publisher="Fit for Travel, NHS Scotland",
        date="2013-01-28",
        url="https://fitfortravel.scot.nhs.uk/news/newsdetail.aspx?id=18910",
        label="Fit for Travel (NHS Scotland)",
        covers=Cover(names=("ZIMBABWE",)),
    ),
    "MEDSCAPE-NIGERIA-2021": Source(
        fields=("PALU", "PALU_MEDIC"),
        title="A Man With Fever, Fatigue, and a Trip to Nigeria (Dean M. Sayre)",
        publisher="Medscape",
        date="2021-03-04",
        url="https://www.medscape.com/viewarticle/946721_5",
        label="Medscape, cas clinique",
        covers=Cover(names=("NIGERIA",)),
    ),
    "CDC-HAITI-SEISME": Source(
        fields=("PALU", "PALU_MEDIC"),
        title="Malaria in post-earthquake Haiti: CDC's recommendations for "
              "prevention and treatment",
        publisher="Centers for Disease Control and Prevention (CDC Stacks)",
        date="non datée", date_note="postérieure au séisme de janvier 2010",
        url="https://stacks.cdc.gov/view/cdc/27949",
        label="CDC, Haïti après le séisme",
        covers=Cover(names=("HAITI",)),
    ),
    "TRAVELDOCTOR-AMN": Source(
        fields=("PALU",),
        title="Tableau « North America » (Amérique du Nord et Caraïbes : "
              "paludisme, schéma, vaccins), extrait",
        publisher="Traveldoctor (clinique britannique du voyage)",
        date="non datée",
        url="http://traveldoctor.co.uk/namerica.htm",
        label="Traveldoctor, tableau régional",
        covers=Cover(names=("ANGUILLA", "ANTIGUA-ET-BARBUDA", "ARUBA", "CANADA", "ILES CAIMANS")),
    ),
    "FFT-OUGANDA-2019": Source(
        fields=("PALU", "PALU_ZONES"),
        title="Malaria in Uganda (actualité)",
        publisher="Fit for Travel, Public Health Scotland",
        date="2019-08-14",
        url="https://www.fitfortravel.nhs.uk/news/newsdetail.aspx?id=23560",
        label="Fit for Travel (NHS Scotland)",
        covers=Cover(names=("OUGANDA",)),
    ),
    "FFT-RDC-2025": Source(
        fields=("PALU",),
        title="Democratic Republic of the Congo: respiratory infections "
              "complicated by malaria (actualité)",
        publisher="Fit for Travel, Public Health Scotland",
        date="2025-01-07",
        url="https://fitfortravel.scot.nhs.uk/news/newsdetail.aspx?id=24813",
        label="Fit for Travel (NHS Scotland)",
        covers=Cover(names=("REPUBLIQUE DEMOCRATIQUE DU CONGO",)),
    ),
    "TRAVAX-MALAISIE-2014": Source(
        fields=("PALU", "PALU_ZONES"),
        title="Malaria in Malaysia (actualité)",
        publisher="TRAVAX, NHS Scotland",
        date="2014-11-11",
        url="https://travax.nhs.uk/outbreaks-index/outbreakitem?newsid=20620",
        label="TRAVAX (NHS Scotland)",
        covers=Cover(names=("MALAISIE",)),
    ),
    "CDC-YB-KENYA-2006": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Chapter 5 - Yellow Fever Vaccine Requirements and Information on "
              "Malaria Risk and Prophylaxis, by Country, ligne Kenya (recopiée dans une "
              "réponse de forum)",
        publisher="CDC, copie fedest.com de Yahoo Questions/Réponses",
        date="2006-08-10", date_note="date de la réponse, texte des CDC antérieur",
        url="https://fedest.com/question/20060809223903AA1s7UV",
        label="CDC, copie de forum (2006)",
        covers=Cover(names=("KENYA",)),
    ),
    "CNHDE-ETHIOPIE-2007": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Chemoprophylaxis (programme paludisme)",
        publisher="Center for National Health Development in Ethiopia (Earth "
                  "Institute, université Columbia)",
        date="2007-10-28", date_note="« Last updated »",
        url="http://cnhde.ei.columbia.edu/programs/malaria/chemoprophylaxis.html",
        label="CNHDE (Éthiopie)",
        covers=Cover(names=("ETHIOPIE",)),
    ),
    "CSVBD-HK-2010": Source(
        fields=("PALU",),
        title="Global Malaria Risk Summary September 2010 (introduction)",
        publisher="Scientific Committee on Vector-borne Diseases, Centre for "
                  "Health Protection, Hong Kong (copie documents.pub)",
        date="2010-09", date_note="date du titre",
        url="https://documents.pub/document/global-malaria-risk-summary-september-2010-intr"
            "oduction-cases-of-p-vivaxa.html",
        label="CHP Hong Kong, comité scientifique",
        covers=Cover(names=("HONG KONG",)),
    ),
    "MVP-OMS-LISTE-2018": Source(
        fields=("PALU",),
        title="Thinking of travelling? (liste des pays à risque de paludisme "
              "d'après International Travel and Health de l'OMS)",
        publisher="Malaria Vaccine Project (blog), d'après l'OMS",
        date="2018-01-29",
        url="https://malariavaccineproject.com/2018/01/29/thinking-of-travelling/",
        label="Liste d'après l'OMS (2018)",
        covers=Cover(everywhere=True,
                     note="liste des pays à risque : un pays qu'elle "
                          "ne nomme pas est sans risque selon elle ; ni niveau ni zones"),
    ),
    "OMS-ITH-2017-CH7": Source(
        fields=("PALU_MEDIC",),
        title="International travel and health, chapitre 7 Paludisme, tableau "
              "7.1 (types de prévention A à D et médicaments de chacun)",
        publisher="Organisation mondiale de la santé (copie ininet.org)",
        date="2017", date_note="édition 2017",
        url="http://ininet.org/pars_docs/refs/57/56958/ininet.org/pdfview/microsoft-word-it"
            "h2017ch7-final-epub-accept-all-changes-docx.html?page=16",
        label="OMS, règle des médicaments",
        covers=Cover(everywhere=True,
                     note="règle par type de risque, sans le type de "
                          "chaque pays"),
    ),
    "SAFETRAVEL-MG-2019": Source(
        fields=("PALU",),
        title="Destinations : Madagascar, paludisme",
        publisher="Safetravel (Comité d'experts suisse en médecine des "
                  "voyages)",
        date="2019-02-22", date_note="dernière mise à jour du site",
        url="http://www.safetravel.ch/safetravel2/servlet/ch.ofac.wv.wv202j.pages.Wv202Dest"
            "inationsCtrl?action=showPays&ref=MG",
        label="Safetravel (experts suisses)",
        covers=Cover(names=("MADAGASCAR",)),
    ),
    "SAFETRAVEL-MZ-2019": Source(
        fields=("PALU",),
        title="Destinations : Mozambique, paludisme",
        publisher="Safetravel (Comité d'experts suisse en médecine des "
                  "voyages)",
        date="2019-04-19", date_note="dernière mise à jour du site",
        url="http://www.safetravel.ch/safetravel2/servlet/ch.ofac.wv.wv202j.pages.Wv202Dest"
            "inationsCtrl?action=showPays&ref=MZ",
        label="Safetravel (experts suisses)",
        covers=Cover(names=("MOZAMBIQUE",)),
    ),
    "AMBAFRANCE-CI-2020": Source(
        fields=("PALU",),
        title="Attention au paludisme !",
        publisher="Ambassade de France en Côte d'Ivoire",
        date="2020-02-10",
        url="https://ci.ambafrance.org/Attention-au-paludisme",
        label="Ambassade de France, Côte d'Ivoire",
        covers=Cover(names=("COTE D'IVOIRE",)),
    ),
    "FFT-GUYANES-2017": Source(
        fields=("PALU", "PALU_ZONES"),
        title="Changes to Guyana, French Guiana and Suriname Malaria Advice "
              "(actualité)",
        publisher="Fit for Travel, NHS Scotland",
        date="2017-06-29",
        url="https://fitfortravel.scot.nhs.uk/news/newsdetail.aspx?id=22213",
        label="Fit for Travel (NHS Scotland)",
        covers=Cover(names=("GUYANA", "GUYANE FRANCAISE")),
    ),
    "HAS-CT-PALU-2008": Source(
        fields=("PALU_ZONES",),
        title="Commission de la transparence, avis sur la prise en charge de la "
              "chimioprophylaxie du paludisme en Guyane et à Mayotte (note de synthèse, début)",
        publisher="Haute Autorité de santé (copie fdocuments.fr)",
        date="2008-03-19",
        url="https://fdocuments.fr/document/paludisme-saisine-note-de-synthese-avis-2-le-ri"
            "sque-de-contracter-un-paludisme.html",
        label="HAS, Commission de la transparence",
        covers=Cover(names=("GUYANE FRANCAISE",)),
    ),
    "TRAVAX-BOLIVIE-2017": Source(
        fields=("PALU", "PALU_ZONES"),
        title="Changes to the Bolivia Malaria Map and Advice (actualité)",
        publisher="TRAVAX, Health Protection Scotland",
        date="2017-08-01",
        url="http://www.travax.nhs.uk/news/news-record-page.aspx?id=22277",
        label="TRAVAX (NHS Scotland)",
        covers=Cover(names=("BOLIVIE",)),
    ),
    "MALARIACOM-BIRMANIE-2012": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Malaria in Myanmar (Burma) (question-réponse citant les conseils "
              "des CDC)",
        publisher="Malaria.com",
        date="2012-06-07",
        url="https://www.malaria.com/questions/malaria-in-myanmar",
        label="Malaria.com, d'après les CDC",
        covers=Cover(names=("BIRMANIE",)),
    ),
    "CRISIS24-COLOMBIE-2024": Source(
        fields=("PALU", "PALU_ZONES"),
        title="Colombia: Elevated malaria activity reported in multiple areas in "
              "April",
        publisher="Crisis24 (GardaWorld)",
        date="2024-04-22",
        url="https://crisis24.garda.com/alerts/2024/04/colombia-elevated-malaria-activity-r"
            "eported-in-multiple-areas-in-april",
        label="Crisis24, alerte santé",
        covers=Cover(names=("COLOMBIE",)),
    ),
    "JOONGANG-KDCA-2025": Source(
        fields=("PALU", "PALU_ZONES"),
        title="KDCA issues nationwide malaria alert after first carrier mosquito "
              "discovered",
        publisher="Korea JoongAng Daily, d'après l'agence coréenne KDCA",
        date="2025-08-19",
        url="https://koreajoongangdaily.joins.com/news/2025-08-19/national/socialAffairs/KD"
            "CA-issues-nationwide-malaria-alert-after-first-carrier-mosquito-discovered/237"
            "8915",
        label="JoongAng Daily, d'après la KDCA",
        covers=Cover(names=("COREE DU SUD",)),
    ),
    "AJTMH-AFGHANISTAN-2016": Source(
        fields=("PALU_ZONES",),
        title="Epidemiology and Control of Plasmodium vivax in Afghanistan (T. "
              "Leslie, S. Nahzat, W. Sediqi), doi 10.4269/ajtmh.16-0172",
        publisher="American Journal of Tropical Medicine and Hygiene",
        date="2016",
        url="https://pmc.ncbi.nlm.nih.gov/articles/PMC5201225",
        label="Am J Trop Med Hyg, revue",
        covers=Cover(names=("AFGHANISTAN",)),
    ),
    "UNDERCURRENT-ROATAN-2008": Source(
        fields=("PALU", "PALU_ZONES", "PALU_MEDIC"),
        title="Malaria on Roatan (« Doc Vikingo », conseils des CDC repris)",
        publisher="Undercurrent (lettre de plongée)",
        date="2008-08",
        url="http://undercurrent.org/UCnow/dive_magazine/2008/MalariaOnRoatan200808.html",
        label="Undercurrent, d'après les CDC",
        covers=Cover(names=("HONDURAS",)),
    ),
    "CDC-PALU-CR-2018": Source(
        fields=("PALU", "PALU_ZONES"),
        title="Update: Malaria Outbreak Resolved in Costa Rica",
        publisher="Centers for Disease Control and Prevention (CDC, archive)",
        date="2018", date_note="année donnée par l'adresse",
        url="https://archive.cdc.gov/www_cdc_gov/malaria/new_info/2018/Costa_Rica_2018.html",
        label="CDC, mise à jour paludisme",
        covers=Cover(names=("COSTA RICA",)),
    ),
}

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
     "cette date). Non lues : les mises à jour de l'ECDC de janvier-février 2025, de mi-mars à "
     "avril 2025, de décembre 2025 et de février à décembre 2026, la liste des pays de la "
     "page des CDC sur la transmission active. Une épidémie commencée après janvier 2026 "
     "n'est pas dans la table."),
    ("Paludisme", "certifications de l'OMS jusqu'au 24 juillet 2025 (Timor oriental) ; pour les "
     "pays impaludés, textes de 2006 à 2025, surtout la table des CDC par pays (versions non "
     "datées) et le Yellow Book 2018. Non lus : le tableau du paludisme des recommandations "
     "sanitaires aux voyageurs 2024 et 2025 (HCSP, BEH), les pages par pays du Yellow Book 2026, "
     "les lettres A, C, D, H, J, K, M, O, R, U, Y et Z de la table des CDC, la liste par pays de "
     "l'OMS. Les valeurs sans source propre au pays sont à confirmer (voir malaria.md)."),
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


# One line per destination: "NAME|codes", the codes in column order
# FIEVREJ DTPOLIO HVA HVB TYPHIM RAGE MENINGOAC ENCEPHALJ, as defined above.
# A "*" after a code marks a value that could not be confirmed from a source read
# (the rule of its region or an older value was kept): GUESSED below says why, and
# the row's NOTE says so, starting with "À confirmer".
ROWS = """

# Africa
AFRIQUE DU SUD|P A R R L R N N
ALGERIE|P D R R R R N N
ANGOLA|O B R R R R N N
BENIN|O B R R R R S N
BOTSWANA|P A R R R R N N
BURKINA FASO|O B R R R R S N
BURUNDI|O A R R R R S N
CAMEROUN|O D R R R R S N
CAP-VERT|P A R R L N* N N
COMORES|P* A R R R R N N
CONGO|O A R R R R N N
COTE D'IVOIRE|O B R R R R S N
DJIBOUTI|P D R R R R N N
EGYPTE|P A R R R R N N
ERYTHREE|C A R R R R S N
ESWATINI|P A R R R R N N
ETHIOPIE|R B R R R R S N
GABON|O A R R R R N N
GAMBIE|R A R R R R S N
GHANA|O B R R R R S N
GUINEE|O* D R R R R S N
GUINEE EQUATORIALE|R A R R R R N N
GUINEE-BISSAU|O A R R R R S N
KENYA|R A R R R R S N
LA REUNION|P A R S N N* N N
LESOTHO|N A R R R R N N
LIBERIA|O A R R R R N N
LIBYE|N A R R R R N N
MADAGASCAR|P A R R R R N N
MALAWI|P A R R R R N N
MALI|O A R R R R S N
MAROC|N A R R R R N N
MAURICE|P A R R L N N N
MAURITANIE|Z A R R R R S N
MAYOTTE|P A R R L N* N N
MOZAMBIQUE|P A R R R R N N
NAMIBIE|P B R R R R N N
NIGER|O B R R R R S N
NIGERIA|O* B R R R R S N
OUGANDA|O A R R R R S N
REPUBLIQUE CENTRAFRICAINE|O B R R R R S N
REPUBLIQUE DEMOCRATIQUE DU CONGO|O D R R R R S N
RWANDA|C A R R R R S N
SAO TOME-ET-PRINCIPE|C A R R R R N N
SENEGAL|R B R R R R S N
SEYCHELLES|P A R R L N* N N
SIERRA LEONE|O A R R R R N N
SOMALIE|C B R R R R N N
SOUDAN|Z B R R R R S N
SOUDAN DU SUD|R B R R R R S N
TANZANIE|C B R R R R S N
TCHAD|R D R R R R S N
TOGO|O A R R R R S N
TUNISIE|P* A R R R R N N
ZAMBIE|C A R R R R N N
ZIMBABWE|P B R R R R N N

# Europe
ALBANIE|P A R R N R N N
ALLEMAGNE|N B N S N E N N
ANDORRE|N A N S N E N N
AUTRICHE|N A R S N E N N
BELGIQUE|N A N S N E N N
BIELORUSSIE|N A R R N R N N
BOSNIE-HERZEGOVINE|N A R R N R N N
BULGARIE|N A R R N E N N
CHYPRE|N A N S N E N N
CROATIE|N A R S N E N N
DANEMARK|N A N S N E N N
ESPAGNE|N B N S N E N N
ESTONIE|N A R S N E N N
FINLANDE|N B N S N E N N
FRANCE|N A N S N E N N
GIBRALTAR|N A N S N E N N
GRECE|N A N S N E N N
GROENLAND|N A R R N R N N
HONGRIE|N A R S N E N N
ILES FEROE|N A N S N N* N N
IRLANDE|N A N S N E N N
ISLANDE|N A N S N N N N
ITALIE|N A N S N E N N
KOSOVO|N A R R N E N N
LETTONIE|N A R S N E N N
LIECHTENSTEIN|N A N S N E N N
LITUANIE|N A R S N R N N
LUXEMBOURG|N A N S N E N N
MACEDOINE DU NORD|N A R R N E N N
MALTE|P A N S N E N N
MOLDAVIE|N A R R N R N N
MONACO|N A N S N E N N
MONTENEGRO|N A R R N R N N
NORVEGE|N A N S N E N N
PAYS-BAS|N A N S N E N N
POLOGNE|N B R S N E N N
PORTUGAL|N A N S N E N N
REPUBLIQUE TCHEQUE|N A R S N E N N
ROUMANIE|N A R R N R N N
ROYAUME-UNI|N B N S N E N N
RUSSIE|N A R R N R N L
SAINT-MARIN|N A N S N E N N
SERBIE|N A R R N R N N
SLOVAQUIE|N A R S N E N N
SLOVENIE|N A R S N E N N
SUEDE|N A N S N E N N
SUISSE|N A N S N E N N
UKRAINE|N A R R N R N N
VATICAN|N A N S N E N N

# Turkey, Caucasus, Middle East
ARABIE SAOUDITE|P A R R L R P N
ARMENIE|N A R R L R N N
AZERBAIDJAN|N A R R L R N N
BAHREIN|P A R R L E N N
EMIRATS ARABES UNIS|N A R R L R N N
GEORGIE|N A R R L R N N
IRAK|N A R R R R N N
IRAN|P A R R L R N N
ISRAEL|N D R S N R N N
JORDANIE|N A R R L R N N
KOWEIT|N A R R L R N N
LIBAN|P* A R R L R N N
OMAN|P A R R L R N N
PALESTINE|N D R R L R* N N
QATAR|P A R R L R N N
SYRIE|P A R R R R N N
TURQUIE|N A R R L R N N
YEMEN|P B R R R R N N

# Central and South Asia
AFGHANISTAN|P D R R R R N N
BANGLADESH|P A R R R R N Z
BHOUTAN|P A R R R R N Z
INDE|P A R R R R N Z
KAZAKHSTAN|P* A R R L R N N
KIRGHIZISTAN|N A R R R R N N
MALDIVES|P A R R L N* N N
NEPAL|P A R R R R N Z
OUZBEKISTAN|N A R R R R N N
PAKISTAN|P D R R R R N L
SRI LANKA|P A R R R R N Z
TADJIKISTAN|P* A R R R R N N
TURKMENISTAN|P* A R R R R N N

# East and South-East Asia
BIRMANIE|P A R R R R N Z
BRUNEI|P A R R L E N Z
CAMBODGE|P A R R R R N Z
CHINE|P A R R R R N Z
COREE DU NORD|P* A R R R R N Z
COREE DU SUD|N A R R N E N L
HONG KONG|N A R R N N N L
INDONESIE|P A R R R R N Z
JAPON|N A N S N N N L
LAOS|N B R R R R N Z
MACAO|N A R R N N* N L*
MALAISIE|P A R R R R N Z
MONGOLIE|N A R R L R N N
PHILIPPINES|P* A R R R R N Z
SINGAPOUR|P A R R N N N L
TAIWAN|P* A R R N E N Z
THAILANDE|P A R R R R N Z
TIMOR ORIENTAL|P A R R R R N Z
VIETNAM|P A R R R R N Z

# North and Central America, Caribbean
ANGUILLA|P A R S N N* N N
ANTIGUA-ET-BARBUDA|P A R S L N* N N
ARUBA|P* A R S N N* N N
BAHAMAS|P A R S L N* N N
BARBADE|P A R S L N* N N
BELIZE|N A R S R R N N
BERMUDES|N A R S N N* N N
BONAIRE|P* A R S N N* N N
CANADA|N A N S N E N N
COSTA RICA|P A R S L R N N
CUBA|P A R S R R N N
CURACAO|P* A R S N N* N N
DOMINIQUE|P A R S L N* N N
ETATS-UNIS|N A N S N E N N
GRENADE|P A R S L E N N
GUADELOUPE|P A R S N N* N N
GUATEMALA|P A R S R R N N
HAITI|P A R R R R N N
HONDURAS|P A R S R R N N
ILES CAIMANS|P* A R S N N* N N
ILES VIERGES AMERICAINES|N A R S N N* N N
ILES VIERGES BRITANNIQUES|P* A R S N N* N N
JAMAIQUE|P A R S R N* N N
MARTINIQUE|P A R S N N* N N
MEXIQUE|N A R S R R N N
MONTSERRAT|P A R S L N* N N
NICARAGUA|P A R S R R N N
PANAMA|Z A R S R E N N
PORTO RICO|N A R S N E N N
REPUBLIQUE DOMINICAINE|P* A R R R R N N
SAINT-BARTHELEMY|P* A R S N N* N N
SAINT-CHRISTOPHE-ET-NIEVES|P A R S L N* N N
SAINT-MARTIN|P* A R S N N* N N
SAINT-PIERRE-ET-MIQUELON|N A N S N N* N N
SAINT-VINCENT-ET-LES-GRENADINES|P A R S L N* N N
SAINTE-LUCIE|P A R S L N* N N
SALVADOR|P A R S R R N N
SINT MAARTEN|P* A R S N N* N N
TRINITE-ET-TOBAGO|Z A R S L E N N
TURKS-ET-CAICOS|P* A R S N N* N N

# South America
ARGENTINE|Z A R S L R N N
BOLIVIE|Z A R R R R N N
BRESIL|R A R R R R N N
CHILI|N A R S L E N N
COLOMBIE|R A R R R R N N
EQUATEUR|Z A R R R R N N
GUYANA|R A R R R R N N
GUYANE FRANCAISE|O A R R L R N N
PARAGUAY|R A R S R E N N
PEROU|Z A R R R R N N
SURINAME|R* A R R R R N N
URUGUAY|P A R S L E N N
VENEZUELA|R A R R R R N N

# Oceania
AUSTRALIE|P A N S N E N L
FIDJI|P A R R R N N N
GUAM|N A R R N N N L*
ILES COOK|P* A R R L N* N N
ILES MARIANNES DU NORD|N A R R N N* N L*
ILES MARSHALL|N A R R L E N N
ILES SALOMON|P A R R R E N N
KIRIBATI|P* A R R R E N N
MICRONESIE|N A R R L E N N
NAURU|P A R R L E N N
NIUE|P A R R L E N N
NOUVELLE-CALEDONIE|P A R R N N N N
NOUVELLE-ZELANDE|N A N S N N N N
PALAOS|N A R R L N N N
PAPOUASIE-NOUVELLE-GUINEE|P B R R R E N L
POLYNESIE FRANCAISE|P A R R N N N N
SAMOA|P A R R R N* N N
SAMOA AMERICAINES|N A R R L E N N
TONGA|P* A R R L E N N
TUVALU|P A R R L E N N
VANUATU|P A R R R E N N
WALLIS-ET-FUTUNA|P* A R R L N* N N

# Places whose advice differs from their country's row
CEUTA|N B N S N R N N
GALAPAGOS|P A R R R R* N N
HAWAI|N A N S N N N N
ILE DE PAQUES|P* A R S L E N N
MELILLA|N B N S N R N N
"""

# Why each "*" value could not be confirmed, by column (the usual reason) and
# by (row, column) where the reason is the row's own. The note says it.
GUESS_REASONS = {
    "FIEVREJ": "exigence d'entrée non trouvée dans les sources lues, règle prudente de la "
               "région appliquée",
    "RAGE": "absent de la liste des CDC des pays à haut risque de rage canine, mais absent aussi "
            "des listes de territoires indemnes lues",
    "ENCEPHALJ": "cas sporadiques signalés autrefois, territoire absent de la liste 2022 de "
                 "Santé publique France",
}
ROW_GUESS_REASONS = {
    ("KAZAKHSTAN", "FIEVREJ"): "Santé publique France (2023) cite un pays en « K » qui n'exige "
                               "plus le certificat, nom coupé dans la copie lue (Kazakhstan ou "
                               "Kiribati)",
    ("KIRIBATI", "FIEVREJ"): "Santé publique France (2023) cite un pays en « K » qui n'exige "
                             "plus le certificat, nom coupé dans la copie lue (Kazakhstan ou "
                             "Kiribati)",
    ("ARUBA", "FIEVREJ"): "exigence lue seulement dans l'annexe française, sous le nom ancien "
                          "d'« Antilles néerlandaises »",
    ("BONAIRE", "FIEVREJ"): "exigence lue seulement dans l'annexe française, sous le nom ancien "
                            "d'« Antilles néerlandaises »",
    ("CURACAO", "FIEVREJ"): "exigence lue seulement dans l'annexe française, sous le nom ancien "
                            "d'« Antilles néerlandaises »",
    ("SINT MAARTEN", "FIEVREJ"): "exigence lue seulement dans l'annexe française, sous le nom "
                                 "ancien d'« Antilles néerlandaises »",
    ("ILES COOK", "FIEVREJ"): "les sources lues se contredisent et aucune n'est officielle",
    ("ILE DE PAQUES", "FIEVREJ"): "MesVaccins.net cite l'Île de Pâques parmi les exigences "
                                  "notifiées à l'OMS, détail non lu",
    ("CAP-VERT", "RAGE"): "absent de la liste des CDC, archipel probablement indemne, absent "
                          "aussi des listes de territoires indemnes lues (« Séjour à risque » "
                          "retiré : il dirait la rage présente chez les chiens)",
    ("GUINEE", "FIEVREJ"): "certificat exigé à l'arrivée selon le ministère guinéen du Tourisme "
                           "(non daté), pays absent de la liste OMS 2017 des pays l'exigeant de "
                           "tous les voyageurs : les sources se contredisent",
    ("NIGERIA", "FIEVREJ"): "exigé de tous depuis 2019 (Fleet Street Clinic) et à l'entrée en "
                            "2021 (Vax-Before-Travel), mais la liste OMS de 2021 a changé "
                            "l'exigence du Nigeria entre tous les voyageurs et ceux venant d'un "
                            "pays à risque, dans un sens non lu (NaTHNaC)",
    ("PHILIPPINES", "FIEVREJ"): "exigence retirée selon la liste OMS de 2021 (NaTHNaC), "
                                "« Si provenance » tiré de Santé publique France (2023) sans "
                                "texte lu pour ce pays : les sources se contredisent",
    ("SURINAME", "FIEVREJ"): "certificat exigé de tous selon la liste OMS 2017, des seuls "
                             "voyageurs venant d'un pays à risque selon le consulat du Suriname "
                             "(non daté) : « Obligatoire » n'est pas gardé sans source actuelle "
                             "qui l'exige de tous, pays à risque selon l'OMS",
    ("PALESTINE", "RAGE"): "absent de la liste des CDC, règle de la région gardée",
    ("GALAPAGOS", "RAGE"): "valeur de l'Équateur, situation propre aux îles non trouvée",
}

# Per row: sources beyond those of its values, and a note. Notes are plain
# Windows-1252 text without ";" or "\" (the CSV separator and escape).
_CDC_DOG = "Rage : sur la liste des CDC des pays à haut risque de rage canine."
_UKHSA = ("Rage : pays à haut risque selon l'UKHSA (tous animaux), absent de la liste des CDC "
          "(rage canine). Valeur la plus protectrice retenue.")
_PHE = ("Rage : pays à haut risque selon Public Health England (2018), absent de la liste des "
        "CDC. Valeur la plus protectrice retenue, liste britannique actuelle non lue pour ce pays.")
_BATS = "Rage : rage des chauves-souris seulement (NaTHNaC 2018)."
_VHA = "Hépatite A : épidémie en 2025 (ECDC), vaccination conseillée."
_FJ_DROPPED = "Fièvre jaune : certificat plus exigé depuis 2023 (Santé publique France)."
_POLIO_ONE = ("Poliomyélite : cité par une seule des deux reprises lues de l'avis des CDC de "
              "mars 2026. Valeur la plus protectrice retenue.")
ROW_INFO = {
    # Yellow fever: certificate of all travellers
    "ANGOLA": (["OMS-FJ-2017", "SPF-ANNEXE1"], ""),
    "BENIN": (["MESVACCINS-2020", "SPF-ANNEXE1"], ""),
    "BURKINA FASO": (["MESVACCINS-2020", "SPF-ANNEXE1"], ""),
    "BURUNDI": (["MESVACCINS-2020", "OMS-FJ-2017", "SPF-ANNEXE1"], ""),
    "CAMEROUN": (["SPF-ANNEXE1"], ""),
    "CONGO": (["OMS-FJ-2017", "SPF-ANNEXE1"], ""),
    "COTE D'IVOIRE": (["OMS-FJ-2017", "SPF-ANNEXE1"], ""),
    "GABON": (["OMS-FJ-2017"], ""),
    "GHANA": (["OMS-FJ-2017", "HT-POLIO-2026"], ""),
    "GUINEE-BISSAU": (["OMS-FJ-2017"], ""),
    "LIBERIA": (["OMS-FJ-2017"], ""),
    "NIGER": (["OMS-FJ-2017"], ""),
    "REPUBLIQUE CENTRAFRICAINE": (["OMS-FJ-2017"], ""),
    "REPUBLIQUE DEMOCRATIQUE DU CONGO": (["OMS-FJ-2017"], ""),
    "SIERRA LEONE": (["OMS-FJ-2017"], ""),
    "TOGO": (["OMS-FJ-2017"], ""),
    "GUYANE FRANCAISE": (["OMS-FJ-2017", "UKHSA-RAGE-2025"],
                         "Rage : à haut risque selon l'UKHSA, territoire absent de la liste des "
                         "CDC."),
    "MALI": (["OMS-FJ-2017", "CDC-YB-2018"],
             "Fièvre jaune : certificat exigé dès 1 an, vaccination non recommandée pour un "
             "séjour limité au Sahara."),
    "GUINEE": (["GN-TOURISME", "OMS-FJ-2017"], ""),
    "GUINEE EQUATORIALE": (["PHARMAWISE", "OMS-FJ-2017"],
                           "Fièvre jaune : pays à risque (OMS), certificat exigé des voyageurs "
                           "venant d'un pays à risque selon une source secondaire non datée, pays "
                           "absent de la liste OMS 2017 des pays l'exigeant de tous."),
    "SOUDAN DU SUD": (["OMS-FJ-2017"],
                      "Fièvre jaune : pays à risque (OMS), absent de la liste OMS 2017 des pays "
                      "exigeant le certificat de tous les voyageurs, exigence actuelle non lue. "
                      "Se munir du certificat."),
    "SURINAME": (["SR-CONSULAT", "OMS-FJ-2017"], ""),
    "NIGERIA": (["FSC-NIGERIA-2019", "VBT-NIGERIA-2021", "DIGWATCH-NIGERIA", "NATHNAC-FJ-2021"],
                "Fièvre jaune : carte électronique contrôlée à l'entrée et à la sortie."),
    "OUGANDA": (["AP-OUGANDA-2024"],
                "Fièvre jaune : certificat exigé à l'entrée et à la sortie du pays depuis 2024."),
    "TCHAD": (["MESVACCINS-2020"],
              "Fièvre jaune : depuis 2020, certificat exigé des seuls voyageurs venant d'un pays "
              "à risque. Vaccination recommandée."),
    # Yellow fever: requirement dropped, added or read in a source of its own
    "LESOTHO": (["MESVACCINS-2020"], "Fièvre jaune : certificat plus exigé depuis 2020."),
    "KIRGHIZISTAN": (["MESVACCINS-2020"], "Fièvre jaune : certificat plus exigé depuis 2020."),
    "LAOS": (["MESVACCINS-2020", "CDC-POLIO-2026"],
             "Fièvre jaune : certificat plus exigé depuis 2020. " + _POLIO_ONE),
    "BELIZE": (["SPF-2023"], _FJ_DROPPED + " " + _CDC_DOG),
    "IRAK": (["SPF-2023"], _FJ_DROPPED),
    "JORDANIE": (["SPF-2023"], _FJ_DROPPED),
    "DJIBOUTI": (["SPF-2023"], ""),
    "PHILIPPINES": (["SPF-2023", "NATHNAC-FJ-2021"], ""),
    "LIBYE": (["NATHNAC-FJ-2021"], "Fièvre jaune : certificat plus exigé depuis 2021 (liste OMS)."),
    "URUGUAY": (["NATHNAC-FJ-2021"],
                "Fièvre jaune : certificat exigé des voyageurs venant d'un pays à risque depuis "
                "2021 (liste OMS)."),
    "QATAR": (["SPF-2023"], _CDC_DOG),
    "NEPAL": (["AMB-NEPAL-FJ"], ""),
    "MAYOTTE": (["MESVACCINS-FJ"], ""),
    "MALTE": (["MESVACCINS-FJ"], ""),
    "MAURICE": (["MESVACCINS-FJ"], ""),
    "SEYCHELLES": (["MESVACCINS-FJ"], ""),
    "ILES COOK": (["VDM-COOK", "MDV-COOK"],
                  "Fièvre jaune : aucun vaccin obligatoire selon Voyageurs du Monde, certificat "
                  "possible après un séjour en pays à risque selon Monde du Voyage. Valeur la "
                  "plus protectrice retenue."),
    "TONGA": (["NATHNAC-2018"], _BATS),
    "ARABIE SAOUDITE": (["MSA-HAJJ-2020"],
                        "Pèlerinage (Hajj, Omra) : certificat ACWY exigé. Certificat de fièvre "
                        "jaune exigé des voyageurs venant d'un pays à risque."),
    # Rabies
    "EMIRATS ARABES UNIS": ([], _CDC_DOG),
    "KOWEIT": ([], _CDC_DOG),
    "ALBANIE": (["UKHSA-RAGE-2025"], _UKHSA),
    "ARGENTINE": (["UKHSA-RAGE-2025"], _UKHSA + " Fièvre jaune : nord-est (Misiones, chutes "
                  "d'Iguazú) seulement."),
    "BOSNIE-HERZEGOVINE": (["UKHSA-RAGE-2025"], _UKHSA),
    "COSTA RICA": (["UKHSA-RAGE-2025", "DAILY8-RAGE-2025"], _UKHSA),
    "ISRAEL": (["UKHSA-RAGE-2025"], _UKHSA),
    "MEXIQUE": (["DAILY8-RAGE-2025"], _UKHSA),
    "LITUANIE": (["PHE-RAGE-2018"], _PHE),
    "MONTENEGRO": (["PHE-RAGE-2018"], _PHE),
    "SERBIE": (["PHE-RAGE-2018"], _PHE),
    "ROUMANIE": (["PHE-RAGE-2018"],
                 "Rage : absent de la liste des CDC, à haut risque selon Public Health England "
                 "(2018)."),
    "GROENLAND": (["UKHSA-RAGE-2025"],
                  "Rage : à haut risque selon l'UKHSA (renard polaire, chiens de traîneau), "
                  "absent de la liste des CDC."),
    "BHOUTAN": (["UKHSA-RAGE-2025", "CDC-RAGE-2021"],
                "Rage : sur la liste des CDC de 2021 mais plus sur celle de 2023, à haut risque "
                "selon l'UKHSA."),
    "BRUNEI": (["CDC-RAGE-2021", "METRO-RAGE-2025"],
               "Rage : sur la liste des CDC de 2021 mais plus sur celle de 2023, risque faible "
               "selon l'UKHSA : « Non » corrigé en « Si exposition »."),
    "BAHREIN": (["METRO-RAGE-2025"],
                "Rage : risque faible selon l'UKHSA, absent de la liste des CDC."),
    "SAMOA AMERICAINES": (["NATHNAC-2018"], _BATS),
    "KIRIBATI": (["NATHNAC-2018"], _BATS),
    "MICRONESIE": (["NATHNAC-2018"], _BATS),
    "NAURU": (["NATHNAC-2018"], _BATS),
    "NIUE": (["NATHNAC-2018"], _BATS),
    "PAPOUASIE-NOUVELLE-GUINEE": (["NATHNAC-2018"], _BATS),
    "ILES SALOMON": (["NATHNAC-2018"], _BATS),
    "TUVALU": (["NATHNAC-2018"], _BATS),
    "VANUATU": (["NATHNAC-2018"], _BATS),
    "ILES MARSHALL": (["NATHNAC-2018"],
                      _BATS + " La liste des territoires indemnes le compte parmi eux. Valeur la "
                      "plus protectrice retenue."),
    # Hepatitis A
    "AUTRICHE": (["ECDC-VHA-2025"], _VHA),
    "HONGRIE": (["ECDC-VHA-2025"], _VHA),
    "SLOVAQUIE": (["ECDC-VHA-2025"], _VHA),
    "REPUBLIQUE TCHEQUE": (["ECDC-VHA-2025", "PHS-VHA-2025"], _VHA),
    "ALLEMAGNE": (["ECDC-VHA-2025"],
                  "Hépatite A : trois cas liés à l'épidémie d'Europe centrale en 2025, sans "
                  "épidémie déclarée (ECDC)."),
    # Polio
    "NAMIBIE": ([], _POLIO_ONE),
    "FINLANDE": (["HT-POLIO-2026"], _POLIO_ONE),
    "ESPAGNE": (["HT-POLIO-2026"],
                _POLIO_ONE + " Ceuta et Melilla : voir ces lignes (rage canine)."),
    # Japanese encephalitis
    "HONG KONG": (["VIB-EJ"],
                  "Encéphalite japonaise : citée par Vaccination-info.be, absente de la liste "
                  "2022 de Santé publique France."),
    # Places with rules of their own, said in their country's row or their own
    "TANZANIE": (["ZNZ-2011", "HELLOTZ"],
                 "Zanzibar : même conseil. Le certificat de fièvre jaune y est contrôlé à "
                 "l'arrivée pour les voyageurs venant d'un pays à risque ou y ayant transité "
                 "plus de 12 heures."),
    "MAROC": (["CDC-RAGE-2021"],
              "Sahara occidental : même conseil (rage canine : sur la liste des CDC)."),
    "NORVEGE": (["UKHSA-RAGE-2025"],
                "Svalbard et Jan Mayen : rage du renard polaire, classés à haut risque par "
                "l'UKHSA (nom coupé dans la copie lue)."),
    "ETATS-UNIS": ([], "Hawaï : voir HAWAI (territoire indemne de rage)."),
    "EQUATEUR": (["CDC-YB-2018"],
                 "Fièvre jaune : vaccination recommandée à l'est des Andes sous 2 300 m, pas à "
                 "Quito, Guayaquil ni aux Galápagos (voir GALAPAGOS)."),
    "CHILI": ([], "Île de Pâques : voir ILE DE PAQUES."),
    "GALAPAGOS": (["CDC-YB-2018", "DHC-GALAPAGOS"],
                  "Fièvre jaune : pas de risque aux Galápagos. Certificat exigé à l'entrée en "
                  "Équateur des voyageurs venant d'un pays à risque."),
    "HAWAI": (["PETTRAVEL-INDEMNES"],
              "Hawaï : territoire indemne de rage, contrairement au reste des États-Unis."),
    "ILE DE PAQUES": (["MESVACCINS-FJ"],
                      "Île de Pâques : exigence de fièvre jaune propre à l'île, le reste du Chili "
                      "n'en a pas."),
    "CEUTA": (["PETTRAVEL-RAGE", "AB-RAGE-2023", "UKHSA-RAGE-2025"],
              "Ville espagnole d'Afrique du Nord classée à haut risque de rage canine par les "
              "CDC et par l'UKHSA, contrairement au reste de l'Espagne."),
    "MELILLA": (["PETTRAVEL-RAGE"],
                "Ville espagnole d'Afrique du Nord classée à haut risque de rage canine par les "
                "CDC, contrairement au reste de l'Espagne."),
}

# Where the row's own sources replace the lists of VALUE_SOURCES: the lists
# read say otherwise for this row, being older than its own source.
OWN_SOURCES_ONLY = {("LIBYE", "FIEVREJ"), ("URUGUAY", "FIEVREJ")}

# Rows whose "Rappel polio" rested on 2024-2025 notices only and that the
# newest notices (March 2026) no longer name: the value follows the newest.
POLIO_DROPPED = ["BOTSWANA", "BURUNDI", "CONGO", "EGYPTE", "GAMBIE", "GUINEE EQUATORIALE",
                 "GUYANE FRANCAISE", "INDONESIE", "KENYA", "LIBERIA", "MADAGASCAR", "MALAWI",
                 "MALI", "MAURITANIE", "MOZAMBIQUE", "OUGANDA", "SIERRA LEONE", "ZAMBIE"]
_POLIO_DROPPED = ("Poliomyélite : poliovirus signalé en 2024-2025 (ASPC, CDC), pays absent des "
                  "avis des CDC de mars 2026 : « Rappel polio » retiré.")

# The sources behind each value, whatever the row: the list or rule it was
# checked against. A row adds its own in ROW_INFO.
VALUE_SOURCES = {
    "FIEVREJ": {"O": [], "R": ["OMS-FJ-2020"], "Z": ["OMS-FJ-2020", "CDC-YB-2018"],
                "C": ["CDC-YB-2026", "OMS-FJ-2020"], "P": ["SPF-ANNEXE1", "OMS-FJ-2020"],
                "N": ["OMS-FJ-2020"]},
    "DTPOLIO": {"A": ["CDC-POLIO-2026", "HT-POLIO-2026"], "B": ["CDC-POLIO-2026", "CDC-POLIO-2025", "PHAC-POLIO-2024", "OMS-POLIO-43"],
                "D": ["PHAC-POLIO-2025", "OMS-POLIO-43"]},
    "HVA": {"R": ["IMMUNIZE-VHA"], "N": ["IMMUNIZE-VHA"]},
    "HVB": {"R": ["CDC-YB-VHB-2008", "HCSP-2025"], "S": ["CDC-YB-VHB-2008", "HCSP-2025"]},
    "TYPHIM": {"R": ["CDC-TYPH-2011"], "L": ["CDC-TYPH-2011", "HCSP-2025"], "N": ["CDC-TYPH-2011"]},
    "RAGE": {"R": ["CDC-RAGE-2023", "AB-RAGE-2023"], "E": ["CDC-RAGE-2023", "AB-RAGE-2023"],
             "N": ["PETTRAVEL-INDEMNES", "CDC-RAGE-2023"]},
    "MENINGOAC": {"S": ["OMS-MENINGITE-2009", "HPSC-2012"], "P": ["HCSP-2025"],
                  "N": ["OMS-MENINGITE-2009", "HPSC-2012"]},
    "ENCEPHALJ": {"Z": ["SPF-EJ-2022"], "L": ["SPF-EJ-2022"], "N": ["SPF-EJ-2022"]},
}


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
    """Returns [(name, [guessed columns], [values])] in the order written above."""
    codes = vocabulary_by_code()
    columns = ADVICE_FIELDS[1:]
    rows = []
    for number, line in enumerate(ROWS.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, _, rest = line.partition("|")
        row_codes = rest.split()
        if len(row_codes) != len(columns):
            sys.exit(f"ROWS line {number}: {name} has {len(row_codes)} codes")
        values, guessed = [], []
        for col, code in zip(columns, row_codes):
            if code.endswith("*"):
                code = code[:-1]
                guessed.append(col)
            if code not in codes[col]:
                sys.exit(f"ROWS line {number}: {name}: no code {code!r} in {col}")
            values.append(codes[col][code])
        rows.append((name, guessed, values))
    later, malaria = later_values(), malaria_values()
    names = [name for name, _, _ in rows]
    for path, values in ((LATER_VALUES_FILE, later), (MALARIA_FILE, malaria)):
        if sorted(values) != sorted(names):
            sys.exit(f"{path}: destinations differ from ROWS: {sorted(set(values) ^ set(names))}")
    return [(name, guessed + later[name].guessed + malaria[name].guessed,
             values + [later[name].values[col] for col in LATER_VALUES_FIELDS]
             + [malaria[name].values[col] for col in MALARIA_FIELDS])
            for name, guessed, values in rows]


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


def row_sources(name, values):
    """Returns [(field, ref)] of a row: per advice field, the row's own first."""
    codes = {col: {entry[1]: entry[0] for entry in VOCABULARY[col][2]}
             for col in VOCABULARY_FIELDS}
    extra, _ = ROW_INFO.get(name, ([], ""))
    own = {col: [] for col in VOCABULARY_FIELDS}
    for item in extra:
        col, _, ref = item.rpartition("=")
        if ref not in SOURCES:
            sys.exit(f"{name}: source {ref!r} is not defined in SOURCES")
        if not col:
            if len(SOURCES[ref].fields) != 1:
                sys.exit(f"{name}: say which field {ref} backs (FIELD={ref})")
            col = SOURCES[ref].fields[0]
        own[col].append(ref)
    pairs = []
    for col, value in zip(ADVICE_FIELDS[1:], values):
        # A list the value is checked against backs it only where the list was read.
        general = [ref for ref in VALUE_SOURCES[col][codes[col][value]]
                   if SOURCES[ref].covers.includes(name, english_names())
                   and (name, col) not in OWN_SOURCES_ONLY]
        refs = list(dict.fromkeys(own[col] + general))
        if not refs:
            sys.exit(f"{name}: no source for {col} {value!r}")
        for ref in refs:
            if ref not in SOURCES:
                sys.exit(f"{name}: source {ref!r} is not defined in SOURCES")
            pairs.append((col, ref))
    return pairs + later_values()[name].pairs + malaria_values()[name].pairs


def sources_field(pairs):
    """The SOURCES field: FIELD=REF (date) per value, as docs/formats/sources.md says."""
    return SOURCE_SEPARATOR.join(f"{col}={ref} ({SOURCES[ref].date})" for col, ref in pairs)


def provenance(name, guessed, values):
    """Returns the row's [MAJ, SOURCES, NOTE]."""
    _, note = ROW_INFO.get(name, ([], ""))
    if name in POLIO_DROPPED:
        note = " ".join(part for part in (note, _POLIO_DROPPED) if part)
    later, malaria = later_values()[name], malaria_values()[name]
    refs = sources_field(row_sources(name, values))
    unconfirmed = []
    for col in guessed:
        if col in MALARIA_FIELDS:
            continue  # the malaria file words its own guesses
        value = values[VALUE_FIELDS.index(col)]
        reason = later.reasons.get(col) or ROW_GUESS_REASONS.get((name, col), GUESS_REASONS[col])
        unconfirmed.append(f"{UNCONFIRMED} : {col} « {value} », {reason}.")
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
        if not source.fields or any(col not in VALUE_FIELDS for col in source.fields):
            sys.exit(f"{ref}: fields {source.fields!r} are not advice fields")
        source.date.encode("cp1252")


def write_cpp_source_labels():
    out = ["// Generated by data/countries/generate.py: change the script, not this file.",
           "//",
           "// The label the window and the sheet show for each reference the shipped SOURCES cite.",
           "#pragma once", "",
           "namespace sourcelabels {", "",
           "struct TSource {",
           "    const char* ref;        // the short reference as the SOURCES field holds it",
           "    const char8_t* label;   // what the window and the sheet show: publisher, short "
           "title (UTF-8)",
           "};", "",
           "// clang-format off",
           "inline constexpr TSource kSources[] = {"]
    for ref, source in SOURCES.items():
        out.append(f'    {{"{ref}", {cpp_utf8(source.label, 0, 200)}}},')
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
             '<table class="sources">',
             "<tr><th>Référence</th><th>Couvre</th><th>Titre</th><th>Éditeur</th>"
             "<th>Date</th><th>Adresse</th></tr>"]
    for ref, source in SOURCES.items():
        kind = covered_kind(source.fields)
        covers = f"{kind} : {source.covers.text()}"
        title, publisher, url = source.title, source.publisher, source.url
        date = source.date + (f" ({source.date_note})" if source.date_note else "")
        body.append(f'<tr id="src-{ref.lower()}"><td class="ref">{ref}</td>'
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
    table = ["", "| Reference | Publisher | Date | Covers: advice | Covers: destinations | Label |",
             "|---|---|---|---|---|---|"]
    for ref, source in SOURCES.items():
        date = source.date + (f" ({source.date_note})" if source.date_note else "")
        table.append(f"| `{ref}` | {source.publisher} | {date} | {', '.join(source.fields)} | "
                     f"{source.covers.text()} | {source.label} |")
    table.append("")
    write_bytes(path, head + SOURCES_MD_BEGIN + "\n".join(table) + SOURCES_MD_END + tail,
                encoding="utf-8")


def main():
    rows = parse_rows()
    names = [name for name, _, _ in rows]
    if len(names) != len(set(names)):
        sys.exit("duplicate names in ROWS")
    for name, _ in ROW_GUESS_REASONS:
        if name not in names:
            sys.exit(f"ROW_GUESS_REASONS names {name!r}, which is not in ROWS")
    for name in ROW_INFO:
        if name not in names:
            sys.exit(f"ROW_INFO names {name!r}, which is not in ROWS")
    for (name, col) in ROW_GUESS_REASONS:
        if col not in dict((n, g) for n, g, _ in rows)[name]:
            sys.exit(f"{name}: a reason for {col}, whose value is not marked '*'")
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
