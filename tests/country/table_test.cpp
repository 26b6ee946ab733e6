// The country table's model: its fields and header, how rows are read, the provenance of a
// row, and an advice field added to a model reaching the rows and the merge.
#include "country/table.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "country/merge.h"
#include "engine/mlb2.h"
#include "tests/support/support.h"
#include "tests/support/tableheader.h"

namespace {

const TDay kToday{2026, 12, 16};

// The shipped model with a tenth advice field of two values, which files may lack.
TCountryTable WithTenthField() {
    std::vector<TAdviceField> advice = TCountryTable::Standard().Advice();
    advice.push_back({"PALU",
                      u8"Paludisme :",
                      u8"Paludisme",
                      {{"Chimioprophylaxie", 2, false, u8"Un traitement préventif."},
                       {"Non", 1, false, u8"Pas de transmission."}},
                      false});
    return TCountryTable(std::move(advice));
}

TEST(CountryTable, ShippedFieldsAndHeader) {
    const TCountryTable& model = TCountryTable::Standard();
    EXPECT_EQ(model.HeaderLine(), support::kHeader);
    EXPECT_EQ(model.AdviceCount(), 8);
    std::string required;
    for (const std::string& field : model.RequiredFields()) required += field + ";";
    EXPECT_EQ(required + "\r\n", std::string(support::kNineFields) + ";\r\n");
    EXPECT_EQ(model.AdviceIndex("RAGE"), 5);
    EXPECT_EQ(model.AdviceIndex("PAYS"), -1);
}

TEST(CountryTable, NamesFieldsAsTheWindowDoes) {
    const TCountryTable& model = TCountryTable::Standard();
    const std::tuple<std::string, std::u8string> cases[] = {
        {"PAYS", u8"Destination"},
        {"FIEVREJ", u8"Fièvre jaune"},
        {"MENINGOAC", u8"Méningite A-C"},
        {"ENCEPHALJ", u8"Enc. japonaise"},
        {"MAJ", u8"Date de vérification"},
        {"NOTE", u8"Note"},
        {"MON_CHAMP", u8""},
    };
    for (const auto& [field, name] : cases) EXPECT_TRUE(model.FieldName(field) == name) << field;
}

TEST(CountryTable, ProvenanceOfARow) {
    using TMark = TProvenance::TMark;
    const std::tuple<std::string, std::string, std::string, TMark> cases[] = {
        {"2026-12-16", "OMS", "", TMark::None},
        {"2025-12-16", "OMS", "", TMark::None},  // a year to the day
        {"2025-12-15", "OMS", "", TMark::Old},
        {"16/12/2026", "OMS", "", TMark::Old},  // no day that can be read
        {"", "OMS", "", TMark::Old},
        // To confirm goes before old: the doubt is about the value itself.
        {"2020-01-01", "OMS", "\xC0 confirmer : RAGE.", TMark::ToConfirm},
        {"2026-12-16", "",
         "  \xC0 confirmer, valeurs recopi\xE9"
         "es.",
         TMark::ToConfirm},
        {"2026-12-16", "", "Voir \xC0 confirmer", TMark::None},
        {"", "", "", TMark::Missing},
    };
    for (const auto& [maj, sources, note, mark] : cases) {
        const TCountryRow row{"X", {}, maj, sources, note};
        const TProvenance provenance = TCountryTable::Provenance(row, kToday);
        EXPECT_EQ(provenance.mark, mark) << maj << " / " << note;
        EXPECT_EQ(provenance.checked, maj);
        EXPECT_EQ(provenance.sources, sources);
        EXPECT_EQ(provenance.note, note);
    }
}

// A row read through a model with a tenth field, from a table that has it and from one
// that does not; the merge ranks it by its own vocabulary.
TEST(CountryTable, ATenthAdviceFieldReachesTheRowsAndTheMerge) {
    const TCountryTable model = WithTenthField();
    EXPECT_EQ(model.HeaderLine(), std::string(support::kNineFields) + ";PALU;MAJ;SOURCES;NOTE\r\n");
    std::string required;
    for (const std::string& field : model.RequiredFields()) required += field + ";";
    EXPECT_EQ(required, std::string(support::kNineFields) + ";");

    TMlb2 table;
    ASSERT_TRUE(support::LoadFromBytes(table, support::TFormat::CSV,
                                       "PAYS;PALU;FIEVREJ\r\nMALI;Chimioprophylaxie;Obligatoire\r\n"
                                       "FRANCE;Non;Non\r\nPEROU;Peut-\xEAtre;Non\r\n"));
    const std::vector<TCountryRow> rows = model.ReadRows(table);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].values.size(), 9u);
    EXPECT_EQ(rows[0].Value(8), "Chimioprophylaxie");
    EXPECT_EQ(rows[0].Value(0), "Obligatoire");
    EXPECT_EQ(model.ReadRow(table, 2).Value(8), "Non");
    EXPECT_EQ(TCountryTable::Standard().ReadRows(table)[0].values.size(), 8u);

    const TMerge merge = MergeItinerary({"FRANCE", "MALI"}, rows, kToday, model);
    ASSERT_EQ(merge.columns.size(), 9u);
    ASSERT_EQ(merge.columns[8].size(), 2u);
    EXPECT_EQ(merge.columns[8][0].value, "Chimioprophylaxie");
    EXPECT_TRUE(merge.columns[8][0].known);
    EXPECT_EQ(merge.columns[8][1].value, "Non");
    // A value outside the field's vocabulary counts as the strictest.
    const TMerge unknown = MergeItinerary({"MALI", "PEROU"}, rows, kToday, model);
    EXPECT_EQ(unknown.columns[8][0].value, "Peut-\xEAtre");
    EXPECT_FALSE(unknown.columns[8][0].known);
}

}  // namespace
