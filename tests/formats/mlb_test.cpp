#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/mlb2.h"
#include "formats/stream.h"
#include "tests/support/support.h"

namespace {

using namespace std::string_literals;
using namespace support;

// Everything a load may change besides the error slots, for "left exactly as it was".
std::string State(const TMlb2& table) {
    std::string state = "name " + table.GetTableName() + ", at " +
                        std::to_string(table.GetPosition()) +
                        (table.BeginningOfFile() ? " BOF" : "") + (table.EndOfFile() ? " EOF" : "");
    for (const std::string& type : Types(table)) state += ", " + type;
    for (const auto& row : Content(table)) {
        state += "\n";
        for (const std::string& cell : row) state += "[" + cell + "]";
    }
    return state;
}

// Writes MLB integers and strings by hand, in either byte order.
class TBytes {
public:
    explicit TBytes(bool bigEndian = false) : big_(bigEndian) {}
    TBytes& Raw(const std::string& bytes) {
        bytes_ += bytes;
        return *this;
    }
    TBytes& Word(std::uint16_t value) { return Int(value, 2); }
    TBytes& Long(std::int32_t value) { return Int(static_cast<std::uint32_t>(value), 4); }
    TBytes& Str(const std::string& text) {
        return Long(static_cast<std::int32_t>(text.size())).Raw(text);
    }
    // Signature, format bytes, byte-order byte, then the words and longs up to the name.
    TBytes& Header(std::uint16_t tables = 1, std::uint16_t kind = 0) {
        Raw("MLB\x02\x01"s + (big_ ? '\0' : '\1'));
        return Word(tables).Word(0).Word(kind).Long(0).Word(0);
    }
    TBytes& Field(char type, const std::string& name) {
        return Raw(std::string(1, type)).Str(name);
    }
    const std::string& str() const { return bytes_; }

private:
    TBytes& Int(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (big_ ? size - 1 - i : i);
            bytes_ += static_cast<char>((value >> shift) & 0xFF);
        }
        return *this;
    }

    bool big_;
    std::string bytes_;
};

class MlbTest : public testing::Test {
protected:
    void SetUp() override {
        if (!TMlb2::IsLittleEndian()) GTEST_SKIP() << "expected bytes are little-endian";
    }
    bool Load(const std::string& bytes) { return LoadFromBytes(table, TFormat::MLB, bytes); }
    static std::string Save(const TMlb2& from) { return SaveToBytes(from, TFormat::MLB); }
    // A table the failing loads must leave alone.
    void Before() {
        table.SetTableName("Before");
        Fill(table, {{"X", "Y"}, {"1", "2"}, {"3", "4"}}, {"FLOAT", "STRING"});
        table.GoFirst();
    }

    TMlb2 table;
};

// Pays: A FLOAT, B STRING; rows {1.5, x;y} and {"", e-acute}. Lengths worked out by hand.
std::string PaysFile(bool bigEndian) {
    return TBytes(bigEndian)
        .Raw("MLB\x02\x01"s + (bigEndian ? '\0' : '\1'))
        .Word(1)
        .Word(0)
        .Word(0)
        .Long(61)
        .Word(0)
        .Str("Pays")
        .Long(2)
        .Long(2)
        .Field(1, "A")
        .Field(0, "B")
        .Long(14)
        .Str("1.5")
        .Str("x;y")
        .Long(9)
        .Str("")
        .Str("\xE9")
        .str();
}

TEST_F(MlbTest, WritesExactBytes) {
    EXPECT_EQ(Save(table),
              "MLB\x02\x01\x01"
              "\x01\x00\x00\x00\x00\x00"
              "\x0E\x00\x00\x00\x00\x00"
              "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"s);
    table.SetTableName("Countries");
    const std::string named = Save(table);
    EXPECT_EQ(named.size(), 39u);
    EXPECT_EQ(named.substr(12, 4), "\x17\x00\x00\x00"s);

    TMlb2 one;
    Fill(one, {{"A"}, {"1.5"}}, {"FLOAT"});
    EXPECT_EQ(Save(one),
              "MLB\x02\x01\x01"
              "\x01\x00\x00\x00\x00\x00"
              "\x1F\x00\x00\x00\x00\x00"
              "\x00\x00\x00\x00"
              "\x01\x00\x00\x00\x01\x00\x00\x00"
              "\x01\x01\x00\x00\x00"
              "A"
              "\x07\x00\x00\x00\x03\x00\x00\x00"
              "1.5"s);

    TMlb2 pays;
    pays.SetTableName("Pays");
    Fill(pays, {{"A", "B"}, {"1.5", "x;y"}, {"", "\xE9"}}, {"FLOAT", "Date"});
    EXPECT_EQ(Save(pays), PaysFile(false));
}

TEST_F(MlbTest, EitherByteOrderLoadsTheSameTable) {
    std::string otherOrder = PaysFile(true);
    for (const char byteOrder : {'\0', '\2', '\xFF'}) {
        // Any byte-order byte but this machine's means "swapped".
        otherOrder[5] = byteOrder;
        ASSERT_TRUE(Load(otherOrder)) << table.ErrorMessage();
        EXPECT_EQ(table.GetTableName(), "Pays");
        EXPECT_EQ(Content(table), (Rows{{"A", "B"}, {"1.5", "x;y"}, {"", "\xE9"}}));
        EXPECT_EQ(Types(table), (std::vector<std::string>{"FLOAT", "STRING"}));
    }
    ASSERT_TRUE(Load(PaysFile(false)));
    EXPECT_EQ(Content(table), (Rows{{"A", "B"}, {"1.5", "x;y"}, {"", "\xE9"}}));
}

TEST_F(MlbTest, RoundTripKeepsNameTypesAndValues) {
    TMlb2 saved;
    saved.SetTableName("Pays d'\xE9t\xE9");
    const Rows content = {{"PAYS", "PRIX", " NOTE;\""},
                          {"a;b,c\td", "1.5", "say \"hi\"\r\n"},
                          {"\xC9QUATEUR", "", "x\ny\rz"},
                          {"", "  ", std::string(200000, '\xE9')}};
    Fill(saved, content, {"STRING", "FLOAT", "STRING"});
    saved.GoFirst();
    const std::string bytes = Save(saved);
    EXPECT_EQ(saved.GetPosition(), 1);

    // Whole, byte by byte, and in blocks that split the long value at odd places.
    for (const std::size_t step : {bytes.size(), std::size_t{1}, std::size_t{4093}}) {
        TTrickleSource source(bytes, step);
        ASSERT_TRUE(table.LoadFromMLB(source)) << step;
        EXPECT_EQ(table.GetTableName(), saved.GetTableName());
        EXPECT_EQ(Content(table), content);
        EXPECT_EQ(Types(table), Types(saved));
        EXPECT_EQ(table.GetPosition(), 3);
        EXPECT_FALSE(table.BeginningOfFile() || table.EndOfFile());
        EXPECT_EQ(table.ErrorCode(), 0);
    }
}

TEST_F(MlbTest, ReadsWhatTheFileDeclares) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows expected;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {"zero byte ends a text",
         TBytes().Header().Str("T").Long(1).Long(1).Field(0, "A\0B"s).Long(8).Str("ab\0cd"s).str(),
         {{"A"}, {"ab"}},
         {"STRING"}},
        {"second table and trailing bytes ignored, odd format bytes and reserved words accepted",
         TBytes()
             .Raw("MLB\x07\x09\x01"s)
             .Word(2)
             .Word(77)
             .Word(0)
             .Long(-5)
             .Word(9)
             .Str("T")
             .Long(1)
             .Long(1)
             .Field(7, "A")
             .Long(-1)
             .Str("v")
             .Raw("garbage")
             .str(),
         {{"A"}, {"v"}},
         {"STRING"}},
        {"no fields, two rows",
         TBytes().Header().Str("T").Long(0).Long(2).Long(0).Long(0).str(),
         {{}, {}, {}},
         {}},
        {"negative counts load nothing",
         TBytes().Header().Str("T").Long(-1).Long(-3).str(),
         {{}},
         {}},
        {"refused names: later fields take the values by position",
         TBytes()
             .Header()
             .Str("T")
             .Long(4)
             .Long(1)
             .Field(1, "A")
             .Field(1, "  ")
             .Field(1, "A")
             .Field(1, "B")
             .Long(0)
             .Str("1")
             .Str("2")
             .Str("3")
             .Str("4")
             .str(),
         {{"A", "B"}, {"1", "2"}},
         {"FLOAT", "STRING"}},
    };
    for (const Case& c : cases) {
        // Whole, and a byte at a time so that every text spans reads.
        for (const std::size_t step : {c.bytes.size(), std::size_t{1}}) {
            TTrickleSource source(c.bytes, step);
            EXPECT_TRUE(table.LoadFromMLB(source)) << c.what;
            EXPECT_EQ(Content(table), c.expected) << c.what;
            EXPECT_EQ(Types(table), c.types) << c.what;
            EXPECT_EQ(table.GetTableName(), "T") << c.what;
        }
    }
}

// Rows whose declared length agrees with their strings are read in one pass straight into
// the table; others (a wrong length, which the reader ignores, or rows too long for its
// buffer) by the general path. Random rows of every kind, with zero bytes in the values,
// must read the same either way; their lengths straddle the 32 bytes that the reader
// checks for a zero in one step.
TEST_F(MlbTest, EveryRowReadsTheSameWhateverItsDeclaredLength) {
    std::mt19937 random(9);
    for (const int fields : {1, 9, 64, 65}) {
        SCOPED_TRACE(std::to_string(fields) + " fields");
        TBytes bytes;
        bytes.Header().Str("T").Long(fields).Long(300);
        Rows expected(1);
        for (int column = 0; column < fields; ++column) {
            const std::string name = "F" + std::to_string(column);
            bytes.Field(0, name);
            expected[0].push_back(name);
        }
        for (int row = 0; row < 300; ++row) {
            std::vector<std::string> values;
            std::int32_t length = 0;
            for (int column = 0; column < fields; ++column) {
                const int kind = std::uniform_int_distribution<int>(0, 99)(random);
                std::string value(kind < 2 ? 70000 : kind < 20 ? 0 : random() % 50, 'v');
                for (char& c : value) {
                    if (random() % 40 == 0)
                        c = random() % 4 == 0 ? '\0' : static_cast<char>(random());
                }
                length += 4 + static_cast<std::int32_t>(value.size());
                values.push_back(value);
            }
            const int lie = std::uniform_int_distribution<int>(0, 9)(random);
            bytes.Long(lie == 0 ? -1 : lie == 1 ? length + 4 : lie == 2 ? length - 1 : length);
            expected.emplace_back();
            for (const std::string& value : values) {
                bytes.Str(value);
                expected.back().push_back(value.substr(0, value.find('\0')));
            }
        }
        for (const std::size_t step : {bytes.str().size(), std::size_t{7}}) {
            TTrickleSource source(bytes.str(), step);
            ASSERT_TRUE(table.LoadFromMLB(source));
            ASSERT_EQ(Content(table), expected);
            EXPECT_EQ(table.GetPosition(), 300);
        }
    }
}

TEST_F(MlbTest, BadContentLeavesTheTableAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", "", "1-File's Signature must be MLB"},
        {"two bytes", "ML", "1-File's Signature must be MLB"},
        {"lower-case signature", "mlb" + TBytes().Header().str().substr(3),
         "1-File's Signature must be MLB"},
        {"no table", TBytes().Header(0).Str("T").Long(0).Long(0).str(),
         "2-number of tables must be at least 1"},
        {"not a table block", TBytes().Header(1, 1).Str("T").Long(0).Long(0).str(),
         "3-First Block must be a TABLE"},
        {"negative name length", TBytes().Header().Long(-1).Long(0).Long(0).str(),
         "6-String length must not be negative"},
        {"negative value length",
         TBytes().Header().Str("T").Long(1).Long(1).Field(0, "A").Long(0).Long(-7).str(),
         "6-String length must not be negative"},
        {"name length of two billion", TBytes().Header().Long(2000000000).Raw("abcdefgh").str(),
         "5-Unexpected end of file"},
        {"largest name length", TBytes().Header().Long(0x7FFFFFFF).str(),
         "5-Unexpected end of file"},
        {"two billion fields",
         TBytes().Header().Str("T").Long(2000000000).Long(0).Field(0, "A").str(),
         "5-Unexpected end of file"},
        {"two billion rows",
         TBytes().Header().Str("T").Long(1).Long(2000000000).Field(0, "A").Long(0).Str("v").str(),
         "5-Unexpected end of file"},
    };
    Before();
    const std::string before = State(table);
    for (const Case& c : cases) {
        EXPECT_FALSE(Load(c.bytes)) << c.what;
        EXPECT_EQ(table.ErrorCode(), 2) << c.what;
        EXPECT_EQ(table.ErrorMessage(), c.message) << c.what;
        EXPECT_EQ(State(table), before) << c.what;
    }
}

TEST_F(MlbTest, FileCutShortAtEveryLengthFails) {
    TMlb2 saved;
    saved.SetTableName("Pays");
    Fill(saved, {{"A", "B"}, {"1.5", "x;y"}, {"", "\xE9t\xE9"}}, {"FLOAT", "STRING"});
    const std::string bytes = Save(saved);
    Before();
    const std::string before = State(table);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(Load(bytes.substr(0, size))) << size;
        EXPECT_EQ(table.ErrorCode(), 2) << size;
        EXPECT_EQ(table.ErrorMessage(),
                  size < 3 ? "1-File's Signature must be MLB" : "5-Unexpected end of file")
            << size;
        EXPECT_EQ(State(table), before) << size;
    }
    EXPECT_TRUE(Load(bytes));
}

TEST_F(MlbTest, ReadErrorLeavesTheTableAsItWas) {
    const std::string bytes = PaysFile(false);
    Before();
    const std::string before = State(table);
    TFailingSource source(bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(table.LoadFromMLB(source), TMlb2IOError);
    EXPECT_EQ(State(table), before);
}

class MlbFileTest : public MlbTest, protected TScratchFolder {};

TEST_F(MlbFileTest, FilesThatCannotBeOpened) {
    Before();
    const std::string before = State(table);
    EXPECT_FALSE(table.LoadFromFile(Path("missing.mlb")));
    EXPECT_EQ(table.ErrorCode(), 3);
    EXPECT_EQ(table.ErrorMessage(), "4-Unable to open file for reading");
    EXPECT_EQ(table.SystemError(), std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_EQ(State(table), before);

    EXPECT_FALSE(table.SaveToMLB(Path("missing/t.mlb")));
    EXPECT_EQ(table.ErrorCode(), 3);
    EXPECT_EQ(table.ErrorMessage(), "1-Unable to open the file for writing");
    EXPECT_EQ(table.SystemError(), std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_EQ(State(table), before);
}

}  // namespace
