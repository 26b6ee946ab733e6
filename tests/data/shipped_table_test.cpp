#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/search/names.h"
#include "country/sources.h"
#include "country/table.h"
#include "country/vocabulary.h"
#include "engine/mlb2.h"
#include "formats/stream.h"

namespace {

const std::string kTable = std::string(KELMORIN_DATA_DIR) + "/Kelmorin.csv";

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ShippedTable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(table.LoadFromFile(kTable)) << table.ErrorMessage(); }
    TMlb2 table;
};

// The nine fields the window has always shown, then where each row's advice comes from,
// then the advice added later, malaria with its zones and medicines: an older table's
// columns keep their places.
TEST_F(ShippedTable, HasTheNineFieldsThenTheirProvenanceThenTheLaterAdvice) {
    const char* names[] = {"PAYS",       "FIEVREJ",   "DTPOLIO",   "HVA",       "HVB",
                           "TYPHIM",     "RAGE",      "MENINGOAC", "ENCEPHALJ", "MAJ",
                           "SOURCES",    "NOTE",      "ENCEPHTIQ", "CHOLERA",   "PALU",
                           "PALU_ZONES", "PALU_MEDIC"};
    ASSERT_EQ(table.FieldCount(), static_cast<int>(std::size(names)));
    for (int column = 1; column <= table.FieldCount(); ++column)
        EXPECT_EQ(table.GetFieldName(column), names[column - 1]);
    // Every UN member state and the usual other destinations.
    EXPECT_GE(table.RowCount(), 220);
}

// The search is exact and the search field capitalises a to z only: a name must be made of
// what a French keyboard types into it as is, and appear once.
TEST_F(ShippedTable, CountryNamesAreTypeableAndUnique) {
    std::set<std::string> seen;
    std::string previous;
    for (int row = 1; row <= table.RowCount(); ++row) {
        const std::string name = table.GetDataByIndex(1, row);
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ '-"), std::string::npos);
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        EXPECT_TRUE(seen.insert(name).second) << "twice";
        EXPECT_LT(previous, name) << "out of order";
        previous = name;
    }
    for (const char* name :
         {"FRANCE", "GUYANE FRANCAISE", "COTE D'IVOIRE", "PEROU", "ETATS-UNIS"}) {
        EXPECT_EQ(seen.count(name), 1u) << name;
    }
}

int Column(const TMlb2& table, const std::string& field) {
    for (int column = 1; column <= table.FieldCount(); ++column)
        if (table.GetFieldName(column) == field) return column;
    return 0;
}

// Every malaria level is one the country model ranks (the merge of an itinerary would
// put an unknown one first), and the medicines are codes, never words.
TEST_F(ShippedTable, MalariaLevelsAreOnesTheModelRanks) {
    const int level = Column(table, "PALU");
    const int medicines = Column(table, "PALU_MEDIC");
    ASSERT_GT(level, 0);
    ASSERT_EQ(medicines, level + 2);
    std::set<std::string> levels;
    for (std::size_t i = 0; i < std::size(vocabulary::kColumns); ++i) {
        if (std::string_view(vocabulary::kColumns[i].field) != "PALU") continue;
        for (const vocabulary::TEntry& entry : vocabulary::kEntries)
            if (entry.column == static_cast<int>(i)) levels.insert(entry.value);
    }
    EXPECT_EQ(levels.size(), 4u);
    for (int row = 1; row <= table.RowCount(); ++row) {
        SCOPED_TRACE(table.GetDataByIndex(1, row));
        EXPECT_EQ(levels.count(table.GetDataByIndex(level, row)), 1u);
        EXPECT_EQ(
            table.GetDataByIndex(medicines, row).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ, "),
            std::string::npos);
    }
}

// As the program reads the shipped other names: no damaged line, and every destination
// has the one name the English sheet uses, which the search also knows.
TEST_F(ShippedTable, EveryDestinationHasItsEnglishName) {
    const TOtherNames names =
        ParseOtherNames(Bytes(std::string(KELMORIN_DATA_DIR) + "/" + kOtherNamesFile));
    ASSERT_FALSE(names.badHeader);
    EXPECT_TRUE(names.damagedLines.empty());
    std::vector<std::string> pays;
    for (int row = 1; row <= table.RowCount(); ++row) pays.push_back(table.GetDataByIndex(1, row));
    TNameFinder finder;
    finder.Reset(pays, names.names);
    for (int row = 1; row <= table.RowCount(); ++row) {
        const std::string english = EnglishName(names, pays[static_cast<std::size_t>(row - 1)]);
        SCOPED_TRACE(pays[static_cast<std::size_t>(row - 1)]);
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(finder.Matches(english), std::vector<int>{row - 1});
    }
    EXPECT_EQ(EnglishName(names, "COTE D'IVOIRE"), "Ivory Coast");
    EXPECT_EQ(EnglishName(names, "LA REUNION"), "R\xE9union");
}

// A shipped value whose only sources are secondary reports (press, tourism office, forum) is
// read as to confirm, by the window and the sheet alike; one that an authority backs and the
// note does not doubt is not.
TEST_F(ShippedTable, AValueOnlySecondaryReportsBackIsToConfirm) {
    const TCountryTable& model = TCountryTable::Standard();
    int secondaryOnly = 0, backed = 0;
    for (const TCountryRow& row : model.ReadRows(table)) {
        const TProvenance provenance = model.Provenance(row, {2026, 12, 16});
        ASSERT_EQ(provenance.values.size(), model.Advice().size());
        for (int i = 0; i < model.AdviceCount(); ++i) {
            const TValueSources& value = provenance.values[static_cast<std::size_t>(i)];
            SCOPED_TRACE(row.pays + " " + model.Advice()[static_cast<std::size_t>(i)].field);
            if (OnlySecondary(value.sources)) {
                ++secondaryOnly;
                EXPECT_TRUE(model.Unconfirmed(row, i));
                EXPECT_EQ(provenance.mark, TProvenance::TMark::ToConfirm);
            } else if (!model.Unconfirmed(row, i)) {
                ++backed;
            }
        }
    }
    EXPECT_GT(secondaryOnly, 0);
    EXPECT_GT(backed, 0);
}

// The backup written at every start must be the same file.
TEST_F(ShippedTable, SavesBackByteForByte) {
    TMemorySink sink;
    table.SaveToCSV(sink);
    EXPECT_EQ(sink.Bytes(), Bytes(kTable));
}

}  // namespace
