// Loads arbitrary bytes as a CSV file, whole and byte by byte alike; what loads must save
// and load back the same, within the format's limits (names are written unescaped, and a
// blank row line reads back as nothing).
#include "fuzz/fuzz_common.h"

namespace {

bool NamesWriteBack(const TMlb2& table) {
    for (int column = 1; column <= table.FieldCount(); ++column) {
        if (table.GetFieldName(column).find_first_of(";\\\r\n") != std::string::npos) {
            return false;
        }
    }
    return true;
}

// Whether some row would be written as a blank line, which the reader skips.
bool HasBlankRowLine(const TMlb2& table) {
    if (table.FieldCount() > 1) return false;
    for (int row = 1; row <= table.RowCount(); ++row) {
        if (table.GetDataByIndex(1, row).find_first_not_of(' ') == std::string::npos) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TInputFile file(data, size, "csv");
    TMlb2 table;
    if (!table.LoadFromFile(file.Path())) std::abort();
    fuzz::ExpectSameByteByByte(table, data, size,
                               [](TMlb2& t, TByteSource& source) { t.LoadFromCSV(source); });
    if (!NamesWriteBack(table) || HasBlankRowLine(table)) return 0;
    TMemorySink sink;
    table.SaveToCSV(sink);
    TMemorySource source(sink.Bytes());
    TMlb2 again;
    again.LoadFromCSV(source);
    fuzz::ExpectSameTable(table, again, true, true);
    return 0;
}
