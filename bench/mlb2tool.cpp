// mlb2tool: drives one TMlb2 from the command line, so that loads, saves and seeks can be
// timed on real files by outside tools.
//
//   mlb2tool load FILE                     prints the row count
//   mlb2tool copy IN OUT                   loads IN, saves OUT; prints the row count
//   mlb2tool seek FILE FIELD OP VALUE      one full-table seek from the first row; prints
//                                          "found N" or "not found N" (N the position after
//                                          it) and, on stderr, the seek's own time
//   mlb2tool churn CYCLES                  on an empty table of the nine generated fields,
//                                          CYCLES times: add a row, set its nine values
//                                          and one of them again, remove it; prints the
//                                          rows left (0), for its peak memory to be read
//
// The format of each file follows its extension, as in the application.
#include <chrono>
#include <exception>
#include <iomanip>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "bench/tablegen.h"
#include "engine/mlb2.h"

namespace {

int Usage() {
    std::cerr << "usage: mlb2tool load FILE\n"
                 "       mlb2tool copy IN OUT\n"
                 "       mlb2tool seek FILE FIELD OP VALUE   (OP: < > = <= >= LIKE)\n"
                 "       mlb2tool churn CYCLES\n";
    return 2;
}

int Failed(const TMlb2& table, const std::string& what, const std::string& fileName) {
    std::cerr << "mlb2tool: cannot " << what << ' ' << fileName << ": " << table.ErrorMessage()
              << " (code " << table.ErrorCode() << ")\n";
    return 1;
}

bool KnownOperator(std::string op) {
    for (char& c : op) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return op == "<" || op == ">" || op == "=" || op == "<=" || op == ">=" || op == "LIKE";
}

bool HasField(const TMlb2& table, const std::string& name) {
    for (int column = 1; column <= table.FieldCount(); ++column) {
        if (table.GetFieldName(column) == name) return true;
    }
    return false;
}

int Seek(TMlb2& table, const std::string& field, const std::string& op, const std::string& value) {
    // A misspelt field or operator would scan every row and report "not found", which
    // looks like a result; refuse it instead.
    if (!HasField(table, field)) {
        std::cerr << "mlb2tool: no field " << field << '\n';
        return 2;
    }
    if (!KnownOperator(op)) {
        std::cerr << "mlb2tool: unknown operator " << op << '\n';
        return 2;
    }
    table.GoFirst();
    table.InitSeek(true);
    const auto start = std::chrono::steady_clock::now();
    const bool found = table.SeekData(field, op, value);
    const auto stop = std::chrono::steady_clock::now();
    std::cout << (found ? "found " : "not found ") << table.GetPosition() << '\n';
    const std::chrono::duration<double, std::milli> elapsed = stop - start;
    std::cerr << "seek: " << std::fixed << std::setprecision(3) << elapsed.count() << " ms\n";
    return 0;
}

// What a table kept open for long meets: rows added, filled, changed and removed.
int Churn(const std::string& count) {
    std::size_t used = 0;
    long cycles = -1;
    try {
        cycles = std::stol(count, &used);
    } catch (const std::exception&) {
    }
    if (used != count.size() || cycles < 0) return Usage();
    TMlb2 table;
    const std::vector<std::string>& fields = bench::FieldNames();
    for (const std::string& name : fields) table.AddField(name);
    bench::TTableGenerator generator;
    bench::TTableGenerator::TRow row;
    const std::string& pays = fields[0];
    for (long cycle = 0; cycle < cycles; ++cycle) {
        generator.NextRow(row);
        table.AddRow();
        for (std::size_t field = 0; field < row.size(); ++field) {
            table.SetData(fields[field], row[field]);
        }
        table.SetData(pays, row[0] + " (mis \xE0 jour)");
        table.RemoveRow();
    }
    std::cout << table.RowCount() << '\n';
    return 0;
}

int Run(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "churn") return Churn(argv[2]);
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    const std::string fileName = argv[2];
    const bool known = (command == "load" && argc == 3) || (command == "copy" && argc == 4) ||
                       (command == "seek" && argc == 6);
    if (!known) return Usage();

    TMlb2 table;
    if (!table.LoadFromFile(fileName)) return Failed(table, "load", fileName);
    if (command == "seek") return Seek(table, argv[3], argv[4], argv[5]);
    if (command == "copy" && !table.SaveToFile(argv[3])) return Failed(table, "save", argv[3]);
    std::cout << table.RowCount() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int status = Run(argc, argv);
        // A count that never reached its reader must not pass for one.
        if (!std::cout.flush()) {
            std::cerr << "mlb2tool: cannot write the result\n";
            return 1;
        }
        return status;
    } catch (const TMlb2IOError& error) {
        // what() already ends with the system's own text for code().
        std::cerr << "mlb2tool: " << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "mlb2tool: out of memory\n";
    }
    return 1;
}
