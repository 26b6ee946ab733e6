#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/mlb2.h"
#include "formats/stream.h"
#include "tests/support/support.h"

namespace {

using namespace support;

Rows Load(const std::string& bytes, const std::string& separator = ";") {
    TMlb2 table;
    table.SetCSVSeparator(separator);
    LoadFromBytes(table, TFormat::CSV, bytes);
    return Content(table);
}

TEST(CsvLoad, ReadsLinesPiecesAndEscapes) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows expected;
    };
    const Case cases[] = {
        {"empty file", "", {{}}},
        {"header only", "A;B\r\n", {{"A", "B"}}},
        {"LF and CR LF line ends alike", "A;B\n1;2\r\n3;4", {{"A", "B"}, {"1", "2"}, {"3", "4"}}},
        {"a lone CR is dropped", "A\r;B\n1\r2;3\n", {{"A", "B"}, {"12", "3"}}},
        {"too many and too few pieces", "A;B\n1;2;3\n4\n", {{"A", "B"}, {"1", "2"}, {"4", ""}}},
        {"refused header piece keeps its number", "A;;B\n1;2;3\n", {{"A", "B"}, {"1", "2"}}},
        {"repeated name", "A;A;B\n1;2;3\n", {{"A", "B"}, {"1", "2"}}},
        {"escaped separator", "A\na\\;b\n", {{"A"}, {"a;b"}}},
        {"escaped line breaks", "A\nx\\ny\\Nz\n", {{"A"}, {"x\r\ny\r\nz"}}},
        {"backslashes", "A;B\n\\\\\\t;end\\\n", {{"A", "B"}, {"\\t", "end\\"}}},
        {"escape pair is not rescanned", "A;B\n\\\\;x\n", {{"A", "B"}, {"\\", "x"}}},
        {"blank lines skipped", "A;B\n\n  \n1;2\r\n \r\n", {{"A", "B"}, {"1", "2"}}},
        {"spaces and quotes are plain", "A;B\n \"x\" ; \t\n", {{"A", "B"}, {" \"x\" ", " \t"}}},
        {"Ctrl-Z at a line start ends the file", "A\n1\n\x1A\n2\n", {{"A"}, {"1"}}},
        {"Ctrl-Z inside a line ends its text", "A\n1\x1A;2\n3\n", {{"A"}, {"1"}, {"3"}}},
        {"8-bit bytes kept", "PAYS\n\xC9QUATEUR\n", {{"PAYS"}, {"\xC9QUATEUR"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.bytes), c.expected) << c.what;
    }
}

TEST(CsvLoad, OtherSeparators) {
    EXPECT_EQ(Load("A,B\na;b,c\\,d\n", ","), (Rows{{"A", "B"}, {"a;b", "c,d"}}));
    // A separator that is not exactly one character never splits a line.
    EXPECT_EQ(Load("A;B\n1;2\n", ";;"), (Rows{{"A;B"}, {"1;2"}}));
    EXPECT_EQ(Load("A;B\n1;2\n", ""), (Rows{{"A;B"}, {"1;2"}}));
}

// Lines that lie whole in the reader's buffer take a faster path than the others; a
// source handing out one byte at a time sends every line down the general one. Random
// texts of the bytes that matter, with every kind of separator, must load the same both
// ways, lines across the buffer's end included.
TEST(CsvLoad, EveryLineReadsTheSameWhateverPathItTakes) {
    const char alphabet[] = {'a',  'b',    ' ', ';', ',',    '\\', '\r',
                             '\n', '\x1A', 'n', 'N', '\xC9', '\0'};
    std::mt19937 random(4);
    for (const std::string separator : {";", ",", " ", "\\", "\r", "\n", "\x1A", "n", ";;"}) {
        for (int round = 0; round < 40; ++round) {
            // Some texts pass the 64 KiB buffer, so that lines straddle its end.
            const std::size_t size = round % 10 == 0 ? 150000 : random() % 400;
            std::string bytes;
            for (std::size_t i = 0; i < size; ++i) {
                // Plain bytes mostly, as in real lines.
                bytes += random() % 3 == 0 ? alphabet[random() % sizeof alphabet] : 'x';
            }
            SCOPED_TRACE("separator " + std::to_string(separator[0]) + ", round " +
                         std::to_string(round));
            TMlb2 whole;
            whole.SetCSVSeparator(separator);
            TMemorySource memory(bytes);
            whole.LoadFromCSV(memory);
            TMlb2 trickled;
            trickled.SetCSVSeparator(separator);
            TTrickleSource trickle(bytes, 1);
            trickled.LoadFromCSV(trickle);
            ASSERT_EQ(Content(whole), Content(trickled));
            ASSERT_EQ(whole.GetPosition(), trickled.GetPosition());
        }
    }
}

TEST(CsvLoad, LeavesTheLastRowCurrent) {
    TMlb2 table;
    TMemorySource source("A\n1\n2\n");
    table.LoadFromCSV(source);
    EXPECT_EQ(table.GetPosition(), 2);
    EXPECT_FALSE(table.BeginningOfFile());
    EXPECT_FALSE(table.EndOfFile());
    TMemorySource headerOnly("A\n");
    table.LoadFromCSV(headerOnly);
    EXPECT_EQ(table.GetPosition(), 0);
    EXPECT_TRUE(table.BeginningOfFile() && table.EndOfFile());
}

TEST(CsvSave, WritesTheWritersForm) {
    TMlb2 table;
    EXPECT_EQ(SaveToBytes(table, TFormat::CSV), "");
    table.AddRow();
    table.AddRow();
    EXPECT_EQ(SaveToBytes(table, TFormat::CSV), "\r\n\r\n");

    // The field type changes nothing: every value is written escaped.
    TMlb2 countries;
    Fill(countries, {{"PAYS", "RAGE"}, {"a;b", "x\r\ny"}, {"c\\d", "lone\nLF, lone\rCR"}},
         {"STRING", "FLOAT"});
    EXPECT_EQ(SaveToBytes(countries, TFormat::CSV),
              "PAYS;RAGE\r\n"
              "a\\;b;x\\ny\r\n"
              "c\\\\d;loneLF, lone\\nCR\r\n");
}

TEST(CsvSave, LoneLFIsLostAndLoneCRComesBackAsCRLF) {
    TMlb2 table;
    Fill(table, {{"A"}, {"x\ny"}, {"x\ry"}});
    EXPECT_EQ(Load(SaveToBytes(table, TFormat::CSV)), (Rows{{"A"}, {"xy"}, {"x\r\ny"}}));
}

TEST(CsvParse, EncodeEscapesInOrder) {
    TMlb2ParseCSV parser;
    EXPECT_EQ(parser.Separator(), ";");
    EXPECT_EQ(parser.Encode("a;b\\c\r\nd\ne"), "a\\;b\\\\c\\nde");
    parser.SetSeparator(",");
    EXPECT_EQ(parser.Encode("a;b,c"), "a;b\\,c");
}

// The escapes are looked for a word at a time: each lands the same wherever it lies in a
// long value, in the first word, across two, in the tail, or one right after the other.
TEST(CsvParse, EncodeEscapesAnywhereInALongValue) {
    struct Case {
        const char* separator;
        std::string value;
        std::string expected;
    };
    const std::string plain =
        "Recommand\xE9"
        "e selon s\xE9"
        "jour";  // 26 bytes
    const Case cases[] = {
        {";", plain, plain},
        {";", plain + ";", plain + "\\;"},
        {";", "1234567;" + plain, "1234567\\;" + plain},
        {";", "12345678\\" + plain + "\r\n", "12345678\\\\" + plain + "\\n"},
        {";", plain + "\n" + plain, plain + plain},
        {";", ";;\\\\" + plain + ";\r;", "\\;\\;\\\\\\\\" + plain + "\\;\\n\\;"},
        {",", plain + ";,", plain + ";\\,"},
        {"||", plain + "||;", plain + "||;"},
        {"", plain + ";\r", plain + ";\\n"},
    };
    TMlb2ParseCSV parser;
    for (const Case& c : cases) {
        parser.SetSeparator(c.separator);
        EXPECT_EQ(parser.Encode(c.value), c.expected) << c.separator << " " << c.value;
    }
}

}  // namespace
