#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/mlb2.h"

namespace {

// A table of one field, PAYS, whose rows hold the given names.
class TableTest : public ::testing::Test {
protected:
    void Rows(std::initializer_list<const char*> names) {
        table.AddField("PAYS");
        for (const char* name : names) {
            table.AddRow();
            table.SetData("PAYS", name);
        }
    }
    // The cursor and both flags, in one comparable value.
    std::string State() const {
        return std::to_string(table.Cursor()) + (table.BeginningOfFile() ? " BOF" : "") +
               (table.EndOfFile() ? " EOF" : "");
    }

    TMlb2 table;
};

TEST_F(TableTest, NewTableIsEmptyWithItsDefaults) {
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.GetPosition(), 0);
    EXPECT_EQ(State(), "-1 BOF EOF");
    EXPECT_EQ(table.GetTableName(), "");
    EXPECT_EQ(table.ErrorCode(), 0);
    EXPECT_EQ(table.QuoteSeparator(), "\"");
    EXPECT_EQ(table.CSVSeparator(), ";");
    EXPECT_TRUE(table.SeekForward());
    EXPECT_FALSE(table.SeekStarted());
    EXPECT_FALSE(table.Distinct());
    EXPECT_FALSE(table.Concordances().CaseSensitive());
    EXPECT_TRUE(table.Concordances().KeepSpaces());
    EXPECT_TRUE(table.Concordances().WildCards());
}

TEST_F(TableTest, AddFieldRefusesBlankAndExactDuplicateNames) {
    EXPECT_TRUE(table.AddField("PAYS"));
    EXPECT_FALSE(table.AddField("PAYS"));
    EXPECT_FALSE(table.AddField(""));
    EXPECT_FALSE(table.AddField("   "));
    EXPECT_TRUE(table.AddField("pays"));
    EXPECT_TRUE(table.AddField(" PAYS"));
    EXPECT_TRUE(table.AddField("PAYS "));
    EXPECT_TRUE(table.AddField("\t"));
    EXPECT_EQ(table.FieldCount(), 5);
    EXPECT_EQ(table.GetFieldName(3), " PAYS");
    EXPECT_EQ(table.GetFieldType(3), "STRING");
}

TEST_F(TableTest, AddFieldGivesEveryRowAnEmptyCell) {
    Rows({"FRANCE", "PEROU"});
    ASSERT_TRUE(table.AddField("RAGE"));
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(table.GetRow(row - 1)->Count(), 2);
        EXPECT_EQ(table.GetDataByIndex(2, row), "");
    }
    EXPECT_TRUE(table.SetData("RAGE", "Oui"));
    EXPECT_EQ(table.GetDataByIndex(2, 2), "Oui");
}

TEST_F(TableTest, AddRowMakesTheNewRowCurrentEvenWithoutFields) {
    EXPECT_TRUE(table.AddRow());
    EXPECT_EQ(table.GetRow(0)->Count(), 0);
    EXPECT_TRUE(table.AddRow());
    table.GoFirst();
    EXPECT_TRUE(table.AddRow());
    EXPECT_EQ(State(), "2");
}

TEST_F(TableTest, NavigationSetsTheFlagsOnSuccessAndFailure) {
    struct Step {
        const char* name;
        bool (TMlb2::*move)();
        int rows;    // rows in the table
        int before;  // Go() before the move, 0 for none
        bool result;
        const char* state;
    };
    const Step steps[] = {
        {"first", &TMlb2::GoFirst, 3, 2, true, "0"},
        {"first empty", &TMlb2::GoFirst, 0, 0, false, "-1 BOF EOF"},
        {"last", &TMlb2::GoLast, 3, 1, true, "2"},
        {"last empty", &TMlb2::GoLast, 0, 0, false, "-1 BOF EOF"},
        {"next", &TMlb2::GoNext, 3, 1, true, "1"},
        {"next on last", &TMlb2::GoNext, 3, 3, false, "2 EOF"},
        {"next empty", &TMlb2::GoNext, 0, 0, false, "-1 BOF EOF"},
        {"previous", &TMlb2::GoPrevious, 3, 3, true, "1"},
        {"previous on first", &TMlb2::GoPrevious, 3, 1, false, "0 BOF"},
        {"previous empty", &TMlb2::GoPrevious, 0, 0, false, "-1 BOF EOF"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        TMlb2 t;
        t.AddField("PAYS");
        for (int i = 0; i < step.rows; ++i) t.AddRow();
        if (step.before > 0) t.Go(step.before);
        // A failed Go sets both flags; the move must set them afresh.
        t.Go(0);
        EXPECT_EQ((t.*step.move)(), step.result);
        EXPECT_EQ(std::to_string(t.Cursor()) + (t.BeginningOfFile() ? " BOF" : "") +
                      (t.EndOfFile() ? " EOF" : ""),
                  step.state);
    }
}

TEST_F(TableTest, FailedGoKeepsTheRowReadable) {
    Rows({"A", "B", "C"});
    table.Go(2);
    EXPECT_FALSE(table.Go(0));
    EXPECT_EQ(State(), "1 BOF EOF");
    EXPECT_FALSE(table.Go(4));
    EXPECT_EQ(table.GetData("PAYS"), "B");
    table.GoLast();
    EXPECT_FALSE(table.Go(4));
    EXPECT_FALSE(table.GoNext());
    EXPECT_EQ(State(), "2 EOF");
}

TEST_F(TableTest, RemoveRowLeavesTheExpectedRowCurrent) {
    struct Case {
        int rows;
        int current;
        const char* state;
        const char* shown;
    };
    const Case cases[] = {
        {3, 1, "0", "B"},  // the row that followed takes the same number
        {3, 2, "1", "C"},
        {3, 3, "1", "B"},          // the new last row
        {1, 1, "-1 BOF EOF", ""},  // nothing left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, on " + std::to_string(c.current));
        TMlb2 t;
        t.AddField("PAYS");
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < c.rows; ++i) {
            t.AddRow();
            t.SetData("PAYS", names[i]);
        }
        t.Go(c.current);
        EXPECT_TRUE(t.RemoveRow());
        EXPECT_EQ(t.RowCount(), c.rows - 1);
        EXPECT_EQ(std::to_string(t.Cursor()) + (t.BeginningOfFile() ? " BOF" : "") +
                      (t.EndOfFile() ? " EOF" : ""),
                  c.state);
        EXPECT_EQ(t.GetData("PAYS"), c.shown);
    }
}

TEST_F(TableTest, RemoveRowKeepsTheFlagsOfAFirstOrMiddleRow) {
    Rows({"A", "B", "C"});
    table.GoFirst();
    table.GoPrevious();
    ASSERT_EQ(State(), "0 BOF");
    table.RemoveRow();
    EXPECT_EQ(State(), "0 BOF");
}

TEST_F(TableTest, RemoveRowAtCanLeaveTheCursorBeyondTheLastRow) {
    Rows({"A", "B", "C"});
    ASSERT_TRUE(table.RemoveRowAt(1));
    EXPECT_EQ(table.GetPosition(), 3);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(State(), "2");
    EXPECT_EQ(table.GetData("PAYS"), "");
    EXPECT_FALSE(table.SetData("PAYS", "X"));
    EXPECT_FALSE(table.SetDataByIndex(1, "X"));
    EXPECT_FALSE(table.GoNext());
    EXPECT_EQ(table.GetDataByIndex(1, 2), "C");
    EXPECT_FALSE(table.RemoveRowAt(0));
    EXPECT_FALSE(table.RemoveRowAt(3));
    // With the cursor beyond the rows, RemoveRow removes nothing and goes to the last row.
    EXPECT_FALSE(table.RemoveRow());
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetData("PAYS"), "C");
    ASSERT_TRUE(table.RemoveRowAt(2));
    EXPECT_TRUE(table.GoPrevious());
    EXPECT_EQ(table.GetData("PAYS"), "B");
}

TEST_F(TableTest, DataAccessOutOfRangeGivesNothing) {
    Rows({"A", "B"});
    table.AddField("RAGE");
    table.GoFirst();
    for (auto [column, row] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 3}}) {
        EXPECT_EQ(table.GetDataByIndex(column, row), "");
    }
    EXPECT_EQ(table.Cursor(), 0);
    EXPECT_EQ(table.GetDataByIndex(1, 2), "B");
    EXPECT_EQ(table.GetData("pays"), "");
    EXPECT_FALSE(table.SetData("pays", "x"));
    EXPECT_FALSE(table.SetDataByIndex(0, "x"));
    EXPECT_FALSE(table.SetDataByIndex(3, "x"));
    EXPECT_TRUE(table.SetDataByIndex(2, "Oui"));
    EXPECT_EQ(table.GetData("RAGE"), "Oui");
    EXPECT_EQ(table.GetRow(-1), nullptr);
    EXPECT_EQ(table.GetRow(2), nullptr);
    EXPECT_EQ(table.GetFieldName(3), "");
    table.SetFieldType(3, "FLOAT");
    EXPECT_EQ(table.GetFieldType(3), "");
    table.SetFieldType(1, "anything");
    EXPECT_EQ(table.GetFieldType(1), "anything");
}

TEST_F(TableTest, NameFromFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Kelmorin.csv", "Kelmorin"},
        {"C:\\data.d\\Pays.2024.csv", "Pays.2024"},
        {"C:Liste.txt", "Liste"},
        {"/home/x.y/Pays.csv", "Pays"},
        {"my.folder\\README", ""},
        {"", ""},
        {".csv", ""},
    };
    for (auto [path, name] : cases) {
        table.SetTableName("old");
        table.SetNameFromFileName(path);
        EXPECT_EQ(table.GetTableName(), name) << path;
    }
}

TEST_F(TableTest, ClearKeepsTheSettingsAndResetsTheRest) {
    Rows({"A"});
    table.SetTableName("Pays");
    table.SetCSVSeparator(",");
    table.SetQuoteSeparator("'");
    table.SetDistinct(true);
    table.InitSeek(false);
    table.Clear();
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(State(), "-1 BOF EOF");
    EXPECT_FALSE(table.Distinct());
    EXPECT_FALSE(table.SeekStarted());
    EXPECT_EQ(table.GetTableName(), "Pays");
    EXPECT_EQ(table.CSVSeparator(), ",");
    EXPECT_EQ(table.QuoteSeparator(), "'");
    EXPECT_FALSE(table.SeekForward());
    EXPECT_FALSE(table.Concordances().CaseSensitive());
    EXPECT_TRUE(table.AddField("PAYS"));
}

// A table kept open for long: rows added, filled and removed over and over. Removed rows
// and replaced values must give their room back, so the storage stops growing once the
// churn has settled, and an emptied table holds nothing.
TEST(TableMemory, ChurnStaysBounded) {
    TMlb2 table;
    const char* fields[] = {"PAYS",     "FIEVREJ", "DTP",     "HVA",      "HVB",
                            "TYPHOIDE", "RAGE",    "MENINGO", "ENCEPHALJ"};
    for (const char* field : fields) table.AddField(field);
    // Rows that stay, so that the storage is never simply emptied.
    for (int i = 0; i < 200; ++i) {
        table.AddRow();
        table.SetData("PAYS", "PAYS " + std::to_string(i));
    }
    std::mt19937 random(1);
    std::size_t settled = 0;
    for (int cycle = 0; cycle < 100000; ++cycle) {
        table.AddRow();
        for (const char* field : fields) {
            table.SetData(
                field, std::string(std::uniform_int_distribution<std::size_t>(0, 40)(random), 'v'));
        }
        // Replacing a value, longer then shorter.
        table.SetData("PAYS", std::string(120, 'p'));
        table.SetData("PAYS", "P");
        ASSERT_TRUE(
            table.RemoveRowAt(std::uniform_int_distribution<int>(1, table.RowCount())(random)));
        if (cycle == 10000) settled = table.RowBytesHeld();
    }
    EXPECT_EQ(table.RowCount(), 200);
    // Not a byte more over the last 90,000 cycles, which passed some 50 MB through.
    EXPECT_LE(table.RowBytesHeld(), settled);
    EXPECT_LT(settled, 1u << 20);
    while (table.RowCount() > 0) table.RemoveRowAt(1);
    EXPECT_EQ(table.RowBytesHeld(), 0u);
}

// Rows whose values change size from phase to phase leave room that later rows cannot
// reuse; the table gathers its rows up then, and keeps every value.
TEST(TableMemory, ShiftingSizesAreGatheredUpAndKeepTheValues) {
    TMlb2 table;
    table.AddField("A");
    table.AddField("B");
    std::vector<std::pair<std::string, std::string>> model;
    std::mt19937 random(2);
    std::size_t most = 0;
    for (const std::size_t size : {16, 200, 1500, 9000, 50000, 120000, 24, 700}) {
        for (int i = 0; i < 400; ++i) {
            table.AddRow();
            std::string a(size + random() % 8, static_cast<char>('a' + i % 26));
            table.SetData("A", a);
            table.SetData("B", std::to_string(i));
            model.emplace_back(a, std::to_string(i));
            most = std::max(most, table.RowBytesHeld());
            ASSERT_LE(table.RowBytesHeld(), 2 * table.RowBytesInUse() + (8u << 20));
        }
        // Most rows go, the first ones of each phase stay.
        while (model.size() > 30) {
            const int row =
                std::uniform_int_distribution<int>(11, static_cast<int>(model.size()))(random);
            ASSERT_TRUE(table.RemoveRowAt(row));
            model.erase(model.begin() + (row - 1));
            ASSERT_LE(table.RowBytesHeld(), 2 * table.RowBytesInUse() + (8u << 20));
        }
        ASSERT_EQ(table.RowCount(), static_cast<int>(model.size()));
        for (int row = 1; row <= table.RowCount(); ++row) {
            ASSERT_EQ(table.GetDataByIndex(1, row), model[static_cast<std::size_t>(row) - 1].first);
            ASSERT_EQ(table.GetDataByIndex(2, row),
                      model[static_cast<std::size_t>(row) - 1].second);
        }
    }
    // The cursor and the rows still agree after the rows moved.
    ASSERT_TRUE(table.Go(5));
    EXPECT_EQ(table.GetData("B"), model[4].second);
    EXPECT_TRUE(table.SetData("B", "cinq"));
    EXPECT_EQ(table.GetDataByIndex(2, 5), "cinq");
}

}  // namespace
