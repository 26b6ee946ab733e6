// open_bench [ROWS]: what opening a fresh data folder costs when its table has ROWS
// generated destinations (1,000,000 by default; names repeat, as a table's may) and no
// Kelmorin-base.csv, the shipped table beside it: the load, the backup, the update's
// comparison with the shipped table, then the whole window's start (offscreen, the update's
// question answered at once). The comparison must grow with the rows: with a search per
// row it never ended on a million. Prints milliseconds per step. Needs no display.
#include <unistd.h>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/datafile.h"
#include "app/shell/mainwindow.h"
#include "app/update/update.h"
#include "app/update/updatedialog.h"
#include "bench/tablegen.h"
#include "engine/mlb2.h"
#include "platform/choicebox.h"
#include "platform/messagebox.h"

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

template <class TStep>
double Time(TStep step) {
    const TClock::time_point start = TClock::now();
    step();
    return Milliseconds(TClock::now() - start);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("kelmorin-open-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::current_path(folder);
    {
        std::ofstream out(TDataFile::kDataFile, std::ios::binary);
        bench::TTableGenerator generator;
        bench::TTableGenerator::TRow row;
        std::string block = bench::TTableGenerator::HeaderLine();
        for (long i = 0; i < count; ++i) {
            generator.NextRow(row);
            bench::TTableGenerator::AppendLine(row, block);
        }
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    const char* shipped = KELMORIN_DATA_DIR;

    TMlb2 table;
    TDataFile data;
    const double load = Time([&] { data.Load(table); });
    const double backup = Time([&] { data.WriteBackup(table); });
    TTableUpdate update;
    TTableUpdate::TState state{};
    const double compare = Time([&] { state = update.Check(table, shipped); });

    // The window as a practitioner opens it: every question answered at once.
    qputenv(TTableUpdate::kShippedDirVariable, shipped);
    TMessageBox::SetHook([](const TMessageBox::TRequest&) { return TMessageBox::TAnswer::No; });
    TChoiceBox::SetHook([](const TChoiceBox::TRequest&) { return -1; });
    TUpdateDialog::SetHook(
        [](const std::vector<TTableChange>&) { return std::optional<std::set<int>>(); });
    const double window = Time([] { TfrmKelmoran start; });

    std::printf(
        "rows %ld\nload %.0f ms\nbackup %.0f ms\nupdate comparison %.0f ms (%zu changes%s)\n"
        "window start %.0f ms\n",
        count, load, backup, compare, update.Changes().size(),
        state == TTableUpdate::TState::Offer ? ", offered" : "", window);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return 0;
}
