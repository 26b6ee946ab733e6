#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/mlb2.h"
#include "formats/stream.h"
#include "tests/support/support.h"

namespace {

using namespace support;

// Hands out its bytes as TTrickleSource does and counts the reads that found the end.
class TEndCountingSource final : public TByteSource {
public:
    TEndCountingSource(std::string bytes, std::size_t step) : bytes_(std::move(bytes), step) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = bytes_.Read(buffer, size);
        if (n == 0) ++endReads_;
        return n;
    }
    int EndReads() const { return endReads_; }

private:
    TTrickleSource bytes_;
    int endReads_ = 0;
};

class TxtTest : public testing::Test {
protected:
    Rows Load(const std::string& bytes) {
        LoadFromBytes(table, TFormat::TXT, bytes);
        return Content(table);
    }
    std::string Save() const { return SaveToBytes(table, TFormat::TXT); }

    TMlb2 table;
};

TEST_F(TxtTest, ReadsRecordsFieldsAndQuotes) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows expected;
    };
    const Case cases[] = {
        {"empty file", "", {{}}},
        {"quoted separator", "\"A\"\r\n\"a;b\"\r\n", {{"A"}, {"a;b"}}},
        {"doubled quote", "\"A\"\r\n\"say \"\"hi\"\"\"\r\n", {{"A"}, {"say \"hi\""}}},
        {"line breaks inside quotes", "\"A\"\r\n\"x\r\ny\ndone\"\r\n", {{"A"}, {"x\r\ny\ndone"}}},
        {"spaces vanish outside quotes only",
         "\"A\";\"B\"\r\n New York ;\" New York \"\r\n",
         {{"A", "B"}, {"NewYork", " New York "}}},
        {"quoted and bare parts in one field", "\"A\"\r\n\"ab\"c d\"e;\"\r\n", {{"A"}, {"abcde;"}}},
        {"CR-only records lose the last field",
         "\"A\";\"B\"\r1;2\r3;4\r",
         {{"A", "B"}, {"1", "2"}, {"3", ""}}},
        {"no line break at the end: last field lost, single-field record dropped",
         "\"A\";\"B\"\r\n1;2\r\n3;4\r\n5",
         {{"A", "B"}, {"1", "2"}, {"3", "4"}}},
        {"LF-only file is one record", "\"A\";\"B\"\n1;2\n", {{"A", "B1", "2"}}},
        {"empty line is a row of empty values",
         "\"A\";\"B\"\r\n1;2\r\n\r\n3;4\r\n\r\n",
         {{"A", "B"}, {"1", "2"}, {"", ""}, {"3", "4"}, {"", ""}}},
        {"header's empty field adds no name",
         "\"A\";;\"B\"\r\n1;2;3\r\n",
         {{"A", "B"}, {"1", "2"}}},
        {"too few and too many fields",
         "\"A\";\"B\"\r\n1\r\n1;2;3;4\r\n",
         {{"A", "B"}, {"1", ""}, {"1", "2"}}},
        {"one byte", "a", {{"a"}}},
        {"header read to the end of the file", "\"A\";\"B", {{"A", "B"}}},
        {"quote closed by the last byte", "\"A\";\"B\"", {{"A", "B"}}},
        {"doubled quote ending with the last byte", "\"A\"\"", {{"A\""}}},
        {"CR as the last byte ends the file, not the field", "\"A\"\r\n1\r", {{"A"}}},
        {"unclosed quote runs to the end", "\"A\"\r\n1\r\n\"x;\r\ny\r\n", {{"A"}, {"1"}}},
        {"repeated name and blank name", "A;A;\"  \";B\r\n1;2;3;4\r\n", {{"A", "B"}, {"1", "2"}}},
        {"8-bit bytes kept", "\"PAYS\"\r\n\"\xC9QUATEUR\"\r\n", {{"PAYS"}, {"\xC9QUATEUR"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.bytes), c.expected) << c.what;
        // The same bytes arriving one at a time, and in odd blocks, read the same: the
        // byte looked ahead at may come from the next read, and only a read that finds
        // nothing tells the last byte.
        for (const std::size_t step : {std::size_t{1}, std::size_t{3}}) {
            TEndCountingSource source(c.bytes, step);
            table.LoadFromTXT(source);
            EXPECT_EQ(Content(table), c.expected) << c.what << ", " << step << " bytes a read";
            // The end is read once and never again, as a pipe would need.
            EXPECT_EQ(source.EndReads(), 1) << c.what << ", " << step << " bytes a read";
        }
    }
}

TEST_F(TxtTest, ValuesAcrossTheBufferBoundary) {
    // Moves a doubled quote, a quoted separator and a CR LF across the 1000-byte mark.
    const std::string header = "\"A\";\"B\"\r\n";
    for (std::size_t pad = 980; pad < 1010; ++pad) {
        const std::string value = std::string(pad, 'x') + "a\"b;c";
        const std::string bytes = header + "\"" + std::string(pad, 'x') + "a\"\"b;c\";z\r\n1;2\r\n";
        EXPECT_EQ(Load(bytes), (Rows{{"A", "B"}, {value, "z"}, {"1", "2"}})) << pad;
    }
}

TEST_F(TxtTest, OtherSeparatorAndQuote) {
    table.SetCSVSeparator(",");
    table.SetQuoteSeparator("'");
    EXPECT_EQ(Load("'A','B'\r\n'it''s;','\"q\"'\r\n"), (Rows{{"A", "B"}, {"it's;", "\"q\""}}));
    table.SetCSVSeparator("\t");
    EXPECT_EQ(Load("A\tB\r\nx y\t'a\tb'\r\n"), (Rows{{"A", "B"}, {"xy", "a\tb"}}));
}

TEST_F(TxtTest, LoadSetsTypesFromQuoting) {
    // S quoted, F bare, E bare and always empty, M quoted in one row only, U never reached.
    Load("\"S\";\"F\";\"E\";\"M\";\"U\"\r\n\"x\";1.5;;4\r\n\"\";-2;;\"y\"\r\n");
    EXPECT_EQ(Types(table),
              (std::vector<std::string>{"STRING", "FLOAT", "FLOAT", "STRING", "STRING"}));
    EXPECT_EQ(table.GetPosition(), 2);

    // A field the end of the file completed is not stored and decides nothing.
    Load("\"A\";\"B\"\r\nx;1");
    EXPECT_EQ(Types(table), (std::vector<std::string>{"FLOAT", "STRING"}));
    Load("\"A\";\"B\"\r\n");
    EXPECT_EQ(Types(table), (std::vector<std::string>{"STRING", "STRING"}));
}

TEST_F(TxtTest, SaveWritesTheWritersForm) {
    EXPECT_EQ(Save(), "");
    table.AddRow();
    table.AddRow();
    EXPECT_EQ(Save(), "\r\n\r\n");

    table.Clear();
    Fill(table, {{"NOM", "PRIX", "AUTRE"}, {"say \"hi\"", "1.5", "a b"}, {"", "", ""}},
         {"STRING", "FLOAT", "Integer"});
    table.GoFirst();
    EXPECT_EQ(Save(),
              "\"NOM\";\"PRIX\";\"AUTRE\"\r\n"
              "\"say \"\"hi\"\"\";1.5;a b\r\n"
              "\"\";;\r\n");
    EXPECT_EQ(table.GetPosition(), 1);

    table.SetCSVSeparator(",");
    table.SetQuoteSeparator("'");
    table.SetData("NOM", "it's \"x\"");
    EXPECT_EQ(Save(),
              "'NOM','PRIX','AUTRE'\r\n"
              "'it''s \"x\"',1.5,a b\r\n"
              "'',,\r\n");
    // Every quote of a run is doubled.
    table.SetData("NOM", "''");
    EXPECT_EQ(Save(),
              "'NOM','PRIX','AUTRE'\r\n"
              "'''''',1.5,a b\r\n"
              "'',,\r\n");
}

// Beyond what every format keeps (see roundtrip_test.cpp): the types, bare values, and lone
// CR and LF inside quotes.
TEST_F(TxtTest, RoundTripKeepsTypesBareValuesAndLoneLineBreaks) {
    struct Settings {
        const char* separator;
        const char* quote;
    };
    const Settings settings[] = {{";", "\""}, {",", "'"}, {"\t", "\""}, {"\xA7", "\xAB"}};
    const std::vector<std::string> manyTypes = {"STRING", "FLOAT", "FLOAT", "STRING"};
    const Rows many = {{"NOM", "PRIX", "VIDE", "NOTE"},
                       {"a", "1.5", "", ""},
                       {"b", "-2", "", ""},
                       {"x\r\ny\nz\rw", "", "", "\n"},
                       {"\r", "3", "", ""},
                       {"c", "4e5", "", ""},
                       {"", "", "", ""}};
    // A lone empty value of a bare field is written as an empty line.
    const Rows single = {{"PRIX"}, {""}, {"2"}, {""}};
    for (const Settings& s : settings) {
        SCOPED_TRACE(s.separator);
        for (const auto& [content, types] :
             {std::pair{many, manyTypes}, std::pair{single, std::vector<std::string>{"FLOAT"}}}) {
            TMlb2 saved;
            saved.SetCSVSeparator(s.separator);
            saved.SetQuoteSeparator(s.quote);
            Fill(saved, content, types);

            table.SetCSVSeparator(s.separator);
            table.SetQuoteSeparator(s.quote);
            EXPECT_EQ(Load(SaveToBytes(saved, TFormat::TXT)), content);
            EXPECT_EQ(Types(table), types);
        }
    }
}

// A field that lies whole in the read buffer is read in one scan, others a byte at a
// time; a source handing out one byte at a time sends every field the slow way. Random
// texts of the bytes that matter, under settings where the quote, the separator and the
// space overlap, must load the same both ways, across the buffer's ends too.
TEST_F(TxtTest, EveryFieldReadsTheSameWhateverPathItTakes) {
    const char alphabet[] = {'a', 'b', ' ', ';', ',', '"', '\'', '\r', '\n', '\xC9', '\t'};
    const std::pair<const char*, const char*> settings[] = {
        {";", "\""}, {",", "'"}, {" ", "\""}, {"\"", "\""},
        {";", ""},   {"", "\""}, {"\n", "'"}, {";;", "\"\""}};
    std::mt19937 random(6);
    for (const auto& [separator, quote] : settings) {
        for (int round = 0; round < 30; ++round) {
            const std::size_t size = round % 10 == 0 ? 20000 : random() % 300;
            std::string bytes;
            for (std::size_t i = 0; i < size; ++i) {
                bytes += random() % 3 == 0 ? alphabet[random() % sizeof alphabet] : 'x';
            }
            SCOPED_TRACE(std::string("separator ") + separator + ", quote " + quote + ", round " +
                         std::to_string(round));
            TMlb2 whole;
            TMlb2 trickled;
            for (TMlb2* t : {&whole, &trickled}) {
                t->SetCSVSeparator(separator);
                t->SetQuoteSeparator(quote);
            }
            TMemorySource memory(bytes);
            whole.LoadFromTXT(memory);
            TTrickleSource trickle(bytes, 1);
            trickled.LoadFromTXT(trickle);
            ASSERT_EQ(Content(whole), Content(trickled));
            ASSERT_EQ(Types(whole), Types(trickled));
            ASSERT_EQ(whole.GetPosition(), trickled.GetPosition());
        }
    }
}

TEST_F(TxtTest, ReadErrorEndsTheLoad) {
    TFailingSource source("\"A\"\r\n1\r\n2");
    try {
        table.LoadFromTXT(source);
        FAIL() << "no error raised";
    } catch (const TMlb2IOError& error) {
        EXPECT_EQ(error.code().value(), EIO);
    }
    // What was read before the error stays; nothing of the error became a value.
    EXPECT_EQ(Content(table), (Rows{{"A"}, {"1"}}));
}

// Real files in a folder of their own.
class TxtFileTest : public TxtTest, protected TScratchFolder {};

TEST_F(TxtFileTest, FilesThatCannotBeOpened) {
    Fill(table, {{"A"}, {"1"}});
    EXPECT_FALSE(table.LoadFromTXT(Path("missing.txt")));
    EXPECT_EQ(table.ErrorCode(), 3);
    EXPECT_EQ(table.ErrorMessage(), "1-Unable to open the file for reading");
    EXPECT_EQ(table.SystemError(), std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_EQ(Content(table), (Rows{{"A"}, {"1"}}));
    EXPECT_EQ(table.GetPosition(), 1);

    EXPECT_FALSE(table.SaveToFile(Path("missing/t.txt")));
    EXPECT_EQ(table.ErrorCode(), 3);
    EXPECT_EQ(table.ErrorMessage(), "1-Unable to open the file for writing");
    EXPECT_EQ(table.SystemError(), std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_EQ(Content(table), (Rows{{"A"}, {"1"}}));
}

}  // namespace
