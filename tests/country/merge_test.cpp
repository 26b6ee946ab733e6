// The merge of an itinerary: the strictest value per vaccination with the destinations
// behind it, the yellow fever certificate rule, the marks of doubtful values, and the
// vocabulary the program was built with against the shipped vocabulary.csv.
#include "country/merge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/malariamodel.h"
#include "tests/support/support.h"

namespace {

constexpr int kYellowFever = 0;
constexpr int kPolio = 1;
constexpr int kRabies = 5;

const TDay kConsultation{2026, 12, 16};

// Values as the table holds them.
const std::string kMandatory = "Obligatoire";
const std::string kRecommended =
    "Recommand\xE9"
    "e";
const std::string kZones = "Zones \xE0 risque";
const std::string kCaseByCase = "Au cas par cas";
const std::string kIfFrom = "Si provenance";
const std::string kNo = "Non";
const std::string kUpToDate = "\xC0 jour";
const std::string kBooster = "Rappel polio";
const std::string kOnLeaving = "Polio au d\xE9part";

TCountryRow Row(const std::string& pays, const std::string& yellowFever,
                const std::string& polio = kUpToDate, const std::string& maj = "2026-12-16",
                const std::string& note = "", const std::string& rabies = "S\xE9jour \xE0 risque") {
    return {pays,
            {yellowFever, polio, kRecommended, kRecommended, kRecommended, rabies, kNo, kNo},
            maj,
            "OMS-FJ-RISQUE, CDC-RAGE-2023",
            note};
}

const std::vector<TCountryRow> kRows = {
    Row("PEROU", kZones),
    Row("BRESIL", kRecommended, kUpToDate, "2026-12-16", "", "Si exposition"),
    Row("EGYPTE", kIfFrom, kBooster),
    Row("FRANCE", kNo, kUpToDate, "2026-12-16", "", kNo),
    Row("ERYTHREE", kCaseByCase),
    Row("COTE D'IVOIRE", kMandatory, kBooster),
    Row("TONGA", kIfFrom, kUpToDate, "2026-12-16",
        "\xC0 confirmer : FIEVREJ \xAB Si provenance \xBB, non confirm\xE9."),
    Row("AFGHANISTAN", kIfFrom, kOnLeaving, "2025-12-15"),
    Row("MANUEL", "Peut-\xEAtre", "", ""),
    Row("FRANCE", kMandatory),  // a second row of a PAYS: the first one counts
};

// A column of a merge as "value: PAYS, PAYS | value: PAYS", strictest first; a value
// outside the vocabulary starts with "?", a destination marked unconfirmed ends with "*",
// one checked long ago with "+".
std::string Summary(const TMerge& merge, int column) {
    std::string text;
    for (const TValueGroup& group : merge.columns[static_cast<std::size_t>(column)]) {
        if (!text.empty()) text += " | ";
        text += (group.known ? "" : "?") + group.value + ":";
        for (std::size_t i = 0; i < group.destinations.size(); ++i) {
            const TBehind& behind = group.destinations[i];
            text += (i == 0 ? " " : ", ") + behind.pays + (behind.unconfirmed ? "*" : "") +
                    (behind.stale ? "+" : "");
        }
    }
    return text;
}

std::vector<std::string> Rules(const TMerge& merge) {
    std::vector<std::string> lines;
    for (const TCertificateRule& rule : merge.certificates) {
        lines.push_back(rule.entry + " < " + rule.from);
    }
    return lines;
}

TEST(Merge, KeepsTheStrictestValueWithTheDestinationsBehindEach) {
    struct TCase {
        std::vector<std::string> itinerary;
        int column;
        std::string merged;
    };
    const TCase cases[] = {
        {{"PEROU", "BRESIL"}, kYellowFever, kRecommended + ": BRESIL | " + kZones + ": PEROU"},
        {{"BRESIL", "PEROU"}, kYellowFever, kRecommended + ": BRESIL | " + kZones + ": PEROU"},
        {{"PEROU"}, kYellowFever, kZones + ": PEROU"},
        {{"PEROU", "PEROU"}, kYellowFever, kZones + ": PEROU"},
        {{"BRESIL", "PEROU", "BRESIL"},
         kYellowFever,
         kRecommended + ": BRESIL | " + kZones + ": PEROU"},
        {{"FRANCE", "EGYPTE"}, kYellowFever, kIfFrom + ": EGYPTE | Non: FRANCE"},
        {{"EGYPTE", "ERYTHREE"},
         kYellowFever,
         kCaseByCase + ": ERYTHREE | " + kIfFrom + ": EGYPTE"},
        {{"PEROU", "COTE D'IVOIRE", "BRESIL"},
         kYellowFever,
         kMandatory + ": COTE D'IVOIRE | " + kRecommended + ": BRESIL | " + kZones + ": PEROU"},
        // Ties keep the itinerary's order.
        {{"PEROU", "EGYPTE", "TONGA"},
         kYellowFever,
         kZones + ": PEROU | " + kIfFrom + ": EGYPTE, TONGA*"},
        {{"PEROU", "EGYPTE", "AFGHANISTAN"},
         kPolio,
         kOnLeaving + ": AFGHANISTAN+ | " + kBooster + ": EGYPTE | " + kUpToDate + ": PEROU"},
        {{"FRANCE", "BRESIL", "PEROU"},
         kRabies,
         "S\xE9jour \xE0 risque: PEROU | Si exposition: BRESIL | Non: FRANCE"},
        // Outside the vocabulary: first, marked, never dropped; an empty value too.
        {{"MANUEL", "COTE D'IVOIRE"},
         kYellowFever,
         "?Peut-\xEAtre: MANUEL+ | " + kMandatory + ": COTE D'IVOIRE"},
        {{"PEROU", "MANUEL"}, kPolio, "?: MANUEL+ | " + kUpToDate + ": PEROU"},
        // A destination the table does not have adds nothing here.
        {{"ATLANTIDE", "PEROU"}, kYellowFever, kZones + ": PEROU"},
        {{"ATLANTIDE"}, kYellowFever, ""},
        {{}, kYellowFever, ""},
        // The first row of a PAYS is the destination.
        {{"FRANCE"}, kYellowFever, "Non: FRANCE"},
    };
    for (const TCase& c : cases) {
        const TMerge merge = MergeItinerary(c.itinerary, kRows, kConsultation);
        EXPECT_EQ(Summary(merge, c.column), c.merged)
            << testing::PrintToString(c.itinerary) << " column " << c.column;
    }
}

TEST(Merge, KeepsEveryStopInOrderAndEachUsedRowOnce) {
    const TMerge merge =
        MergeItinerary({"BRESIL", "ATLANTIDE", "PEROU", "BRESIL"}, kRows, kConsultation);
    ASSERT_EQ(merge.stops.size(), 4u);
    const std::pair<std::string, int> stops[] = {
        {"BRESIL", 1}, {"ATLANTIDE", -1}, {"PEROU", 0}, {"BRESIL", 1}};
    for (std::size_t i = 0; i < merge.stops.size(); ++i) {
        EXPECT_EQ(merge.stops[i].pays, stops[i].first);
        EXPECT_EQ(merge.stops[i].row, stops[i].second);
    }
    EXPECT_EQ(merge.rows, (std::vector<int>{1, 0}));
}

TEST(Merge, RequiresTheCertificateOnArrivalFromAYellowFeverRisk) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"BRESIL", "EGYPTE"}, {"EGYPTE < BRESIL"}},
        {{"EGYPTE", "BRESIL"}, {}},  // the risk comes after
        {{"EGYPTE"}, {}},
        {{"COTE D'IVOIRE", "EGYPTE"}, {"EGYPTE < COTE D'IVOIRE"}},
        {{"PEROU", "EGYPTE"}, {"EGYPTE < PEROU"}},
        {{"ERYTHREE", "EGYPTE"}, {"EGYPTE < ERYTHREE"}},      // "Au cas par cas" is a risk
        {{"PEROU", "FRANCE", "EGYPTE"}, {"EGYPTE < PEROU"}},  // any earlier destination
        {{"BRESIL", "PEROU", "EGYPTE"}, {"EGYPTE < PEROU"}},  // the last risk before
        {{"BRESIL", "EGYPTE", "TONGA"}, {"EGYPTE < BRESIL", "TONGA < BRESIL"}},
        {{"BRESIL", "EGYPTE", "EGYPTE"}, {"EGYPTE < BRESIL"}},  // the same line once
        {{"BRESIL", "EGYPTE", "PEROU", "EGYPTE"}, {"EGYPTE < BRESIL", "EGYPTE < PEROU"}},
        {{"EGYPTE", "BRESIL", "EGYPTE"}, {"EGYPTE < BRESIL"}},
        {{"FRANCE", "EGYPTE"}, {}},  // "Non" is no risk
        {{"TONGA", "EGYPTE"}, {}},   // nor "Si provenance"
        {{"MANUEL", "EGYPTE"}, {}},  // nor a value nobody knows
        {{"BRESIL", "ATLANTIDE", "EGYPTE"}, {"EGYPTE < BRESIL"}},
        {{"ATLANTIDE", "EGYPTE"}, {}},
    };
    for (const auto& [itinerary, rules] : cases) {
        EXPECT_EQ(Rules(MergeItinerary(itinerary, kRows, kConsultation)), rules)
            << testing::PrintToString(itinerary);
    }
}

TEST(Merge, MarksValuesToConfirmByTheColumnsTheirNoteNames) {
    const std::string kMark = "\xC0 confirmer";
    const std::pair<std::string, std::set<int>> cases[] = {
        {"", {}},
        {"Rage : chauves-souris seulement.", {}},
        {kMark + " : FIEVREJ \xAB Si provenance \xBB, non confirm\xE9.", {kYellowFever}},
        {kMark + " : DTPOLIO \xAB Rappel polio \xBB, a. " + kMark + " : RAGE \xAB Non \xBB, b.",
         {kPolio, kRabies}},
        {"  " + kMark + " : RAGE", {kRabies}},
        // A column after NOTE is named like the others.
        {kMark + " : ENCEPHTIQ \xAB Au cas par cas \xBB, a. " + kMark +
             " : CHOLERA \xAB Non \xBB, b.",
         {8, 9}},
        // A malaria note names the field or its details first: the malaria advice is in
        // doubt, not the whole row.
        {kMark + " : PALU, PALU_ZONES (une liste seulement).", {10}},
        {kMark + " : PALU_MEDIC (r\xE8gle g\xE9n\xE9rale).", {10}},
        // A note in doubt that names no column leaves the whole row in doubt.
        {kMark + ", valeurs recopi\xE9"
                 "es d'un ancien guide.",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {kMark + " : HVAX", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Only a note that begins so.
        {"Voir la note. " + kMark + " : RAGE \xAB Non \xBB.", {}},
        {"\xE0 confirmer : RAGE", {}},
    };
    for (const auto& [note, columns] : cases) {
        TCountryRow row = Row("X", kNo);
        row.note = note;
        std::set<int> marked;
        for (int column = 0; column < TCountryTable::Standard().AdviceCount(); ++column) {
            if (TCountryTable::Standard().Unconfirmed(row, column)) marked.insert(column);
        }
        EXPECT_EQ(marked, columns) << note;
    }
}

TEST(Merge, MarksRowsCheckedMoreThanAYearBeforeTheConsultation) {
    const std::tuple<std::string, TDay, bool> cases[] = {
        {"2026-12-16", kConsultation, false},
        {"2025-12-16", kConsultation, false},  // a year to the day
        {"2025-12-15", kConsultation, true},
        {"2027-01-02", kConsultation, false},  // after the consultation
        {"2027-02-28", {2028, 2, 29}, true},
        {"2027-03-01", {2028, 2, 29}, false},
        {"", kConsultation, true},  // never checked: a row added by hand
        {"16/12/2026", kConsultation, true},
        {"2026-13-01", kConsultation, true},
        {"2025-02-29", kConsultation, true},
        {"2026-12-16 ", kConsultation, true},
    };
    for (const auto& [maj, consultation, stale] : cases) {
        EXPECT_EQ(TCountryTable::Stale(Row("X", kNo, kUpToDate, maj), consultation), stale) << maj;
    }
    EXPECT_EQ(ParseDay("2024-02-29"), (TDay{2024, 2, 29}));
    EXPECT_FALSE(ParseDay("2023-02-29"));
    EXPECT_FALSE(ParseDay("2024-0a-01"));
}

TEST(Merge, RanksValuesOutsideTheVocabularyAboveEveryKnownValue) {
    for (int column = 0; column < TCountryTable::Standard().AdviceCount(); ++column) {
        for (const TAdviceValue& entry :
             TCountryTable::Standard().Advice()[static_cast<std::size_t>(column)].vocabulary) {
            EXPECT_EQ(TCountryTable::Standard().Rank(column, entry.value), entry.rank);
            EXPECT_LT(entry.rank, kUnknownRank);
        }
        EXPECT_EQ(TCountryTable::Standard().Rank(column, ""), kUnknownRank);
        EXPECT_EQ(TCountryTable::Standard().Rank(column, "non"),
                  kUnknownRank);  // values are compared byte for byte
    }
    EXPECT_EQ(TCountryTable::Standard().Rank(kPolio, kMandatory),
              kUnknownRank);  // a value of another column
}

// A destination of the malaria model: its first eight values as Row gives them.
TCountryRow MalariaRow(const std::string& pays, const std::string& malaria,
                       const std::string& zones, const std::string& medicines) {
    TCountryRow row = Row(pays, kNo);
    // The malaria model has the first eight fields, then PALU.
    row.values.resize(support::kMalariaField);
    row.values.push_back(malaria);
    row.details.resize(support::kMalariaField + 1);
    row.details[support::kMalariaField] = {zones, medicines};
    return row;
}

// The details of a merge's malaria field as "PAYS [zones|medicines] PAYS [...]".
std::string MalariaDetails(const TMerge& merge) {
    std::string text;
    for (const TDestinationDetails& d : merge.details[support::kMalariaField]) {
        text += (text.empty() ? "" : " ") + d.pays + " [";
        for (std::size_t i = 0; i < d.texts.size(); ++i) text += (i == 0 ? "" : "|") + d.texts[i];
        text += "]";
    }
    return text;
}

// The strictest malaria advice names the destination behind it; the zones and medicines of
// each destination it concerns follow, once each, in itinerary order; where there is no
// transmission the row's words are history, not advice.
TEST(Merge, GivesTheMalariaDetailsOfEachDestinationConcerned) {
    const std::string chemo = support::kChemoprophylaxis;
    const std::string stay = support::kDependsOnStay;
    const std::string mosquitoes = support::kMosquitoesOnly;
    const std::vector<TCountryRow> rows = {
        MalariaRow("MALI", chemo, "", "AP, DOXY, MQ"),
        MalariaRow("PEROU", stay, "Sous 2 000 m", "AP, DOXY"),
        MalariaRow("THAILANDE", stay, "Frontières", "AP"),
        MalariaRow("ALGERIE", kNo, "Certifié exempt en 2019", ""),
        MalariaRow("CAP-VERT", mosquitoes, "Praia, cas sporadiques", ""),
        MalariaRow("BENIN", chemo, "", ""),
        MalariaRow("MANUEL", "Peut-être", "Au sud", ""),
        MalariaRow("VIDE", "", "Au nord", ""),
    };
    struct TCase {
        std::vector<std::string> itinerary;
        std::string merged;
        std::string details;
    };
    const TCase cases[] = {
        {{"MALI"}, chemo + ": MALI", "MALI [|AP, DOXY, MQ]"},
        {{"PEROU", "MALI"},
         chemo + ": MALI | " + stay + ": PEROU",
         "PEROU [Sous 2 000 m|AP, DOXY] MALI [|AP, DOXY, MQ]"},
        {{"PEROU", "THAILANDE"},
         stay + ": PEROU, THAILANDE",
         "PEROU [Sous 2 000 m|AP, DOXY] THAILANDE [Frontières|AP]"},
        {{"ALGERIE", "PEROU"}, stay + ": PEROU | Non: ALGERIE", "PEROU [Sous 2 000 m|AP, DOXY]"},
        {{"ALGERIE"}, "Non: ALGERIE", ""},
        {{"PEROU", "MALI", "PEROU"},
         chemo + ": MALI | " + stay + ": PEROU",
         "PEROU [Sous 2 000 m|AP, DOXY] MALI [|AP, DOXY, MQ]"},
        // Protection alone is still a risk; a value nobody knows, or none, may be one.
        {{"CAP-VERT", "ALGERIE"},
         mosquitoes + ": CAP-VERT | Non: ALGERIE",
         "CAP-VERT [Praia, cas sporadiques|]"},
        {{"MANUEL", "VIDE"}, "?Peut-être: MANUEL | ?: VIDE", "MANUEL [Au sud|] VIDE [Au nord|]"},
        // Concerned but nothing written: named by the advice, no details line.
        {{"BENIN", "PEROU"},
         chemo + ": BENIN | " + stay + ": PEROU",
         "PEROU [Sous 2 000 m|AP, DOXY]"},
        {{"ATLANTIDE", "MALI"}, chemo + ": MALI", "MALI [|AP, DOXY, MQ]"},
        {{"ATLANTIDE"}, "", ""},
    };
    const TCountryTable model = support::WithMalaria();
    for (const TCase& c : cases) {
        const TMerge merge = MergeItinerary(c.itinerary, rows, kConsultation, model);
        EXPECT_EQ(Summary(merge, support::kMalariaField), c.merged)
            << testing::PrintToString(c.itinerary);
        EXPECT_EQ(MalariaDetails(merge), c.details) << testing::PrintToString(c.itinerary);
    }

    // A field without details, and a model without any, have none to give.
    const TMerge merge = MergeItinerary({"MALI"}, rows, kConsultation, model);
    ASSERT_EQ(merge.details.size(), 9u);
    for (int field = 0; field < support::kMalariaField; ++field) {
        EXPECT_TRUE(merge.details[static_cast<std::size_t>(field)].empty()) << field;
    }
    for (const auto& details : MergeItinerary({"MALI"}, rows, kConsultation).details) {
        EXPECT_TRUE(details.empty());
    }
}

// The table compiled into the program is the shipped vocabulary.csv, and the legend
// gives every value a meaning, in French and in English.
TEST(Merge, TheCompiledVocabularyIsTheShippedOne) {
    std::istringstream lines(
        support::ReadFile(std::string(KELMORIN_DATA_DIR) + "/countries/vocabulary.csv"));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "COLONNE;VALEUR;RANG\r");
    std::set<std::tuple<std::string, std::string, int>> shipped, compiled;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find(';');
        const std::size_t second = line.find(';', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        shipped.emplace(line.substr(0, first), line.substr(first + 1, second - first - 1),
                        std::stoi(line.substr(second + 1)));
    }
    for (const TAdviceField& field : TCountryTable::Standard().Advice()) {
        for (const TAdviceValue& entry : field.vocabulary) {
            compiled.emplace(field.field, entry.value, entry.rank);
            EXPECT_GT(std::u8string_view(entry.meaning).size(), 10u) << entry.value;
            EXPECT_FALSE(std::u8string_view(entry.valueEn).empty()) << entry.value;
            EXPECT_GT(std::u8string_view(entry.meaningEn).size(), 10u) << entry.value;
        }
        EXPECT_FALSE(std::u8string_view(field.titleEn).empty()) << field.field;
    }
    EXPECT_EQ(compiled, shipped);
}

// The rows as the table holds them, whatever the order of its fields; a field it lacks
// reads as empty.
TEST(Merge, ReadsTheRowsOfATable) {
    TMlb2 table;
    ASSERT_TRUE(support::LoadFromBytes(table, support::TFormat::CSV,
                                       "NOTE;PAYS;FIEVREJ;RAGE;MAJ\r\n"
                                       "\xC0 confirmer;PEROU;Zones \xE0 risque;Non;2026-12-16\r\n"
                                       ";BRESIL;Recommand\xE9"
                                       "e;;\r\n"));
    const std::vector<TCountryRow> rows = TCountryTable::Standard().ReadRows(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pays, "PEROU");
    EXPECT_EQ(rows[0].values[kYellowFever], kZones);
    EXPECT_EQ(rows[0].values[kRabies], kNo);
    EXPECT_EQ(rows[0].values[kPolio], "");
    EXPECT_EQ(rows[0].maj, "2026-12-16");
    EXPECT_EQ(rows[0].note, "\xC0 confirmer");
    EXPECT_EQ(rows[0].sources, "");
    EXPECT_EQ(rows[1].values[kYellowFever], kRecommended);
}

}  // namespace
