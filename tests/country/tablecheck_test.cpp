// A table file's bytes before they are trusted: what spreadsheets write is named, the
// table's own files pass, and a file Kelmorin wrote is trusted whatever its values hold.
#include "country/tablecheck.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/mlb2.h"
#include "tests/support/support.h"
#include "tests/support/tableheader.h"

namespace {

using TProblem = TTableCheck::TProblem;

TEST(TableCheck, NamesWhatSpreadsheetsWrite) {
    const std::string header = support::kNineFieldsHeader;
    const std::tuple<std::string, TProblem, int> cases[] = {
        {"", TProblem::None, 0},
        {header + "P\xC9ROU;Non;\xC0 jour;a;b;c;d;e;f\r\n", TProblem::None, 0},
        {"PAYS\r\nFRANCE\r\n", TProblem::None, 0},  // a lone PAYS is a table
        {"\xEF\xBB\xBFPAYS;FIEVREJ\r\n", TProblem::Utf8, 1},
        {"PAYS;FIEVREJ\nP\xC3\x89ROU;Recommand\xC3\xA9"
         "e\n",
         TProblem::Utf8, 1},
        {"PAYS,FIEVREJ,DTPOLIO\r\nPEROU,Non,Oui\r\n", TProblem::Comma, 1},
        {"\"PAYS\",\"FIEVREJ\"\r\n", TProblem::Comma, 1},
        {"NOM\r\nA\r\n", TProblem::SingleColumn, 1},
        {"NOM;PRIX\r\nA;1\r\n", TProblem::NoPays, 1},
        {"\"PAYS\";\"FIEVREJ\"\r\n\"PEROU\";\"Non\"\r\n", TProblem::Quoted, 1},
        {"PAYS;NOTE\r\nFRANCE;ok\r\nPEROU;\"a; b\"\r\n", TProblem::Quoted, 3},
        {"PAYS;NOTE\r\nPEROU;\"dit \"\"non\"\"\"\r\n", TProblem::Quoted, 2},
        {"PAYS;NOTE\r\nPEROU;\"une ligne\r\nl'autre\";\r\n", TProblem::Quoted, 2},
        // A quote inside a value, or an escaped separator, is the table's own.
        {"PAYS;NOTE\r\nPEROU;dit \"non\"\r\nMALI;a\\;\"b\"\r\n", TProblem::None, 0},
        // So are the writer's three escapes; any other backslash a spreadsheet left.
        {"PAYS;NOTE\r\nPEROU;a\\;b\\\\c\\nd\\Ne\r\n", TProblem::None, 0},
        {"PAYS;NOTE\r\nPEROU;a\r\nMALI;C:\\cartes\r\n", TProblem::Backslash, 3},
        {"PAYS;NOTE\r\nPEROU;fin\\\r\n", TProblem::Backslash, 2},
    };
    for (const auto& [bytes, problem, line] : cases) {
        const TTableCheck check = CheckTableBytes(bytes);
        EXPECT_EQ(check.problem, problem) << bytes;
        EXPECT_EQ(check.line, line) << bytes;
    }
}

// A line's values against the names of the first line, counted as the table's reader
// splits: more is refused (a bare ";" of a value would shift the row), fewer is named but
// read (missing values are empty), blank lines and escaped separators do not count.
TEST(TableCheck, CountsEachLinesValues) {
    struct TCase {
        std::string bytes;
        TProblem problem;
        int line, values, shortLine, shortValues;
    };
    const TCase cases[] = {
        {"PAYS;A;B\r\nPEROU;1;2\r\n\r\n   \r\nMALI;a\\;b;c\r\n", TProblem::None, 0, 0, 0, 0},
        {"PAYS;A;B\r\nPEROU;1;2\r\nMALI;Zone; nord;3\r\n", TProblem::FieldCount, 3, 4, 0, 0},
        {"PAYS;A;B\r\nPEROU;1\r\nMALI;a;b\r\n", TProblem::None, 0, 0, 2, 2},
        // The first short line is named, a longer one after it still refused.
        {"PAYS;A;B\r\nPEROU;1\r\nMALI;a;b;c\r\n", TProblem::FieldCount, 3, 4, 0, 0},
        // What follows a Ctrl-Z at a line's start is no row.
        {"PAYS;A;B\r\nPEROU;1;2\r\n\x1A;;;;;\r\n", TProblem::None, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        const TTableCheck check = CheckTableBytes(c.bytes);
        EXPECT_EQ(check.problem, c.problem) << c.bytes;
        EXPECT_EQ(check.line, c.line) << c.bytes;
        EXPECT_EQ(check.values, c.values) << c.bytes;
        if (c.problem == TProblem::FieldCount) {
            EXPECT_EQ(check.names, 3) << c.bytes;
        }
        EXPECT_EQ(check.shortLine, c.shortLine) << c.bytes;
        EXPECT_EQ(check.shortValues, c.shortValues) << c.bytes;
    }
}

TEST(TableCheck, EndsMidLineWhenTheLastLineHasNoEnd) {
    EXPECT_FALSE(EndsMidLine(""));
    EXPECT_FALSE(EndsMidLine("PAYS\r\nPEROU\r\n"));
    EXPECT_FALSE(EndsMidLine("PAYS\nPEROU\n"));
    EXPECT_TRUE(EndsMidLine("PAYS\r\nPER"));
    EXPECT_TRUE(EndsMidLine("PAYS\r\nPEROU\r"));
}

// Quotes count only in bytes the table's own writer would not have written; the shape of
// the file always counts.
TEST(TableCheck, TrustsWhatKelmorinWrote) {
    const std::string ours = "PAYS;NOTE\r\nPEROU;\"Non\"\r\n";
    TMlb2 table;
    ASSERT_TRUE(support::LoadFromBytes(table, support::TFormat::CSV, ours));
    bool foreign = true;
    EXPECT_EQ(CheckLoadedTable(table, ours, &foreign).problem, TProblem::None);
    EXPECT_FALSE(foreign);

    const std::string theirs = "PAYS;NOTE\nPEROU;\"Non\"\n";  // LF alone: not our writer
    ASSERT_TRUE(support::LoadFromBytes(table, support::TFormat::CSV, theirs));
    EXPECT_EQ(CheckLoadedTable(table, theirs, &foreign).problem, TProblem::Quoted);
    EXPECT_TRUE(foreign);

    // A single column cut by "," reads back as it was written, and is still refused.
    const std::string comma = "PAYS,FIEVREJ\r\nPEROU,Non\r\n";
    ASSERT_TRUE(support::LoadFromBytes(table, support::TFormat::CSV, comma));
    EXPECT_EQ(CheckLoadedTable(table, comma, &foreign).problem, TProblem::Comma);
    EXPECT_FALSE(foreign);
}

}  // namespace
