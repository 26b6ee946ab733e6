// sheet_bench: how long the traveller's sheet of a long itinerary takes, from the table's
// rows to the bytes of its PDF file.
//
//   sheet_bench [--data DIR] [--count N] [--runs R] [--pdf FILE] [PAYS...]
//
// The itinerary is the PAYS given, else N destinations (50) spread over the shipped table
// (DIR/Kelmorin.csv). Each run makes the sheet (merge, HTML, layout on A4) and paints it
// as PDF; the median and the slowest run of each step go to stdout. --pdf keeps the last
// PDF, to look at. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/sheet/sheet.h"
#include "country/table.h"
#include "engine/mlb2.h"

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct TTimes {
    std::vector<double> runs;
    double Median() {
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }
    double Slowest() const { return *std::max_element(runs.begin(), runs.end()); }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    std::string data = KELMORIN_DATA_DIR;
    std::size_t count = 50;
    int runs = 10;
    QString pdfFile;
    std::vector<std::string> itinerary;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = i + 1 < argc;
        if (argument == "--data" && valued) {
            data = argv[++i];
        } else if (argument == "--count" && valued) {
            count = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
        } else if (argument == "--runs" && valued) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--pdf" && valued) {
            pdfFile = QString::fromLocal8Bit(argv[++i]);
        } else if (argument.starts_with("--")) {
            std::fprintf(stderr,
                         "usage: %s [--data DIR] [--count N] [--runs R] [--pdf FILE] [PAYS...]\n",
                         argv[0]);
            return 2;
        } else {
            itinerary.push_back(argument);
        }
    }

    TMlb2 table;
    if (!table.LoadFromFile(data + "/Kelmorin.csv")) {
        std::fprintf(stderr, "cannot read %s/Kelmorin.csv\n", data.c_str());
        return 1;
    }
    const std::vector<TCountryRow> rows = TCountryTable::Standard().ReadRows(table);
    if (itinerary.empty()) {
        for (std::size_t i = 0; i < count; ++i)
            itinerary.push_back(rows[i * rows.size() / count].pays);
    }
    const TSheetContent content{itinerary,
                                QStringLiteral("Six mois, toutes saisons, trek et plongée."),
                                QDate(2026, 12, 16)};

    TTimes make, pdf, total;
    int pages = 0;
    QByteArray bytes;
    for (int run = 0; run < runs; ++run) {
        const TClock::time_point start = TClock::now();
        const TSheet sheet(content, rows);
        pages = sheet.PageCount();
        const TClock::time_point made = TClock::now();
        bytes = sheet.Pdf();
        const TClock::time_point end = TClock::now();
        make.runs.push_back(Milliseconds(made - start));
        pdf.runs.push_back(Milliseconds(end - made));
        total.runs.push_back(Milliseconds(end - start));
    }
    std::printf("destinations %zu, pages %d, PDF %lld bytes, runs %d\n", itinerary.size(), pages,
                static_cast<long long>(bytes.size()), runs);
    std::printf("sheet (merge, HTML, layout): median %.1f ms, slowest %.1f ms\n", make.Median(),
                make.Slowest());
    std::printf("PDF (paint, fonts):          median %.1f ms, slowest %.1f ms\n", pdf.Median(),
                pdf.Slowest());
    std::printf("total:                       median %.1f ms, slowest %.1f ms\n", total.Median(),
                total.Slowest());
    if (!pdfFile.isEmpty()) {
        QFile file(pdfFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pdfFile));
            return 1;
        }
    }
    return 0;
}
