// What CSV, TXT and MLB promise alike: a table saved and loaded again has the same field
// names and values, whatever the separator and quote. What only one format keeps (types,
// table names, lone line breaks, exact bytes) is tested in that format's own file.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/mlb2.h"
#include "tests/support/support.h"

namespace {

using namespace support;

struct TFormatCase {
    TFormat format;
    // The file name as a user might type it: the extension in mixed case.
    const char* fileName;
    // Whether "FLOAT" comes back, and the table name travels inside the file.
    bool keepsTypes;
    bool keepsTableName;
};

const TFormatCase kFormats[] = {
    {TFormat::CSV, "pays.Csv", false, false},
    {TFormat::TXT, "pays.Txt", true, false},
    {TFormat::MLB, "pays.Mlb", true, true},
};

void PrintTo(const TFormatCase& format, std::ostream* out) {
    *out << Extension(format.format);
}

class RoundTrip : public testing::TestWithParam<TFormatCase> {
protected:
    // Saves saved in the format under test and loads the bytes into loaded, which has the
    // same separator and quote.
    void SaveAndLoad(const TMlb2& saved) {
        loaded.SetCSVSeparator(saved.CSVSeparator());
        loaded.SetQuoteSeparator(saved.QuoteSeparator());
        const std::string bytes = SaveToBytes(saved, GetParam().format);
        ASSERT_TRUE(LoadFromBytes(loaded, GetParam().format, bytes)) << loaded.ErrorMessage();
    }

    TMlb2 loaded;
};

// Every byte a value may hold in all three formats: all but the zero byte (the end of an MLB
// text), Ctrl-Z (the end of a CSV file) and a CR or LF outside a CR LF pair (CSV drops
// them).
std::string EveryByte() {
    std::string bytes;
    for (int c = 1; c < 256; ++c) {
        if (c != '\r' && c != '\n' && c != '\x1A') bytes += static_cast<char>(c);
    }
    return bytes + "\r\n";
}

TEST_P(RoundTrip, KeepsNamesAndValuesWithEverySeparatorAndQuote) {
    const Rows content = {
        {"PAYS", " FIEVRE J ", "\xC9T\xC9", "NOTE"},
        {"C\xD4TE D'IVOIRE", "Oblig;atoire", "a;b,c\td|e\xA7", "say \"hi\" 'x' \xAB"},
        {"", "\\", "\\n;,", "a,b\\c\r\nd"},
        {"   ", "  spaced  ", "\xE9t\xE9 \xA7\xAB", ""},
        {"", "", "", ""},
        {"\xC9QUATEUR", EveryByte(), "x", "say \"hi\"\r\n"},
    };
    struct Settings {
        const char* separator;
        const char* quote;
    };
    const Settings settings[] = {
        {";", "\""}, {",", "'"}, {"\t", "\""}, {"|", "\""}, {"\xA7", "\xAB"},
    };
    // What the table held before is replaced whole.
    Fill(loaded, {{"OLD", "X"}, {"1", "2"}});
    for (const Settings& s : settings) {
        SCOPED_TRACE(s.separator);
        TMlb2 saved;
        saved.SetCSVSeparator(s.separator);
        saved.SetQuoteSeparator(s.quote);
        Fill(saved, content);
        saved.GoFirst();
        SaveAndLoad(saved);
        EXPECT_EQ(Content(loaded), content);
        EXPECT_EQ(Types(loaded), std::vector<std::string>(4, "STRING"));
        // Saving leaves the cursor alone; loading leaves the last row current.
        EXPECT_EQ(saved.GetPosition(), 1);
        EXPECT_EQ(loaded.GetPosition(), 5);
        EXPECT_FALSE(loaded.BeginningOfFile() || loaded.EndOfFile());
        EXPECT_EQ(loaded.ErrorCode(), 0);
    }
}

TEST_P(RoundTrip, KeepsEveryShapeOfTable) {
    const Rows shapes[] = {
        {{}},
        {{"A", "B"}},
        {{"A", "B"}, {"", ""}, {"", ""}},
        {{"A"}, {"1"}, {"2"}},
    };
    for (const Rows& content : shapes) {
        TMlb2 saved;
        Fill(saved, content);
        SaveAndLoad(saved);
        EXPECT_EQ(Content(loaded), content) << content.size() - 1 << " rows";
        EXPECT_EQ(loaded.GetPosition(), static_cast<int>(content.size()) - 1);
    }
}

TEST_P(RoundTrip, KeepsManyRows) {
    // Enough rows for every writer's and reader's buffer to fill many times.
    TMlb2 saved;
    Rows content = {{"PAYS", "NOTE", "VIDE"}};
    for (int i = 0; i < 20000; ++i) {
        content.push_back({"P\xC9ROU " + std::to_string(i), std::string(i % 37, 'x') + ";\"",
                           i % 7 == 0 ? "" : std::to_string(i * 7)});
    }
    Fill(saved, content);
    SaveAndLoad(saved);
    EXPECT_EQ(loaded.RowCount(), 20000);
    EXPECT_EQ(Content(loaded), content);
}

TEST_P(RoundTrip, ThroughAFileNamedWithTheExtension) {
    const TFormatCase& format = GetParam();
    TScratchFolder scratch;
    TMlb2 saved;
    saved.SetTableName("Countries");
    Fill(saved, {{"PAYS", "N"}, {"Mali", "1"}, {"P\xE9rou", "2"}}, {"STRING", "FLOAT"});
    ASSERT_TRUE(saved.SaveToFile(scratch.Path(format.fileName)));
    EXPECT_EQ(saved.ErrorCode(), 0);
    EXPECT_EQ(saved.SystemError(), std::error_code());

    ASSERT_TRUE(loaded.LoadFromFile(scratch.Path(format.fileName)));
    EXPECT_EQ(Content(loaded), Content(saved));
    const std::vector<std::string> types =
        format.keepsTypes ? Types(saved) : std::vector<std::string>{"STRING", "STRING"};
    EXPECT_EQ(Types(loaded), types);
    EXPECT_EQ(loaded.GetTableName(), format.keepsTableName ? "Countries" : "pays");
    EXPECT_EQ(loaded.ErrorCode(), 0);
    EXPECT_EQ(loaded.SystemError(), std::error_code());
    EXPECT_EQ(loaded.GetPosition(), 2);
}

std::string FormatName(const testing::TestParamInfo<TFormatCase>& param) {
    return Extension(param.param.format);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::ValuesIn(kFormats), FormatName);

}  // namespace
