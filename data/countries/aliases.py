#!/usr/bin/env python3
"""Builds data/Kelmorin-noms.csv, the other names of the destinations.

    python3 data/countries/aliases.py

One source of truth for the shipped aliases: for every PAYS of Kelmorin.csv,
its usual English names, its ISO 3166-1 codes and its other names (French
variants, former names, abbreviations). The format of the file written is in
docs/formats/aliases.md. Run data/countries/check.py afterwards; it also holds
every PAYS of the table to its English names below, so a PAYS added to the
table needs a line here. Standard library only.

Names are written here as people write them, accents and all: the search
compares folded names (check.fold), so a name that folds like its own PAYS is
left out of the file, and a name that would fold like another PAYS, or be
claimed by two PAYS, stops the script. Leave out any name that could mean two
destinations ("Congo", "Corée", "Virgin Islands", "Saint-Pierre", "Papua").
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

from check import fold  # noqa: E402  (the same fold the checker uses)

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, os.pardir)
TABLE = os.path.join(DATA, "Kelmorin.csv")
OUTPUT = os.path.join(DATA, "Kelmorin-noms.csv")

# One line per destination: PAYS | English names | ISO alpha-2 and alpha-3
# codes | other names. Names within a field are separated by ";". The first
# English name is the usual one, the one the English sheet uses (the file marks
# it on a line "#ANGLAIS;name;PAYS"); every English name listed must lead to the
# PAYS (check.py enforces it), even when it folds like the PAYS itself.
ALIASES = """
CEUTA | Ceuta | |
HAWAI | Hawaii | | Hawaiian Islands; Îles Hawaï
MELILLA | Melilla | |
AFGHANISTAN | Afghanistan | AF AFG |
AFRIQUE DU SUD | South Africa | ZA ZAF | RSA; République sud-africaine; Republic of South Africa
ALBANIE | Albania | AL ALB |
ALGERIE | Algeria | DZ DZA |
ALLEMAGNE | Germany | DE DEU | Deutschland; République fédérale d'Allemagne; RFA
ANDORRE | Andorra | AD AND | Principauté d'Andorre
ANGOLA | Angola | AO AGO |
ANGUILLA | Anguilla | AI AIA |
ANTIGUA-ET-BARBUDA | Antigua and Barbuda | AG ATG | Antigua; Barbuda; Antigua & Barbuda
ARABIE SAOUDITE | Saudi Arabia | SA SAU | Arabie; KSA; Royaume d'Arabie saoudite
ARGENTINE | Argentina | AR ARG |
ARMENIE | Armenia | AM ARM |
ARUBA | Aruba | AW ABW |
AUSTRALIE | Australia | AU AUS |
AUTRICHE | Austria | AT AUT |
AZERBAIDJAN | Azerbaijan | AZ AZE |
BAHAMAS | Bahamas; The Bahamas | BS BHS | Les Bahamas; Îles Bahamas
BAHREIN | Bahrain | BH BHR |
BANGLADESH | Bangladesh | BD BGD | Pakistan oriental; East Pakistan
BARBADE | Barbados | BB BRB | La Barbade
BELGIQUE | Belgium | BE BEL |
BELIZE | Belize | BZ BLZ | Honduras britannique; British Honduras
BENIN | Benin | BJ BEN | Dahomey
BERMUDES | Bermuda | BM BMU | Les Bermudes; Îles Bermudes; Bermudas
BHOUTAN | Bhutan | BT BTN |
BIELORUSSIE | Belarus | BY BLR | Byelorussia; Belorussia
BIRMANIE | Myanmar; Burma | MM MMR |
BOLIVIE | Bolivia | BO BOL |
BONAIRE | Bonaire | BQ BES | Bonaire, Saint-Eustache et Saba; Bonaire, Sint Eustatius and Saba; Pays-Bas caribéens; Caribbean Netherlands; Saint-Eustache; Sint Eustatius; Saba
BOSNIE-HERZEGOVINE | Bosnia and Herzegovina; Bosnia | BA BIH | Bosnie; Bosnie-et-Herzégovine; Bosnia-Herzegovina; BiH
BOTSWANA | Botswana | BW BWA | Bechuanaland
BRESIL | Brazil | BR BRA | Brasil
BRUNEI | Brunei | BN BRN | Brunei Darussalam
BULGARIE | Bulgaria | BG BGR |
BURKINA FASO | Burkina Faso | BF BFA | Burkina; Haute-Volta; Upper Volta
BURUNDI | Burundi | BI BDI |
CAMBODGE | Cambodia | KH KHM | Kampuchéa; République khmère; Khmer Republic
CAMEROUN | Cameroon | CM CMR |
CANADA | Canada | CA CAN |
CAP-VERT | Cape Verde; Cabo Verde | CV CPV | Îles du Cap-Vert
CHILI | Chile | CL CHL |
CHINE | China | CN CHN | République populaire de Chine; People's Republic of China; RPC; PRC; Chine continentale; Mainland China
CHYPRE | Cyprus | CY CYP |
COLOMBIE | Colombia | CO COL |
COMORES | Comoros | KM COM | Les Comores; Union des Comores; Îles Comores; Comoro Islands
CONGO | Republic of the Congo; Congo-Brazzaville | CG COG | République du Congo; Congo (Brazzaville); Moyen-Congo
COREE DU NORD | North Korea | KP PRK | République populaire démocratique de Corée; Democratic People's Republic of Korea; RPDC; DPRK
COREE DU SUD | South Korea | KR KOR | République de Corée; Republic of Korea; ROK
COSTA RICA | Costa Rica | CR CRI |
COTE D'IVOIRE | Ivory Coast; Côte d'Ivoire | CI CIV | RCI
CROATIE | Croatia | HR HRV |
CUBA | Cuba | CU CUB |
CURACAO | Curaçao | CW CUW |
DANEMARK | Denmark | DK DNK |
DJIBOUTI | Djibouti | DJ DJI | Territoire français des Afars et des Issas; Côte française des Somalis; French Somaliland
DOMINIQUE | Dominica | DM DMA | La Dominique; Commonwealth of Dominica
EGYPTE | Egypt | EG EGY | République arabe d'Égypte
EMIRATS ARABES UNIS | United Arab Emirates; UAE | AE ARE | Émirats; EAU; Emirates; Trucial States
EQUATEUR | Ecuador | EC ECU |
ERYTHREE | Eritrea | ER ERI |
ESPAGNE | Spain | ES ESP | España
ESTONIE | Estonia | EE EST |
ESWATINI | Eswatini; Swaziland | SZ SWZ | Royaume d'Eswatini
ETATS-UNIS | United States; United States of America; USA | US USA | États-Unis d'Amérique; U.S.A.; U.S.
ETHIOPIE | Ethiopia | ET ETH | Abyssinie; Abyssinia
FIDJI | Fiji | FJ FJI | Îles Fidji; Fiji Islands
FINLANDE | Finland | FI FIN | Suomi
FRANCE | France | FR FRA | France métropolitaine; Metropolitan France
GABON | Gabon | GA GAB |
GAMBIE | Gambia; The Gambia | GM GMB | La Gambie
GEORGIE | Georgia | GE GEO |
GHANA | Ghana | GH GHA | Gold Coast; Côte-de-l'Or
GIBRALTAR | Gibraltar | GI GIB |
GRECE | Greece | GR GRC | Hellas
GRENADE | Grenada | GD GRD | La Grenade
GROENLAND | Greenland | GL GRL | Grønland
GUADELOUPE | Guadeloupe | GP GLP |
GUAM | Guam | GU GUM |
GUATEMALA | Guatemala | GT GTM |
GUINEE | Guinea | GN GIN | Guinée-Conakry; Guinea-Conakry; République de Guinée; Republic of Guinea; Guinée française; French Guinea
GUINEE EQUATORIALE | Equatorial Guinea | GQ GNQ | Guinée espagnole; Spanish Guinea
GUINEE-BISSAU | Guinea-Bissau | GW GNB | Guinée portugaise; Portuguese Guinea
GUYANA | Guyana | GY GUY | Guyane britannique; British Guiana
GUYANE FRANCAISE | French Guiana | GF GUF | Guyane
HAITI | Haiti | HT HTI |
HONDURAS | Honduras | HN HND |
HONG KONG | Hong Kong | HK HKG | Hongkong
HONGRIE | Hungary | HU HUN |
ILES CAIMANS | Cayman Islands | KY CYM | Caïmans; Îles Caïmanes; Cayman; Caymans
ILES COOK | Cook Islands | CK COK | Cook
ILES FEROE | Faroe Islands; Faroes | FO FRO | Féroé; Îles Faroe; Faeroe Islands
ILES MARIANNES DU NORD | Northern Mariana Islands; Northern Marianas | MP MNP | Mariannes du Nord
ILES MARSHALL | Marshall Islands | MH MHL | Marshall
ILES SALOMON | Solomon Islands | SB SLB | Salomon; Solomons
ILES VIERGES AMERICAINES | United States Virgin Islands; US Virgin Islands | VI VIR | Îles Vierges des États-Unis; U.S. Virgin Islands; Virgin Islands of the United States; American Virgin Islands; USVI
ILES VIERGES BRITANNIQUES | British Virgin Islands | VG VGB | BVI
INDE | India | IN IND | Bharat
INDONESIE | Indonesia | ID IDN | Indes néerlandaises; Dutch East Indies
IRAK | Iraq | IQ IRQ |
IRAN | Iran | IR IRN | Perse; Persia
IRLANDE | Ireland | IE IRL | Éire; République d'Irlande; Republic of Ireland
ISLANDE | Iceland | IS ISL |
ISRAEL | Israel | IL ISR |
ITALIE | Italy | IT ITA | Italia
JAMAIQUE | Jamaica | JM JAM |
JAPON | Japan | JP JPN | Nippon; Nihon
JORDANIE | Jordan | JO JOR | Transjordanie; Transjordan
KAZAKHSTAN | Kazakhstan | KZ KAZ | Kazakstan
KENYA | Kenya | KE KEN |
KIRGHIZISTAN | Kyrgyzstan | KG KGZ | Kirghizstan; Kirghizie; Kirghizia; Kyrgyz Republic
KIRIBATI | Kiribati | KI KIR | Îles Gilbert; Gilbert Islands
KOSOVO | Kosovo | |
KOWEIT | Kuwait | KW KWT |
LA REUNION | Réunion; Reunion Island | RE REU | Île de la Réunion; Île Bourbon
LAOS | Laos | LA LAO | République démocratique populaire lao; Lao People's Democratic Republic; Lao PDR; RDP lao
LESOTHO | Lesotho | LS LSO | Basutoland
LETTONIE | Latvia | LV LVA |
LIBAN | Lebanon | LB LBN |
LIBERIA | Liberia | LR LBR |
LIBYE | Libya | LY LBY |
LIECHTENSTEIN | Liechtenstein | LI LIE |
LITUANIE | Lithuania | LT LTU |
LUXEMBOURG | Luxembourg | LU LUX | Luxemburg
MACAO | Macao; Macau | MO MAC |
MACEDOINE DU NORD | North Macedonia | MK MKD | Macédoine; Macedonia; République de Macédoine du Nord; ARYM; FYROM; Ancienne République yougoslave de Macédoine; Former Yugoslav Republic of Macedonia
MADAGASCAR | Madagascar | MG MDG | République malgache
MALAISIE | Malaysia | MY MYS |
MALAWI | Malawi | MW MWI | Nyassaland; Nyasaland
MALDIVES | Maldives | MV MDV | Îles Maldives; Maldive Islands
MALI | Mali | ML MLI | Soudan français; French Sudan
MALTE | Malta | MT MLT |
MAROC | Morocco | MA MAR | Sahara occidental; Western Sahara; Sahara espagnol
MARTINIQUE | Martinique | MQ MTQ |
MAURICE | Mauritius | MU MUS | Île Maurice
MAURITANIE | Mauritania | MR MRT |
MAYOTTE | Mayotte | YT MYT |
MEXIQUE | Mexico | MX MEX |
MICRONESIE | Micronesia; Federated States of Micronesia | FM FSM | États fédérés de Micronésie
MOLDAVIE | Moldova | MD MDA | République de Moldavie; Republic of Moldova; Moldavia
MONACO | Monaco | MC MCO | Principauté de Monaco
MONGOLIE | Mongolia | MN MNG | Mongolie-Extérieure; Outer Mongolia
MONTENEGRO | Montenegro | ME MNE |
MONTSERRAT | Montserrat | MS MSR |
MOZAMBIQUE | Mozambique | MZ MOZ |
NAMIBIE | Namibia | NA NAM | Sud-Ouest africain; South West Africa
NAURU | Nauru | NR NRU |
NEPAL | Nepal | NP NPL |
NICARAGUA | Nicaragua | NI NIC |
NIGER | Niger | NE NER |
NIGERIA | Nigeria | NG NGA |
NIUE | Niue | NU NIU |
NORVEGE | Norway | NO NOR | Norge; Svalbard; Jan Mayen
NOUVELLE-CALEDONIE | New Caledonia | NC NCL |
NOUVELLE-ZELANDE | New Zealand | NZ NZL | Aotearoa
OMAN | Oman | OM OMN | Mascate et Oman; Muscat and Oman
OUGANDA | Uganda | UG UGA |
OUZBEKISTAN | Uzbekistan | UZ UZB |
PAKISTAN | Pakistan | PK PAK |
PALAOS | Palau | PW PLW | Belau
PALESTINE | Palestine; Palestinian territories; State of Palestine | PS PSE | Territoires palestiniens; État de Palestine; Cisjordanie; West Bank; Bande de Gaza; Gaza Strip; Gaza
PANAMA | Panama | PA PAN |
PAPOUASIE-NOUVELLE-GUINEE | Papua New Guinea | PG PNG |
PARAGUAY | Paraguay | PY PRY |
PAYS-BAS | Netherlands; The Netherlands; Holland | NL NLD | Hollande; Nederland
PEROU | Peru | PE PER |
PHILIPPINES | Philippines | PH PHL |
POLOGNE | Poland | PL POL | Polska
POLYNESIE FRANCAISE | French Polynesia | PF PYF | Polynésie; Tahiti
PORTO RICO | Puerto Rico | PR PRI |
PORTUGAL | Portugal | PT PRT |
QATAR | Qatar | QA QAT | Katar
REPUBLIQUE CENTRAFRICAINE | Central African Republic | CF CAF | Centrafrique; RCA; Oubangui-Chari; Ubangi-Shari; Empire centrafricain
REPUBLIQUE DEMOCRATIQUE DU CONGO | Democratic Republic of the Congo; DR Congo; DRC | CD COD | RDC; RD Congo; Congo-Kinshasa; Congo (Kinshasa); Democratic Republic of Congo; Zaïre; Congo belge; Belgian Congo
REPUBLIQUE DOMINICAINE | Dominican Republic | DO DOM | Rép. dominicaine
REPUBLIQUE TCHEQUE | Czech Republic; Czechia | CZ CZE | Tchéquie; Rép. tchèque
ROUMANIE | Romania | RO ROU |
ROYAUME-UNI | United Kingdom; UK; Great Britain; Britain | GB GBR | Grande-Bretagne; Angleterre; England; U.K.; Écosse; Scotland; Pays de Galles; Wales; Irlande du Nord; Northern Ireland
RUSSIE | Russia | RU RUS | Fédération de Russie; Russian Federation
RWANDA | Rwanda | RW RWA | Ruanda
SAINT-BARTHELEMY | Saint Barthélemy; Saint Barts; St Barts | BL BLM | Saint-Barth; St-Barth; St Barths; St-Barthélemy
SAINT-CHRISTOPHE-ET-NIEVES | Saint Kitts and Nevis; St Kitts and Nevis | KN KNA | Saint-Kitts-et-Nevis; Saint-Christophe; Saint Kitts; St Kitts; Nevis; Niévès
SAINT-MARIN | San Marino | SM SMR |
SAINT-MARTIN | Saint Martin; Saint Martin (French part) | MF MAF | St-Martin; Saint-Martin (partie française); Collectivité de Saint-Martin
SAINT-PIERRE-ET-MIQUELON | Saint Pierre and Miquelon; St Pierre and Miquelon | PM SPM | St-Pierre-et-Miquelon; Miquelon
SAINT-VINCENT-ET-LES-GRENADINES | Saint Vincent and the Grenadines; St Vincent and the Grenadines | VC VCT | Saint-Vincent-et-Grenadines; Saint-Vincent; St-Vincent; Saint Vincent; St Vincent
SAINTE-LUCIE | Saint Lucia; St Lucia | LC LCA | Ste-Lucie
SALVADOR | El Salvador | SV SLV |
SAMOA | Samoa | WS WSM | Samoa occidentales; Western Samoa
SAMOA AMERICAINES | American Samoa | AS ASM |
SAO TOME-ET-PRINCIPE | Sao Tome and Principe; São Tomé and Príncipe | ST STP | São Tomé; Sao Tomé-et-Príncipe
SENEGAL | Senegal | SN SEN |
SERBIE | Serbia | RS SRB |
SEYCHELLES | Seychelles | SC SYC | Îles Seychelles
SIERRA LEONE | Sierra Leone | SL SLE |
SINGAPOUR | Singapore | SG SGP |
SINT MAARTEN | Sint Maarten; Sint Maarten (Dutch part) | SX SXM | Saint-Martin (partie néerlandaise); St Maarten; St. Maarten; Saint Maarten
SLOVAQUIE | Slovakia | SK SVK | République slovaque; Slovak Republic
SLOVENIE | Slovenia | SI SVN |
SOMALIE | Somalia | SO SOM |
SOUDAN | Sudan | SD SDN |
SOUDAN DU SUD | South Sudan | SS SSD | Sud-Soudan
SRI LANKA | Sri Lanka | LK LKA | Ceylan; Ceylon
SUEDE | Sweden | SE SWE | Sverige
SUISSE | Switzerland | CH CHE | Confédération suisse; Swiss Confederation
SURINAME | Suriname; Surinam | SR SUR | Guyane néerlandaise; Dutch Guiana
SYRIE | Syria | SY SYR |
TADJIKISTAN | Tajikistan | TJ TJK |
TAIWAN | Taiwan | TW TWN | Formose; Formosa
TANZANIE | Tanzania | TZ TZA | Tanganyika; Zanzibar; Archipel de Zanzibar; Zanzibar Archipelago; Unguja
TCHAD | Chad | TD TCD |
THAILANDE | Thailand | TH THA | Siam
TIMOR ORIENTAL | East Timor; Timor-Leste | TL TLS | Timor-Est
TOGO | Togo | TG TGO |
TONGA | Tonga | TO TON |
TRINITE-ET-TOBAGO | Trinidad and Tobago | TT TTO | Trinidad; Trinité; Tobago; Trinidad & Tobago
TUNISIE | Tunisia | TN TUN |
TURKMENISTAN | Turkmenistan | TM TKM | Turkménie; Turkmenia
TURKS-ET-CAICOS | Turks and Caicos Islands; Turks and Caicos | TC TCA | Îles Turques-et-Caïques; Îles Turks-et-Caïcos
TURQUIE | Turkey; Türkiye | TR TUR |
TUVALU | Tuvalu | TV TUV | Îles Ellice; Ellice Islands
UKRAINE | Ukraine | UA UKR |
URUGUAY | Uruguay | UY URY |
VANUATU | Vanuatu | VU VUT | Nouvelles-Hébrides; New Hebrides
VATICAN | Vatican City; Holy See | VA VAT | Cité du Vatican; État de la Cité du Vatican; Saint-Siège; Vatican City State
VENEZUELA | Venezuela | VE VEN |
VIETNAM | Vietnam; Viet Nam | VN VNM |
WALLIS-ET-FUTUNA | Wallis and Futuna | WF WLF | Wallis; Futuna
YEMEN | Yemen | YE YEM |
ZAMBIE | Zambia | ZM ZMB | Rhodésie du Nord; Northern Rhodesia
ZIMBABWE | Zimbabwe | ZW ZWE | Rhodésie; Rhodesia; Rhodésie du Sud; Southern Rhodesia
"""

# Destinations the shipped table may gain: their names ship in a block of
# their own, which leads nowhere until the table has the row (the checker
# warns, and a practitioner's table may lack the row all the same).
FUTURE = """
GALAPAGOS | Galápagos Islands; Galápagos | | Îles Galápagos; Archipel des Galápagos; Islas Galápagos; Archipiélago de Colón
ILE DE PAQUES | Easter Island | | Rapa Nui; Isla de Pascua
"""

HEADER = "NOM;PAYS"
# Starts the line that gives the English sheet's name of a destination: a comment to the
# search and to readers from before it, so that an older program reads the file as before.
ENGLISH_MARK = "#ANGLAIS"

COMMENT = """\
# Autres noms des destinations de Kelmorin.csv, pour la recherche.
# Une ligne par nom : le nom, un point-virgule, puis le PAYS écrit exactement
# comme dans Kelmorin.csv. Le nom peut garder ses accents, minuscules, tirets et
# apostrophes : la recherche compare les noms sans en tenir compte.
# Vous pouvez modifier ce fichier : ajouter, corriger ou retirer des noms.
# Les lignes vides et celles qui commencent par # sont ignorées par la recherche.
# Une ligne #ANGLAIS;nom;PAYS, une par destination, donne le nom que la fiche en
# anglais emploie pour ce PAYS ; elle ne sert pas à la recherche.
# Fichier en Windows-1252.
"""

FUTURE_COMMENT = """\
# Destinations que la table livrée n'a pas encore : ces noms ne servent
# qu'une fois la ligne du PAYS ajoutée à Kelmorin.csv.
"""


def parse(block, where):
    """Returns [(pays, [english names], [codes], [other names])] in written order."""
    entries = []
    for number, line in enumerate(block.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 4 or not fields[0] or not fields[1]:
            sys.exit(f"{where} line {number}: expected PAYS | English | codes | others")
        pays, english, codes, others = fields
        names = lambda text: [n.strip() for n in text.split(";") if n.strip()]  # noqa: E731
        entries.append((pays, names(english), codes.split(), names(others)))
    return entries


def english_names():
    """Returns {PAYS: [English names]} for the table's PAYS and the future ones."""
    return {pays: english for pays, english, _, _ in
            parse(ALIASES, "ALIASES") + parse(FUTURE, "FUTURE")}


def table_names():
    with open(TABLE, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    return [line.split(";", 1)[0] for line in lines[1:] if line]


def build(table, current, future):
    """Returns [(pays, [aliases])] in the order of the output, or exits on a clash.

    The table's PAYS come first in its order, then the future ones it lacks; a
    future PAYS the table has gained takes its place among the first.
    """
    by_pays = {pays: rest for pays, *rest in current + future}
    missing = [pays for pays in table if pays not in by_pays]
    unknown = [pays for pays, *_ in current if pays not in table]
    if missing or unknown:
        sys.exit(f"ALIASES must hold every PAYS of the table: missing {missing}, "
                 f"not in the table {unknown}")
    order = table + [pays for pays, *_ in future if pays not in table]
    owner = {fold(pays): pays for pays in order}
    if len(owner) != len(order):
        sys.exit("two PAYS fold alike")
    result = []
    for pays in order:
        english, codes, others = by_pays[pays]
        kept = []
        for name in english + others + codes:
            key = fold(name)
            if not key:
                sys.exit(f"{pays}: {name!r} has no letter or digit")
            holder = owner.get(key)
            if holder is not None and holder != pays:
                sys.exit(f"{pays}: {name!r} folds like {holder}, or a name of it")
            if holder == pays:
                continue  # folds like the PAYS itself or like a name already kept
            owner[key] = pays
            kept.append(name)
        result.append((pays, kept))
    return result


def main():
    table = table_names()
    current = parse(ALIASES, "ALIASES")
    future = parse(FUTURE, "FUTURE")
    groups = build(table, current, future)
    english = english_names()
    lines = [HEADER] + COMMENT.splitlines()
    for number, (pays, kept) in enumerate(groups):
        if number == len(table):
            lines += [""] + FUTURE_COMMENT.splitlines()
        lines.append(f"{ENGLISH_MARK};{english[pays][0]};{pays}")
        lines += [f"{name};{pays}" for name in kept]
    text = "".join(line + "\r\n" for line in lines)
    data = text.encode("cp1252")  # a name Windows-1252 cannot hold stops here
    with open(OUTPUT, "wb") as f:
        f.write(data)
    count = sum(len(kept) for _, kept in groups)
    print(f"{count} aliases written for {len(groups)} destinations "
          f"({len(groups) - len(table)} not in the table yet)")


if __name__ == "__main__":
    main()
