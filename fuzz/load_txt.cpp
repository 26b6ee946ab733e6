// Loads arbitrary bytes as a TXT file, whole and byte by byte alike; what loads must save
// and load back the same, types included, within the format's limits (names are quoted
// but not doubled).
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TInputFile file(data, size, "txt");
    TMlb2 table;
    if (!table.LoadFromFile(file.Path())) std::abort();
    fuzz::ExpectSameByteByByte(table, data, size,
                               [](TMlb2& t, TByteSource& source) { t.LoadFromTXT(source); });
    // Rows of a table without fields are written without a header line, so the first of
    // them reads back as the header.
    if (table.FieldCount() == 0) return 0;
    for (int column = 1; column <= table.FieldCount(); ++column) {
        if (table.GetFieldName(column).find('"') != std::string::npos) return 0;
    }
    TMemorySink sink;
    table.SaveToTXT(sink);
    TMemorySource source(sink.Bytes());
    TMlb2 again;
    again.LoadFromTXT(source);
    // A column that no row reached has no evidence of its type on either side.
    fuzz::ExpectSameTable(table, again, true, table.RowCount() > 0);
    return 0;
}
